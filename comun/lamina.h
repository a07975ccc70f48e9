// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The targets of one picture, apart from any window: what is added, removed, read
// from and written to its points file, undone and done again, and whether any of it
// is unsaved. The program's window, the lesson .zip, the web page and the worksheet
// all read a picture's targets from here.

#include "comun/aviso.h"
#include "comun/figura.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace comun {

// Where an answer counts: at the target's place alone, or anywhere in its area.
struct EnSuLugar {
  bool operator==(const EnSuLugar&) const = default;
};
using Geometria = std::variant<EnSuLugar, Zona>;

// A named place on the picture, in picture pixels.
struct Objetivo {
  // NOLINTNEXTLINE(google-explicit-constructor): a name alone is a target, as a file reads it.
  Objetivo(QString nombre_ = {}, float x_ = 0, int32_t y_ = 0) : nombre(std::move(nombre_)), x(x_), y(y_) {}
  QString nombre;
  float x = 0;
  // Kept 32 bits wide, so that points below pixel 2184 of a tall picture keep
  // their place.
  int32_t y = 0;
  Geometria geometria;
  // Given by the picture's targets and kept for as long as the target is there,
  // through moves, renames, undo and redo; 0 for a target no picture holds.
  int id = 0;
  // A name beginning with "*" links to another picture, a text or a sound.
  bool esEnlace() const { return nombre.startsWith(QLatin1Char('*')); }
  // Its area, or nullptr when it is answered at its place.
  const Zona* zona() const { return std::get_if<Zona>(&geometria); }
};

class Lamina {
 public:
  // The most targets a picture holds, and records a points file is read up to.
  static constexpr int Capacidad = 50;
  // Whether that many targets fit on one picture.
  static bool caben(qsizetype cuantos) { return cuantos <= Capacidad; }

  // The picture on show, by its absolute path; empty for none.
  QString imagenActual;
  // Why lines of the areas file were left out when it was last read; empty when
  // none was. The window tells it once.
  QString avisoDeZonas;
  // Targets added or removed since the points file was last read or written. Every
  // assignment is told to its listeners (the recovery copy).
  BanderaVigilada hayCambios;
  // Told after targets are added, removed, moved, renamed, read or emptied.
  Aviso<> alCambiar;

  // The picture at `imagen` with the targets of its points file. `entera`, when
  // given, is false when the file could not be read whole.
  static Lamina deImagen(const QString& imagen, bool* entera = nullptr);

  int cuantos() const { return static_cast<int>(objetivos_.size()); }
  bool lleno() const { return cuantos() >= Capacidad; }
  // Target `i` in the order they were added or read; an empty one past the last.
  const Objetivo& punto(int i) const;
  const std::vector<Objetivo>& objetivos() const { return objetivos_; }
  // The index of the target with this id, or -1.
  int indiceDe(int id) const;
  // The first target whose name is the same term as `nombre` (compared upper-cased,
  // as the definitions are), or -1.
  int busca(const QString& nombre) const;
  // Every name, links included, in order.
  QStringList nombres() const;
  // The names a test on this picture asks: every target but the links, in order.
  QStringList nombresPreguntables() const;
  // The points file of the picture on show; empty with no picture.
  QString archivoDePuntos() const;
  // Whether any target has an area.
  bool hayZonas() const;

  // Appends a target, unsaved; the caller has checked that there is room. Returns
  // its index.
  int anade(const Objetivo& objetivo);
  // Removes target `i`; those after it move up one.
  void elimina(int i);
  // Puts target `i` at another place, or gives it another name; unsaved.
  void mueve(int i, float x, int32_t y);
  void renombra(int i, const QString& nombre);
  // Gives target `i` an area, or takes it away so that it is answered at its place
  // again; unsaved, undone as any other edit.
  void ponZona(int i, const Zona& zona);
  void quitaZona(int i);
  // No target at all; whether that is unsaved is the caller's to say. Forgets what
  // could be undone, as reading and writing the points file do.
  void vacia();
  // These targets in place of all, as many as fit, with nothing to undo; whether
  // that is unsaved is the caller's to say.
  void pon(const QList<Objetivo>& nuevos);
  // Everything `antes` held (the picture, the targets, the flag and the edits to
  // undo) in place of what is here, told to listeners as any other change.
  void recupera(const Lamina& antes);

  // The user's edits (adding, removing, moving, renaming) undone and done again,
  // each with the unsaved flag it left, so that undoing back to the file clears it.
  bool puedeDeshacer() const { return !hechos_.empty(); }
  bool puedeRehacer() const { return !deshechos_.empty(); }
  // False, with nothing changed, when there is nothing to undo or redo.
  bool deshace();
  bool rehace();
  // Nothing to undo or redo: the targets on show are now where edits start from.
  void olvidaEdiciones();
  // Appends the targets of a points file, up to the capacity; a missing or hidden
  // file has none. False when the file cannot be read or a record is damaged, with
  // the targets read before it kept. The areas file beside it gives their areas.
  bool lee(const QString& archivoPuntos);
  // The same from the points file of the picture on show.
  bool leeArchivoDePuntos() { return lee(archivoDePuntos()); }
  // Writes the points file and the areas file beside the picture on show (removes
  // each when it would be empty), whole or not at all, and clears the unsaved flag
  // and the edits. False when the disk refused, with the flag as it was.
  bool graba();
  // The points file's bytes for the targets in use.
  QByteArray registros() const;
  // The areas file's bytes: every part of every area, then the lines left out when
  // it was read.
  QByteArray lineasDeZonas() const;

 private:
  struct Estado {
    std::vector<Objetivo> objetivos;
    bool hayCambios;
  };
  Estado estado() const;
  void vuelveA(const Estado& estado);
  // Kept before every edit; a new edit drops what was undone.
  void recuerdaAntesDeEditar();
  int nuevoId() { return ++ultimoId_; }
  void leeZonas(const QString& archivoZonas);
  std::vector<Objetivo> objetivos_;
  // Lines of the areas file that were not understood, written back as they stood.
  QStringList zonasSaltadas_;
  std::vector<Estado> hechos_;
  std::vector<Estado> deshechos_;
  int ultimoId_ = 0;
};

}  // namespace comun
