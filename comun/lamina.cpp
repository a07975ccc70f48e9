// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/lamina.h"

#include "comun/archivo_zonas.h"
#include "comun/bounded_read.h"
#include "comun/deffile.h"
#include "comun/points_file.h"
#include "comun/texto.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace comun {

// The path is made absolute first, so the points file is named from the same absolute path. The
// picture comes back even when reading fails, holding the targets read before the damaged record.
Lamina Lamina::deImagen(const QString& imagen, bool* entera) {
  Lamina lamina;
  lamina.imagenActual = QFileInfo(imagen).absoluteFilePath();
  const bool leida = lamina.leeArchivoDePuntos();
  if (entera != nullptr) *entera = leida;
  return lamina;
}

const Objetivo& Lamina::punto(int i) const {
  // A single static empty target, so that an index out of range still gets a reference that stays
  // valid.
  static const Objetivo ninguno;
  return i >= 0 && i < cuantos() ? objetivos_[static_cast<size_t>(i)] : ninguno;
}

int Lamina::indiceDe(int id) const {
  for (int i = 0; i < cuantos(); ++i)
    if (objetivos_[static_cast<size_t>(i)].id == id) return i;
  return -1;
}

// Only the first match is returned, so a later target whose name is the same term is never found
// by name.
int Lamina::busca(const QString& nombre) const {
  for (int i = 0; i < cuantos(); ++i)
    if (mismoTermino(objetivos_[static_cast<size_t>(i)].nombre, nombre)) return i;
  return -1;
}

QStringList Lamina::nombres() const {
  QStringList lista;
  for (const Objetivo& o : objetivos_) lista.append(o.nombre);
  return lista;
}

QStringList Lamina::nombresPreguntables() const {
  QStringList lista;
  for (const Objetivo& o : objetivos_)
    if (!o.esEnlace()) lista.append(o.nombre);
  return lista;
}

QString Lamina::archivoDePuntos() const {
  return imagenActual.isEmpty() ? QString() : NombreArchivoPuntos(imagenActual);
}

bool Lamina::hayZonas() const {
  return std::any_of(objetivos_.begin(), objetivos_.end(), [](const Objetivo& o) { return o.zona() != nullptr; });
}

// The snapshot is taken before the push, so undo removes exactly this target. The id is always a
// fresh one and never the argument's. Capacity is not checked here.
int Lamina::anade(const Objetivo& objetivo) {
  recuerdaAntesDeEditar();
  Objetivo nuevo = objetivo;
  nuevo.id = nuevoId();
  objetivos_.push_back(nuevo);
  alCambiar.avisa();
  hayCambios = true;
  return cuantos() - 1;
}

void Lamina::elimina(int s) {
  if (s < 0 || s >= cuantos()) return;
  recuerdaAntesDeEditar();
  objetivos_.erase(objetivos_.begin() + s);
  alCambiar.avisa();
  hayCambios = true;
}

void Lamina::mueve(int i, float x, int32_t y) {
  if (i < 0 || i >= cuantos()) return;
  Objetivo& o = objetivos_[static_cast<size_t>(i)];
  // Moving to the same place records no undo step and leaves the unsaved flag untouched.
  if (o.x == x && o.y == y) return;
  recuerdaAntesDeEditar();
  objetivos_[static_cast<size_t>(i)].x = x;
  objetivos_[static_cast<size_t>(i)].y = y;
  alCambiar.avisa();
  hayCambios = true;
}

void Lamina::renombra(int i, const QString& nombre) {
  if (i < 0 || i >= cuantos() || objetivos_[static_cast<size_t>(i)].nombre == nombre) return;
  recuerdaAntesDeEditar();
  objetivos_[static_cast<size_t>(i)].nombre = nombre;
  alCambiar.avisa();
  hayCambios = true;
}

void Lamina::ponZona(int i, const Zona& zona) {
  // An empty zone is ignored. Taking an area away goes through quitaZona instead.
  if (i < 0 || i >= cuantos() || zona.partes.empty()) return;
  Objetivo& o = objetivos_[static_cast<size_t>(i)];
  if (o.zona() != nullptr && *o.zona() == zona) return;
  recuerdaAntesDeEditar();
  objetivos_[static_cast<size_t>(i)].geometria = zona;
  alCambiar.avisa();
  hayCambios = true;
}

