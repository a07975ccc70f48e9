// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/deffile.h"

#include "comun/bounded_read.h"
#include "comun/fields.h"
#include "comun/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace comun {

namespace {

bool esBlancoDef(char c) { return c == ' ' || c == '\r' || c == '\n'; }

bool esEspacioDef(char c) { return c == ' '; }
constexpr RellenoDeCampo RellenoDef{esEspacioDef, esEspacioDef};

}  // namespace

bool mismoTermino(const QString& a, const QString& b) {
  // Upper-casing may change the length (ß becomes SS), so whole strings are compared.
  return a == b || a.toUpper() == b.toUpper();
}

bool fichaEscribible(const FichaDef& ficha) {
  return !ficha.Termino.contains(QLatin1Char('"')) && !ficha.Texto.contains(QLatin1Char('"'));
}

bool soloLineasEnBlanco(QByteArrayView datos, qsizetype pos) {
  for (qsizetype i = qMax<qsizetype>(pos, 0); i < datos.size(); ++i) {
    if (!esBlancoDef(datos[i])) return false;
  }
  return true;
}

LecturaFicha leeFicha(QByteArrayView datos, qsizetype& pos, FichaDef& ficha) {
  const qsizetype n = datos.size();
  if (pos < 0 || pos > n) return LecturaFicha::Danada;
  if (soloLineasEnBlanco(datos, pos)) return LecturaFicha::Fin;

  qsizetype p = pos;
  // A blank line between records is not an empty term: reading it as one would
  // pair every later term with the wrong text.
  while (p < n && esBlancoDef(datos[p])) ++p;

  const auto termino = leeCampo(datos, p, RellenoDef);
  const auto texto = termino ? leeCampo(datos, p, RellenoDef) : std::nullopt;
  if (!texto) return LecturaFicha::Danada;

  ficha.Termino = desdeWindows1252(*termino);
  ficha.Texto = desdeWindows1252(*texto);
  pos = p;
  return LecturaFicha::Leida;
}

bool LectorDef::open(const QString& path) {
  close();
  // A device or a pipe could be read for ever.
  if (!QFileInfo(path).isFile()) return false;
  LecturaAcotada lectura = leeArchivoAcotado(path, LimiteArchivoDef);
  if (!lectura.leida()) return false;
  datos_ = std::move(lectura.datos);
  pos_ = 0;
  abierto_ = true;
  return true;
}

bool LectorDef::atEnd() const { return !abierto_ || soloLineasEnBlanco(datos_, pos_); }

bool LectorDef::next(FichaDef& ficha) {
  if (!abierto_) return false;
  switch (leeFicha(datos_, pos_, ficha)) {
    case LecturaFicha::Leida:
      return true;
    case LecturaFicha::Fin:
      return false;
    case LecturaFicha::Danada:
      break;
  }
  close();
  return false;
}

QByteArray LectorDef::resto() const {
  if (!abierto_) return {};
  return datos_.sliced(pos_);
}

void LectorDef::close() {
  datos_.clear();
  pos_ = 0;
  abierto_ = false;
}

EscritorDef::EscritorDef() = default;

EscritorDef::~EscritorDef() { descarta(); }

void EscritorDef::descarta() {
  if (archivo_) {
    // Destroying an uncommitted QSaveFile removes its temporary file.
    archivo_->cancelWriting();
    archivo_.reset();
  }
  pendiente_.clear();
  fallido_ = false;
}

bool EscritorDef::create(const QString& path) {
  descarta();
  auto archivo = std::make_unique<QSaveFile>(path);
  // Unbuffered: a buffered QSaveFile misses a write that fails while flushing
  // (a full disk) and commits a truncated file over the old one.
  if (!archivo->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  archivo_ = std::move(archivo);
  return true;
}

bool EscritorDef::write(const FichaDef& ficha) {
  if (!archivo_ || fallido_) return false;
  if (!fichaEscribible(ficha)) {
    fallido_ = true;
    return false;
  }
  pendiente_.append('"');
  anadeEnWindows1252(pendiente_, ficha.Termino);
  pendiente_.append("\",\"");
  anadeEnWindows1252(pendiente_, ficha.Texto);
  pendiente_.append("\"\r\n");
  return true;
}

bool EscritorDef::writeRaw(QByteArrayView bytes) {
  if (!archivo_ || fallido_) return false;
  pendiente_.append(bytes.data(), bytes.size());
  return true;
}

bool EscritorDef::close() {
  if (!archivo_) return false;
  if (fallido_) {
    descarta();
    return false;
  }
  // The whole file goes down in one write, so a failure is seen and nothing
  // replaces the old file.
  if (archivo_->write(pendiente_) != pendiente_.size()) {
    descarta();
    return false;
  }
  pendiente_.clear();
  const bool ok = archivo_->commit();
  archivo_.reset();
  return ok;
}

QString buscaArchivoSinMayusculas(const QString& carpeta, const QString& nombre) {
  // The name may come from another file; it must not reach outside the folder.
  if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..") ||
      nombre.contains(QLatin1Char('/')) || nombre.contains(QChar(u'\0')))
    return {};

  const QDir dir(carpeta);
  QString exacto = dir.filePath(nombre);
  if (QFileInfo(exacto).isFile()) return exacto;

  // Without QDir::Hidden the listing leaves out names starting with a dot.
  const QStringList entradas = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entrada : entradas) {
    if (entrada.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(entrada);
  }
  return {};
}

}  // namespace comun
