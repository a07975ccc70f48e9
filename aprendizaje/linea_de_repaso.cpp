// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/linea_de_repaso.h"

#include "aprendizaje/ajustes_repaso.h"

#include <QFileInfo>
#include <cmath>

namespace aprendizaje {

namespace {

const QString Elipsis = QStringLiteral("…");
// Read when the line is made, not at start-up: the catalogue comes later.
QString encabezado() { return Texto::tr("Para repasar hoy: "); }
// About the width of one letter of the line's font, in twips.
constexpr double TwipsPorLetra = 95;
constexpr double AltoDeLinea = 255;

QString nombreEnLinea(const historial::VencidosEnArchivo& vencido) {
  const QString nombre = QFileInfo(vencido.ruta).fileName();
  return nombre.isEmpty() ? Texto::tr("(sin grabar)") : nombre;
}

}  // namespace

QString textoDeRepaso(const QList<historial::VencidosEnArchivo>& vencidos) {
  QStringList archivos;
  for (const historial::VencidosEnArchivo& v : vencidos)
    archivos.append(Texto::tr("%1 en %2").arg(v.cuantos).arg(nombreEnLinea(v)));
  return encabezado() + archivos.join(QStringLiteral(", "));
}

QList<tk::LinkLabel::Part> tramosDeRepaso(const QList<historial::VencidosEnArchivo>& vencidos, bool conHistoria,
                                          int maxCaracteres) {
  if (vencidos.isEmpty()) {
    if (!conHistoria) return {};
    return {{NadaQueRepasar(), {}}};
  }
  const QString cabeza = encabezado();
  QList<tk::LinkLabel::Part> tramos{{cabeza, {}}};
  qsizetype usados = cabeza.size();
  for (qsizetype i = 0; i < vencidos.size(); ++i) {
    const QString separador = i == 0 ? QString() : QStringLiteral(", ");
    const QString cuenta = Texto::tr("%1 en ").arg(vencidos[i].cuantos);
    QString nombre = nombreEnLinea(vencidos[i]);
    const qsizetype largo = separador.size() + cuenta.size() + nombre.size();
    // The first file is always named, if need be in part; a later one only whole.
    const bool ultimo = i + 1 == vencidos.size();
    const qsizetype queda = maxCaracteres - usados - (ultimo ? 0 : 3);
    if (largo > queda) {
      if (i > 0) {
        tramos.append({separador + Elipsis, {}});
        break;
      }
      const qsizetype cabe = std::max<qsizetype>(1, maxCaracteres - usados - cuenta.size() - 1);
      if (nombre.size() > cabe) nombre = nombre.left(cabe) + Elipsis;
    }
    tramos.append({separador + cuenta, {}});
    tramos.append({nombre, QString::number(i)});
    usados += largo;
  }
  return tramos;
}

LineaDeRepaso::LineaDeRepaso(tk::Container& parent, const QString& name) : tk::LinkLabel(parent, name) {
  onLinkClicked = [this](const QString& enlace) {
    bool esNumero = false;
    const int i = enlace.toInt(&esNumero);
    if (!esNumero || i < 0 || i >= vencidos_.size() || !onAbrir) return;
    // Copied: opening a file may count again and change the list under it.
    const historial::VencidosEnArchivo archivo = vencidos_[i];
    onAbrir(archivo.programa, archivo.ruta);
  };
}

void LineaDeRepaso::actualiza(const historial::Historias& historias) { actualiza(historial::memorias(historias)); }

void LineaDeRepaso::actualiza(const historial::Memorias& memorias, const historial::ParametrosFsrs& parametros) {
  QList<historial::VencidosEnArchivo> vencidos =
      historial::vencidosPorArchivo(memorias, QDate::currentDate(), opcionesDeRepaso().retencion, parametros);
  // A file moved or deleted since, or a glossary never saved, cannot be opened.
  vencidos.removeIf([](const historial::VencidosEnArchivo& v) { return !QFileInfo(v.ruta).isFile(); });
  muestra(vencidos, !memorias.isEmpty());
}

void LineaDeRepaso::muestra(const QList<historial::VencidosEnArchivo>& vencidos, bool conHistoria) {
  vencidos_ = vencidos;
  conHistoria_ = conHistoria;
  const int lineas = std::max(1, static_cast<int>(std::lround(height() / AltoDeLinea)));
  const int maxCaracteres = std::max(10, static_cast<int>(width() / TwipsPorLetra) * lineas);
  setParts(tramosDeRepaso(vencidos_, conHistoria_, maxCaracteres));
  // A line cut short still names every file a hover away.
  setToolTip(vencidos_.isEmpty() ? QString() : textoDeRepaso(vencidos_) + Texto::tr("\nPulsa un nombre para abrirlo."));
}

}  // namespace aprendizaje