void Lamina::quitaZona(int i) {
  if (i < 0 || i >= cuantos() || objetivos_[static_cast<size_t>(i)].zona() == nullptr) return;
  recuerdaAntesDeEditar();
  objetivos_[static_cast<size_t>(i)].geometria = EnSuLugar{};
  alCambiar.avisa();
  hayCambios = true;
}

// Unlike the edits, this does not touch hayCambios.
void Lamina::vacia() {
  olvidaEdiciones();
  objetivos_.clear();
  zonasSaltadas_.clear();
  alCambiar.avisa();
}

// Incoming ids are replaced with new ones. Past the capacity the rest are dropped: given 60
// targets, the first 50 are kept.
void Lamina::pon(const QList<Objetivo>& nuevos) {
  olvidaEdiciones();
  objetivos_.clear();
  zonasSaltadas_.clear();
  for (const Objetivo& o : nuevos) {
    if (lleno()) break;
    objetivos_.push_back(o);
    objetivos_.back().id = nuevoId();
  }
  alCambiar.avisa();
}

void Lamina::recupera(const Lamina& antes) {
  *this = antes;
  alCambiar.avisa();
}

Lamina::Estado Lamina::estado() const { return {objetivos_, hayCambios}; }

void Lamina::vuelveA(const Estado& estado) {
  objetivos_ = estado.objetivos;
  alCambiar.avisa();
  // Assigned even when unchanged: the recovery copy then holds the targets now shown.
  hayCambios = estado.hayCambios;
}

// Any new edit empties the redo stack, so redo can only follow undo directly.
void Lamina::recuerdaAntesDeEditar() {
  hechos_.push_back(estado());
  deshechos_.clear();
}

// With hechos_ = [A] and B on show, undo leaves deshechos_ = [B] and shows A along with the flag A
// had.
bool Lamina::deshace() {
  if (hechos_.empty()) return false;
  deshechos_.push_back(estado());
  const Estado anterior = hechos_.back();
  hechos_.pop_back();
  vuelveA(anterior);
  return true;
}

bool Lamina::rehace() {
  if (deshechos_.empty()) return false;
  hechos_.push_back(estado());
  const Estado siguiente = deshechos_.back();
  deshechos_.pop_back();
  vuelveA(siguiente);
  return true;
}

void Lamina::olvidaEdiciones() {
  hechos_.clear();
  deshechos_.clear();
}

// Targets are appended to those already held, not put in their place. A missing or hidden file, or
// an empty path, counts as read whole.
bool Lamina::lee(const QString& archivoPuntos) {
  olvidaEdiciones();
  avisoDeZonas.clear();
  zonasSaltadas_.clear();
  const QFileInfo info(archivoPuntos);
  if (archivoPuntos.isEmpty() || !info.exists() || info.isHidden()) return true;
  const LecturaAcotada leido = leeArchivoAcotado(archivoPuntos, LimiteArchivoPuntos);
  if (!leido.leida()) return false;
  const QByteArray& datos = leido.datos;
  qsizetype pos = 0;
  bool entero = true;
  // Records past the capacity are never read, as much as the targets: a blank name
  // takes its record too.
  for (int i = 0; i < Capacidad && !lleno(); ++i) {
    RegistroPuntos registro;
    const LecturaPuntos lectura = LeeRegistroPuntos(datos, pos, registro);
    if (lectura == LecturaPuntos::Fin) break;
    // The targets read before a damaged record stay.
    if (lectura == LecturaPuntos::Danado) {
      entero = false;
      break;
    }
    if (registro.nombre.isEmpty()) continue;
    Objetivo o{registro.nombre, registro.x, registro.y};
    o.id = nuevoId();
    objetivos_.push_back(o);
  }
  // Areas are read after the targets, because each part is attached to a target found by name.
  leeZonas(NombreArchivoZonas(archivoPuntos));
  alCambiar.avisa();
  return entero;
}

