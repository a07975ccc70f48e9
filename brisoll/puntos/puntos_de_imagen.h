// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The points of the picture on show, apart from any window: what is added, removed,
// read from and written to its points file, and whether any of it is unsaved.

#include "comun/aviso.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace brisoll::puntos {

inline constexpr int MaxPuntosPorImagen = 50;

// A named place on the picture, in picture pixels.
struct Punto {
  QString nombre;
  float x = 0;
  // Kept 32 bits wide, so that points below pixel 2184 of a tall picture keep
  // their place.
  int32_t y = 0;
  // A name beginning with "*" links to another picture, a text or a sound.
  bool esEnlace() const { return nombre.startsWith(QLatin1Char('*')); }
};

class PuntosDeImagen {
 public:
  // The first cuantos() are in use, in the order they were added or read.
  std::array<Punto, MaxPuntosPorImagen> puntos;
  // The picture on show, by its absolute path; empty for none.
  QString imagenActual;
  // Points added or removed since the points file was last read or written. Every
  // assignment is told to its listeners (the recovery copy).
  comun::BanderaVigilada hayCambios;
  // Told after points are added, removed, read or emptied.
  comun::Aviso<> alCambiar;

  int cuantos() const { return cuantos_; }
  bool lleno() const { return cuantos() == MaxPuntosPorImagen; }
  // The first point whose name is the same term as `nombre` (compared upper-cased,
  // as the definitions are), or -1.
  int busca(const QString& nombre) const;

  // Appends a point, unsaved; the caller has checked that there is room. Returns
  // its index.
  int anade(const Punto& punto);
  // Removes point `i`; those after it move up one.
  void elimina(int i);
  // Puts point `i` at another place, or gives it another name; unsaved.
  void mueve(int i, float x, int32_t y);
  void renombra(int i, const QString& nombre);
  // No point at all; whether that is unsaved is the caller's to say. Forgets what
  // could be undone, as reading and writing the points file do.
  void vacia();
  // These points in place of all, as many as fit, with nothing to undo; whether
  // that is unsaved is the caller's to say.
  void pon(const QList<Punto>& nuevos);
  // Everything `antes` held (the picture, the points, the flag and the edits to
  // undo) in place of what is here, told to listeners as any other change.
  void recupera(const PuntosDeImagen& antes);

  // The user's edits (adding, removing, moving, renaming) undone and done again,
  // each with the unsaved flag it left, so that undoing back to the file clears it.
  bool puedeDeshacer() const { return !hechos_.empty(); }
  bool puedeRehacer() const { return !deshechos_.empty(); }
  // False, with nothing changed, when there is nothing to undo or redo.
  bool deshace();
  bool rehace();
  // Nothing to undo or redo: the points on show are now where edits start from.
  void olvidaEdiciones();
  // Appends the points of a points file; a missing or hidden file has none. False
  // when the file cannot be read or a record is damaged, with the points read
  // before it kept.
  bool lee(const QString& archivoPuntos);
  // Writes the points file beside the picture on show (removes it when there are
  // no points), whole or not at all, and clears the unsaved flag and the edits. False when the
  // disk refused, with the flag as it was.
  bool graba();
  // The points file's bytes for the points in use.
  QByteArray registros() const;

 private:
  struct Estado {
    std::array<Punto, MaxPuntosPorImagen> puntos;
    int32_t cuantos;
    bool hayCambios;
  };
  Estado estado() const;
  void vuelveA(const Estado& estado);
  // Kept before every edit; a new edit drops what was undone.
  void recuerdaAntesDeEditar();
  std::vector<Estado> hechos_;
  std::vector<Estado> deshechos_;
  int32_t cuantos_ = 0;
};

}  // namespace brisoll::puntos
