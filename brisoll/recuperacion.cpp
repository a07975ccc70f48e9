// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/recuperacion.h"

#include "brisoll/nombre_de_punto.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "comun/points_file.h"
#include "toolkit/services.h"

#include <QFileInfo>
#include <QJsonArray>
#include <cmath>
#include <limits>
#include <optional>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

const QString Imagen = QStringLiteral("imagen");
const QString Puntos = QStringLiteral("puntos");
const QString Nombre = QStringLiteral("nombre");
const QString X = QStringLiteral("x");
const QString Y = QStringLiteral("y");
// A point's area as the lines of the areas file hold each part: "<shape>,<coordinates>".
const QString Zona = QStringLiteral("zona");
const QString Editor = QStringLiteral("editor");
const QString Archivo = QStringLiteral("archivo");
const QString Termino = QStringLiteral("termino");
const QString TextoEditado = QStringLiteral("texto");

void Error(const QString& texto) { tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error")); }

QString NombreCorto(const QString& ruta) { return QFileInfo(ruta).fileName(); }

// The points of a copy, or nothing when one of them is not a point the window can
// hold or the points file could not read back: the copy is held to the file's rules.
std::optional<QList<comun::Objetivo>> LeePuntos(const QJsonArray& lista) {
  if (!comun::Lamina::caben(lista.size())) return std::nullopt;
  QList<comun::Objetivo> puntos;
  for (const auto& valor : lista) {
    const QJsonObject o = valor.toObject();
    const double x = o.value(X).toDouble(std::nan(""));
    const double y = o.value(Y).toDouble(std::nan(""));
    if (!o.value(Nombre).isString() || o.value(Nombre).toString().size() > comun::LargoMaximoNombre ||
        !(std::abs(x) <= std::numeric_limits<float>::max()) || !(std::abs(y) <= std::numeric_limits<int32_t>::max()) ||
        y != std::trunc(y))
      return std::nullopt;
    // As the name box does: the file has no escape for a double quote.
    const QString nombre = o.value(Nombre).toString().replace(QLatin1Char('"'), QLatin1Char('\''));
    comun::Objetivo punto{nombre, static_cast<float>(x), static_cast<int32_t>(y)};
    if (o.contains(Zona)) {
      comun::Zona zona;
      for (const auto& parte : o.value(Zona).toArray()) {
        const QString texto = parte.toString();
        const qsizetype coma = texto.indexOf(QLatin1Char(','));
        const std::optional<comun::Figura> figura = comun::Figura::lee(texto.left(coma), texto.mid(coma + 1));
        if (coma < 0 || !figura) return std::nullopt;
        zona.partes.push_back(*figura);
      }
      if (!zona.partes.empty()) punto.geometria = zona;
    }
    puntos.append(punto);
  }
  return puntos;
}

// Said before any save is tried: the save refuses these names, and the copy stays
// until they are mended.
void avisaNombresQueNoSeLeerian(const QList<comun::Objetivo>& puntos) {
  QStringList nombres;
  for (const comun::Objetivo& p : puntos) nombres.append(p.nombre);
  const QStringList perdidos = NombresQueNoSeLeerian(nombres);
  if (perdidos.isEmpty()) return;
  tk::MsgBox(Texto::tr("El archivo de puntos no puede guardar estos nombres recuperados tal como están: %1.\r"
                       "Cámbielos (Mayús+F2 en la lista) antes de grabar; hasta entonces se conserva la copia "
                       "de recuperación.")
                 .arg(ListaDeNombres(perdidos)),
             tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Brisoll"));
}

}  // namespace

Recuperacion::Recuperacion(VentanaPrincipal& ventana, const QString& carpeta)
    : archivo(QStringLiteral("brisoll"), carpeta), ventana_(ventana) {
  archivo.snapshot = [this] { return copia(); };
  puntosSinGrabar_ = ventana.dibujo.hayCambios.alFijar.escucha([this](bool) { sigueCambios(); });
  editorSinGrabar_ = ventana.textos.alCambiarTextoSinGrabar.escucha([this] { sigueCambios(); });
}

bool Recuperacion::editorSinGrabar() const { return ventana_.textos.textoSinGrabar(); }

void Recuperacion::sigueCambios() {
  // A save or a discard removes the copy before anything else can happen.
  if (copia().isEmpty())
    archivo.remove();
  else
    archivo.changed();
}

QJsonObject Recuperacion::copia() const {
  QJsonObject trabajo;
  // A save with no picture on show writes nothing, so there is nothing to keep.
  if (ventana_.dibujo.hayCambios && !ventana_.dibujo.imagenActual.isEmpty()) {
    QJsonArray puntos;
    for (int i = 0; i < ventana_.dibujo.cuantos(); ++i) {
      const comun::Objetivo& p = ventana_.dibujo.punto(i);
      QJsonObject punto{{Nombre, p.nombre}, {X, double(p.x)}, {Y, p.y}};
      if (const comun::Zona* zona = p.zona()) {
        QJsonArray partes;
        for (const comun::Figura& parte : zona->partes)
          partes.append(parte.nombreDeForma() + QLatin1Char(',') + parte.coordenadas());
        punto.insert(Zona, partes);
      }
      puntos.append(punto);
    }
    trabajo.insert(Imagen, QFileInfo(ventana_.dibujo.imagenActual).absoluteFilePath());
    trabajo.insert(Puntos, puntos);
  }
  if (editorSinGrabar()) {
    const EditorTexto& editor = *ventana_.textos.editorAbierto();
    trabajo.insert(Editor, QJsonObject{{Archivo, editor.archivoDef},
                                       {Termino, editor.terminos[editor.fichaPunto]},
                                       {TextoEditado, editor.cajaTexto.text()}});
  }
  return trabajo;
}

bool Recuperacion::apartaSiNoSirve(tk::RecoveryFile::Orphan& c) {
  const QString imagen = c.work.value(Imagen).toString();
  if (!c.readable || !LeePuntos(c.work.value(Puntos).toArray()) ||
      (imagen.isEmpty() && c.work.value(Editor).toObject().isEmpty())) {
    Error(Texto::tr("Una copia de recuperación está dañada y se ha apartado como «%1».")
              .arg(tk::RecoveryFile::setAside(c)));
    return true;
  }
  if (!imagen.isEmpty() && !QFileInfo(imagen).isFile()) {
    Error(Texto::tr("La imagen «%1» ya no existe; su copia de recuperación se ha apartado como «%2».")
              .arg(imagen, tk::RecoveryFile::setAside(c)));
    return true;
  }
  return false;
}

void Recuperacion::ofrece() {
  if (!archivo.usable()) {
    tk::MsgBox(archivo.unusableReason(), tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
    return;
  }
  std::vector<tk::RecoveryFile::Orphan> copias = archivo.claimOrphans();
  // Every copy that cannot come back is told of now, not after a restore.
  std::erase_if(copias, [this](tk::RecoveryFile::Orphan& c) { return apartaSiNoSirve(c); });
  // The newest first: one window shows one picture, and the others wait for the next start.
  for (tk::RecoveryFile::Orphan& c : copias) {
    const QString imagen = c.work.value(Imagen).toString();
    const QJsonObject editor = c.work.value(Editor).toObject();
    const QString sobre = NombreCorto(imagen.isEmpty() ? editor.value(Archivo).toString() : imagen);
    const QString pregunta = Texto::tr(
                                 "Brisoll se cerró con cambios sin salvar en «%1».\r"
                                 "Último cambio: %2. ¿Recuperarlos? Cancelar los descarta.")
                                 .arg(sobre, c.lastChange.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    if (tk::MsgBox(pregunta, tk::Buttons::OkCancel, tk::Icon::None, Texto::tr("Atención")) == tk::ResultCancel) {
      tk::RecoveryFile::discard(c);
      continue;
    }
    if (restaura(c, imagen, *LeePuntos(c.work.value(Puntos).toArray()), editor)) {
      tk::RecoveryFile::discard(c);
      archivo.writeNow();
      return;
    }
  }
}

bool Recuperacion::restaura(tk::RecoveryFile::Orphan& c, const QString& imagen, const QList<comun::Objetivo>& puntos,
                            const QJsonObject& editor) {
  if (!imagen.isEmpty()) {
    ventana_.navegador.abreImagen(imagen);
    // The picture could not be shown (the user has been told why): its points would have no place.
    if (QFileInfo(ventana_.dibujo.imagenActual).absoluteFilePath() != QFileInfo(imagen).absoluteFilePath()) {
      Error(Texto::tr("La copia de recuperación de «%1» se ha apartado como «%2».")
                .arg(imagen, tk::RecoveryFile::setAside(c)));
      return false;
    }
    ventana_.restauraPuntosSinGrabar(puntos);
    avisaNombresQueNoSeLeerian(puntos);
  }
  if (!editor.isEmpty()) restauraEditor(editor, c);
  return true;
}

void Recuperacion::restauraEditor(const QJsonObject& editor, tk::RecoveryFile::Orphan& c) {
  const QString archivoDef = editor.value(Archivo).toString();
  const QString termino = editor.value(Termino).toString();
  EditorTexto& ventanaEditor = ventana_.textos.editor();
  if (!QFileInfo(archivoDef).isFile()) {
    // The text is not lost: it stays readable in the copy set aside.
    Error(Texto::tr("«%1» ya no existe; el texto de «%2» queda en «%3».")
              .arg(archivoDef, termino, tk::RecoveryFile::setAside(c)));
    return;
  }
  // A file that cannot be read is reported by the editor itself.
  if (!ventanaEditor.cargaTextos(archivoDef, termino, 0)) {
    tk::RecoveryFile::setAside(c);
    return;
  }
  ventanaEditor.cajaTexto.setText(editor.value(TextoEditado).toString());
  ventanaEditor.muestra();
}

void VentanaPrincipal::restauraPuntosSinGrabar(const QList<comun::Objetivo>& recuperados) {
  vaciaPuntos();
  dibujo.pon(recuperados);
  muestraPuntos();
  // Armed, so that the next picture, folder or exit asks before anything is lost.
  dibujo.hayCambios = true;
}

}  // namespace brisoll