void Lamina::leeZonas(const QString& archivoZonas) {
  const QFileInfo info(archivoZonas);
  // A missing areas file leaves avisoDeZonas empty, since it was cleared in lee.
  if (!info.exists() || info.isHidden()) return;
  const LecturaAcotada leido = leeArchivoAcotado(archivoZonas, LimiteArchivoZonas);
  if (!leido.leida()) {
    avisoDeZonas =
        Texto::tr("No se han podido leer las zonas de %1: %2")
            .arg(info.fileName(), leido.error.isEmpty() ? Texto::tr("no es un archivo de zonas") : leido.error);
    return;
  }
  const LecturaDeZonas lectura = LeeZonas(
      leido.datos, [this](const QString& nombre) { return busca(nombre) >= 0; }, archivoZonas);
  for (const ParteDeZona& parte : lectura.partes) {
    // Parts go to the first target with that term, the same lookup that the callback given to
    // LeeZonas uses.
    Objetivo& o = objetivos_[static_cast<size_t>(busca(parte.nombre))];
    // The first part of a target answered at its place starts a new Zona. Further parts are
    // appended to it.
    if (o.zona() == nullptr) o.geometria = Zona{};
    std::get<Zona>(o.geometria).partes.push_back(parte.figura);
  }
  zonasSaltadas_ = lectura.saltadas;
  avisoDeZonas = lectura.aviso;
}

QByteArray Lamina::registros() const {
  QByteArray datos;
  for (const Objetivo& o : objetivos_) datos += RegistroDePunto(o.nombre, o.x, o.y);
  return datos;
}

QByteArray Lamina::lineasDeZonas() const {
  QByteArray datos;
  for (const Objetivo& o : objetivos_)
    if (const Zona* zona = o.zona())
      for (const Figura& parte : zona->partes) datos += LineaDeZona(o.nombre, parte);
  // Lines that were not understood are written back only while there are targets. With none, they
  // are dropped along with the file.
  if (!objetivos_.empty())
    for (const QString& linea : zonasSaltadas_) datos += (linea + QStringLiteral("\r\n")).toUtf8();
  return datos;
}

bool Lamina::graba() {
  // With no picture there is nothing to write, yet the flag and the edits are cleared as after a
  // save.
  if (imagenActual.isEmpty()) {
    olvidaEdiciones();
    hayCambios = false;
    return true;
  }
  const QString nombre = archivoDePuntos();
  // The areas are written aside first, so that a disk that refuses them leaves
  // both files as they were.
  const QString nombreZonas = NombreArchivoZonas(imagenActual);
  const QByteArray zonas = lineasDeZonas();
  QSaveFile archivoZonas(nombreZonas);
  // When there are no area lines, nothing is opened here. terminaZonas then removes any old areas
  // file instead.
  if (!zonas.isEmpty() &&
      (!archivoZonas.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || archivoZonas.write(zonas) != zonas.size()))
    return false;
  // This runs only after the points file has been handled, so a failure before that leaves the old
  // areas file in place.
  const auto terminaZonas = [&] {
    if (!zonas.isEmpty()) return archivoZonas.commit();
    return !QFileInfo::exists(nombreZonas) || QFile::remove(nombreZonas);
  };
  // With no targets, the points file is removed rather than written empty.
  if (objetivos_.empty()) {
    // Creating the file first makes the removal fail only where writing would.
    QFile archivo(nombre);
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    archivo.close();
    if (!archivo.remove() || !terminaZonas()) return false;
    olvidaEdiciones();
    hayCambios = false;
    return true;
  }
  const QByteArray datos = registros();
  // The old file stays whole until the new one is completely written.
  QSaveFile archivo(nombre);
  // Unbuffered, because a buffered save file misses a write that fails while
  // flushing (a full disk) and commits a truncated file.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || archivo.write(datos) != datos.size() ||
      !archivo.commit() || !terminaZonas())
    return false;
  // The edits are forgotten only once both files are done. Any earlier return keeps the undo
  // stacks and hayCambios as they were.
  olvidaEdiciones();
  hayCambios = false;
  return true;
}

}  // namespace comun
