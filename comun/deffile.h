// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QSaveFile;

namespace comun {

// One record of a definitions file. Both fields are kept exactly as typed:
// surrounding spaces belong to them and line breaks are CR LF.
struct FichaDef {
  QString Termino;
  QString Texto;
};

// Terms are the same when their upper-case forms are equal; nothing is trimmed.
bool mismoTermino(const QString& a, const QString& b);

// A field can be written only when it holds no double quote: the format has no
// way to escape one, and writing it would corrupt the record and those after it.
bool fichaEscribible(const FichaDef& ficha);

// The parser works on a plain byte buffer so that it can be driven directly.
enum class LecturaFicha {
  Leida,   // `ficha` holds the record and `pos` stands on the byte after it
  Fin,     // only spaces and line breaks remain
  Danada,  // the record is incomplete; `pos` and `ficha` are left untouched
};
LecturaFicha leeFicha(QByteArrayView datos, qsizetype& pos, FichaDef& ficha);

// True when nothing but spaces, CR and LF lies from `pos` to the end.
bool soloLineasEnBlanco(QByteArrayView datos, qsizetype pos);

// The largest definitions file read: far beyond the 1001 records of a glossary.
inline constexpr qint64 LimiteArchivoDef = qint64{64} * 1024 * 1024;

class LectorDef {
 public:
  // False when the file is missing, not a regular file, larger than LimiteArchivoDef
  // or unreadable.
  bool open(const QString& path);
  bool atEnd() const;
  bool next(FichaDef& ficha);
  // The raw bytes not read yet, so that a caller can carry records over unchanged.
  QByteArray resto() const;
  void close();

 private:
  QByteArray datos_;
  qsizetype pos_ = 0;
  bool abierto_ = false;
};

// Replaces the file atomically: nothing reaches the target until close() succeeds.
class EscritorDef {
 public:
  EscritorDef();
  ~EscritorDef();
  EscritorDef(const EscritorDef&) = delete;
  EscritorDef& operator=(const EscritorDef&) = delete;

  bool create(const QString& path);
  // Room for this many bytes of records, so that the file is encoded into one buffer.
  void reserve(qsizetype bytes) { pendiente_.reserve(bytes); }
  // Fails, and dooms the whole file, for a record fichaEscribible() rejects.
  bool write(const FichaDef& ficha);
  bool writeRaw(QByteArrayView bytes);
  // Commits; false when the file could not be written or a write failed,
  // in which case the old file is left as it was.
  bool close();

 private:
  void descarta();

  std::unique_ptr<QSaveFile> archivo_;
  QByteArray pendiente_;
  bool fallido_ = false;
};

// The path of an existing file named `nombre` in `carpeta`: the exact name when
// it exists, otherwise the first entry (in name order) whose name equals it
// ignoring letter case; hidden entries never match that way. Empty when there
// is none, or when `nombre` is not a plain file name (empty, ".", "..", or
// holding a path separator).
QString buscaArchivoSinMayusculas(const QString& carpeta, const QString& nombre);

}  // namespace comun
