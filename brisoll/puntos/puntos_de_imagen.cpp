// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/puntos/puntos_de_imagen.h"

#include "comun/bounded_read.h"
#include "comun/deffile.h"
#include "comun/points_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace brisoll::puntos {

// Scans only the first cuantos_ slots, so with two points of the same term the lower index is
// returned.
int PuntosDeImagen::busca(const QString& nombre) const {
  for (int i = 0; i < cuantos_; ++i)
    if (comun::mismoTermino(puntos[i].nombre, nombre)) return i;
  return -1;
}

// The snapshot is taken before the count grows, so undoing restores the old count and the unsaved
// flag as they were.
int PuntosDeImagen::anade(const Punto& punto) {
  recuerdaAntesDeEditar();
  const int n = cuantos_++;
  puntos[n] = punto;
  alCambiar.avisa();
  hayCambios = true;
  return n;
}

// An index out of range changes nothing and records no undo step. Removing index 1 of four points
// copies slot 2 to 1 and 3 to 2, blanks slot 3 and leaves three in use.
void PuntosDeImagen::elimina(int s) {
  if (s < 0 || s >= cuantos_) return;
  recuerdaAntesDeEditar();
  const int m = cuantos_ - 1;
  for (int i = s; i < m; ++i) puntos[i] = puntos[i + 1];
  puntos[m] = Punto{};
  --cuantos_;
  alCambiar.avisa();
  hayCambios = true;
}

void PuntosDeImagen::mueve(int i, float x, int32_t y) {
  // A move to the same place returns before the snapshot, so a click that did not shift the point
  // leaves no empty step to undo.
  if (i < 0 || i >= cuantos_ || (puntos[i].x == x && puntos[i].y == y)) return;
  recuerdaAntesDeEditar();
  puntos[i].x = x;
  puntos[i].y = y;
  alCambiar.avisa();
  hayCambios = true;
}

void PuntosDeImagen::renombra(int i, const QString& nombre) {
  if (i < 0 || i >= cuantos_ || puntos[i].nombre == nombre) return;
  recuerdaAntesDeEditar();
  puntos[i].nombre = nombre;
  alCambiar.avisa();
  hayCambios = true;
}

void PuntosDeImagen::vacia() {
  // Leaves hayCambios untouched, unlike the edits above.
  olvidaEdiciones();
  puntos.fill(Punto{});
  cuantos_ = 0;
  alCambiar.avisa();
}

void PuntosDeImagen::pon(const QList<Punto>& nuevos) {
  olvidaEdiciones();
  puntos.fill(Punto{});
  // Extra points are dropped: sixty given keep the first fifty.
  cuantos_ = static_cast<int32_t>(std::min<qsizetype>(nuevos.size(), MaxPuntosPorImagen));
  std::copy(nuevos.begin(), nuevos.begin() + cuantos_, puntos.begin());
  alCambiar.avisa();
}

// The copy also takes the undo and redo stacks.
void PuntosDeImagen::recupera(const PuntosDeImagen& antes) {
  *this = antes;
  alCambiar.avisa();
}

PuntosDeImagen::Estado PuntosDeImagen::estado() const { return {puntos, cuantos_, hayCambios}; }

void PuntosDeImagen::vuelveA(const Estado& estado) {
  puntos = estado.puntos;
  cuantos_ = estado.cuantos;
  alCambiar.avisa();
  // Assigned even when unchanged: the recovery copy then holds the points now shown.
  hayCambios = estado.hayCambios;
}

// Clearing the redo stack stops a redo from replaying a state from before this new edit.
void PuntosDeImagen::recuerdaAntesDeEditar() {
  hechos_.push_back(estado());
  deshechos_.clear();
}

// The current state goes on the redo stack first, so rehace can return to it.
bool PuntosDeImagen::deshace() {
  if (hechos_.empty()) return false;
  deshechos_.push_back(estado());
  const Estado anterior = hechos_.back();
  hechos_.pop_back();
  vuelveA(anterior);
  return true;
}

bool PuntosDeImagen::rehace() {
  if (deshechos_.empty()) return false;
  hechos_.push_back(estado());
  const Estado siguiente = deshechos_.back();
  deshechos_.pop_back();
  vuelveA(siguiente);
  return true;
}

void PuntosDeImagen::olvidaEdiciones() {
  hechos_.clear();
  deshechos_.clear();
}

bool PuntosDeImagen::lee(const QString& archivoPuntos) {
  // Does not reset cuantos_, so the records are appended after any points already held.
  olvidaEdiciones();
  const QFileInfo info(archivoPuntos);
  // Returns here without notifying alCambiar, since nothing was read.
  if (!info.exists() || info.isHidden()) return true;
  const comun::LecturaAcotada leido = comun::leeArchivoAcotado(archivoPuntos, comun::LimiteArchivoPuntos);
  if (!leido.leida()) return false;
  const QByteArray& datos = leido.datos;
  qsizetype pos = 0;
  bool entero = true;
  // At most fifty records are read, and a record with an empty name is skipped but still counts
  // toward that limit.
  for (int i = 0; i < MaxPuntosPorImagen; ++i) {
    comun::RegistroPuntos registro;
    const comun::LecturaPuntos lectura = comun::LeeRegistroPuntos(datos, pos, registro);
    if (lectura == comun::LecturaPuntos::Fin) break;
    // The points read before a damaged record stay.
    if (lectura == comun::LecturaPuntos::Danado) {
      entero = false;
      break;
    }
    if (registro.nombre.isEmpty()) continue;
    puntos[cuantos_++] = Punto{registro.nombre, registro.x, registro.y};
  }
  alCambiar.avisa();
  return entero;
}

QByteArray PuntosDeImagen::registros() const {
  QByteArray datos;
  for (int i = 0; i < cuantos_; ++i) datos += comun::RegistroDePunto(puntos[i].nombre, puntos[i].x, puntos[i].y);
  return datos;
}

bool PuntosDeImagen::graba() {
  // With no picture there is no points file, so saving only clears the flag and the undo history.
  if (imagenActual.isEmpty()) {
    olvidaEdiciones();
    hayCambios = false;
    return true;
  }
  const QString nombre = comun::NombreArchivoPuntos(imagenActual);
  // No points means no file. The open-then-remove pair fails on a read-only folder as a write
  // would, and the flag stays set.
  if (cuantos_ == 0) {
    // Creating the file first makes the removal fail only where writing would.
    QFile archivo(nombre);
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    archivo.close();
    if (!archivo.remove()) return false;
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
      !archivo.commit())
    return false;
  // The undo history and the flag are cleared only after the commit has succeeded.
  olvidaEdiciones();
  hayCambios = false;
  return true;
}

}  // namespace brisoll::puntos
