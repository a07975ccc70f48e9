// SPDX-License-Identifier: GPL-3.0-or-later
// The definitions-file reader over arbitrary bytes: the plain parser, and the file
// reader and writer around it as the programs use them.

#include "comun/deffile.h"
#include "fuzz/fuzz_targets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

using namespace comun;

namespace {

bool sameRecords(const std::vector<FichaDef>& a, const std::vector<FichaDef>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Termino != b[i].Termino || a[i].Texto != b[i].Texto) return false;
  return true;
}

// Every record LectorDef gives for the file, and whether it ended on a damaged one.
std::vector<FichaDef> readFile(const QString& path, bool& damaged) {
  std::vector<FichaDef> records;
  LectorDef reader;
  damaged = false;
  if (!reader.open(path)) {
    damaged = true;
    return records;
  }
  while (!reader.atEnd()) {
    FichaDef record;
    if (!reader.next(record)) {
      damaged = true;
      break;
    }
    records.push_back(record);
  }
  return records;
}

const QString& folder() {
  static QTemporaryDir dir;
  static const QString path = dir.path();
  return path;
}

}  // namespace

int fuzzDefinitionsReader(const uint8_t* bytes, size_t size) {
  const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));

  std::vector<FichaDef> parsed;
  bool parsedDamaged = false;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype before = pos;
    FichaDef record;
    const LecturaFicha result = leeFicha(data, pos, record);
    if (result == LecturaFicha::Leida) {
      FUZZ_CHECK(pos > before && pos <= data.size());
      parsed.push_back(record);
      continue;
    }
    FUZZ_CHECK(pos == before);
    FUZZ_CHECK((result == LecturaFicha::Fin) == soloLineasEnBlanco(data, pos));
    parsedDamaged = result == LecturaFicha::Danada;
    break;
  }

  // The file reader gives the same records from the same bytes on disk.
  const QString original = QDir(folder()).filePath(QStringLiteral("original.def"));
  {
    QFile file(original);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(data.data(), data.size()) == data.size());
  }
  bool fileDamaged = false;
  FUZZ_CHECK(sameRecords(readFile(original, fileDamaged), parsed));
  FUZZ_CHECK(fileDamaged == parsedDamaged);

  // Written back, the records read come back whole and in order, and nothing else.
  // A record with a double quote (an unquoted field may hold one) cannot be written:
  // the save fails and the file it would replace stays as it was.
  const QString copy = QDir(folder()).filePath(QStringLiteral("copia.def"));
  const QByteArray before = "\"antes\",\"intacto\"\r\n";
  {
    QFile file(copy);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(before) == before.size());
  }
  bool writable = true;
  EscritorDef writer;
  FUZZ_CHECK(writer.create(copy));
  for (const FichaDef& record : parsed) {
    const bool fits = fichaEscribible(record);
    writable = writable && fits;
    FUZZ_CHECK(writer.write(record) == writable);
  }
  FUZZ_CHECK(writer.close() == writable);
  bool copyDamaged = false;
  const std::vector<FichaDef> copied = readFile(copy, copyDamaged);
  FUZZ_CHECK(!copyDamaged);
  if (writable) {
    FUZZ_CHECK(sameRecords(copied, parsed));
  } else {
    FUZZ_CHECK(sameRecords(copied, {{QStringLiteral("antes"), QStringLiteral("intacto")}}));
  }
  return 0;
}

BRISOLL_FUZZ_ENTRY(fuzzDefinitionsReader)
