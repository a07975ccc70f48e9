// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/recuperacion_glosario.h"

#include "toolkit/services.h"
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QFileInfo>
#include <QJsonArray>
#include <optional>

using namespace zuvovidodara::modelo;

namespace zuvovidodara {

namespace {

const QString Archivo = QStringLiteral("archivo");
const QString Entradas = QStringLiteral("entradas");
const QString Termino = QStringLiteral("termino");
const QString Definicion = QStringLiteral("definicion");

std::optional<QList<Entrada>> LeeEntradas(const QJsonValue& valor) {
  const QJsonArray lista = valor.toArray();
  if (!valor.isArray() || lista.size() > Glosario::MaximoDeArchivo) return std::nullopt;
  QList<Entrada> entradas;
  for (const auto& v : lista) {
    const QJsonObject o = v.toObject();
    if (!o.value(Termino).isString() || !o.value(Definicion).isString()) return std::nullopt;
    // As the glossary held them: a double quote read from another program's file
    // stays, and only a .DEF file saved from it asks what becomes of it.
    entradas.append({o.value(Termino).toString(), o.value(Definicion).toString()});
  }
  return entradas;
}

}  // namespace

RecuperacionGlosario::RecuperacionGlosario(VentanaGlosario& ventana, const QString& carpeta)
    : archivo(QStringLiteral("zuvovidodara"), carpeta), ventana_(ventana) {
  archivo.snapshot = [this] { return copia(); };
  sinGrabar_ = ventana.glosario.sinGrabar.alFijar.escucha([this](bool sinGrabar) {
    // A save, an open or "Nuevo" removes the copy before anything else can happen.
    if (sinGrabar)
      archivo.changed();
    else
      archivo.remove();
  });
}

QJsonObject RecuperacionGlosario::copia() const {
  if (!ventana_.glosario.sinGrabar) return {};
  QJsonArray entradas;
  for (const Entrada& e : ventana_.glosario.entradas())
    entradas.append(QJsonObject{{Termino, e.termino}, {Definicion, e.definicion}});
  return {{Archivo, ventana_.archivoDelGlosario()}, {Entradas, entradas}};
}

void RecuperacionGlosario::ofrece() {
  if (!archivo.usable()) {
    tk::MsgBox(archivo.unusableReason(), tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
    return;
  }
  std::vector<tk::RecoveryFile::Orphan> copias = archivo.claimOrphans();
  // Every copy that cannot come back is told of now, not after a restore.
  std::erase_if(copias, [](tk::RecoveryFile::Orphan& c) {
    if (c.readable && LeeEntradas(c.work.value(Entradas)) && c.work.value(Archivo).isString()) return false;
    tk::MsgBox(Texto::tr("Una copia de recuperación está dañada y se ha apartado como «%1».")
                   .arg(tk::RecoveryFile::setAside(c)),
               tk::Buttons::Ok, tk::Icon::Exclamation, Texto::tr("Error"));
    return true;
  });
  // The newest first: one window shows one glossary, and the others wait for the next start.
  for (tk::RecoveryFile::Orphan& c : copias) {
    const QString nombre = c.work.value(Archivo).toString();
    const QString pregunta =
        Texto::tr(
            "Zuvovidodara se cerró con un glosario sin grabar: %1.\r"
            "Último cambio: %2. ¿Recuperarlo? Cancelar lo descarta.")
            .arg(nombre.isEmpty() ? Texto::tr("sin nombre") : Texto::tr("«%1»").arg(QFileInfo(nombre).fileName()),
                 c.lastChange.toString(Texto::tr("dd/MM/yyyy HH:mm:ss", "date and time")));
    const bool restaurar =
        tk::MsgBox(pregunta, tk::Buttons::OkCancel, tk::Icon::None, Texto::tr("Atención")) == tk::ResultOk;
    tk::RecoveryFile::discard(c);
    if (restaurar) {
      ventana_.restauraGlosario(*LeeEntradas(c.work.value(Entradas)), nombre);
      archivo.writeNow();
      return;
    }
  }
}

}  // namespace zuvovidodara
