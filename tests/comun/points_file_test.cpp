// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/points_file.h"

#include <gtest/gtest.h>
#include <QList>

using namespace comun;

namespace {

QList<RegistroPuntos> readAll(const QByteArray& data, bool* damaged = nullptr) {
  QList<RegistroPuntos> records;
  qsizetype pos = 0;
  for (;;) {
    RegistroPuntos r;
    const LecturaPuntos result = LeeRegistroPuntos(data, pos, r);
    if (damaged) *damaged = result == LecturaPuntos::Danado;
    if (result != LecturaPuntos::Leido) break;
    records.append(r);
  }
  return records;
}

}  // namespace

TEST(PointsFile, NameReplacesTheLastFourCharacters) {
  EXPECT_EQ(NombreArchivoPuntos(QStringLiteral("/geo/Mapa.Gif")), "/geo/Mapa.PTS");
  EXPECT_EQ(NombreArchivoPuntos(QStringLiteral("plano.JPG")), "plano.PTS");
}

TEST(PointsFile, XIsWrittenWithSevenSignificantDigitsAtMost) {
  struct Row {
    float x;
    const char* written;
  };
  const Row rows[] = {
      {100, "100"}, {100.4f, "100.4"},       {100.0f / 15, "6.666667"}, {0.8f, ".8"},   {1506.0f / 15, "100.4"},
      {0, "0"},     {12345.67f, "12345.67"}, {1.0f / 15, ".06666667"},  {-0.5f, "-.5"}, {2183.933f, "2183.933"},
  };
  for (const Row& row : rows) EXPECT_EQ(FormateaX(row.x), row.written) << row.x;
}

TEST(PointsFile, RecordsAreQuotedNamesWithCrLf) {
  const QByteArray line = RegistroDePunto(QString::fromUtf8("Cádiz"), 100.4f, 150);
  EXPECT_EQ(line, QByteArray("\"C\xE1"
                             "diz\",100.4,150\r\n"));
}

TEST(PointsFile, AwkwardNamesAndNumbersReadBackAsWritten) {
  struct Row {
    const char* name;
    float x;
    int32_t y;
  };
  const Row rows[] = {
      {"Rio, Ebro", 100, 150}, {"Cádiz", 100.4f, 0}, {"Madrid ", 6.666667f, 2184},
      {" Lugo", 0.8f, 6000},   {"*mapa.jpg", 12, 3}, {"Año ¿Qué?", 1234.5f, -7},
  };
  QByteArray file;
  for (const Row& row : rows) file += RegistroDePunto(QString::fromUtf8(row.name), row.x, row.y);
  const QList<RegistroPuntos> back = readAll(file);
  ASSERT_EQ(back.size(), std::size(rows));
  for (int i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].nombre, QString::fromUtf8(rows[i].name));
    EXPECT_FLOAT_EQ(back[i].x, rows[i].x) << rows[i].name;
    EXPECT_EQ(back[i].y, rows[i].y) << rows[i].name;
  }
}

TEST(PointsFile, ReadingRules) {
  struct Row {
    const char* name;
    QByteArray data;
    QStringList names;
    bool damaged;
  };
  const Row rows[] = {
      {"no final line end", "\"a\",1,2\r\n\"b\",3,4", {"a", "b"}, false},
      {"spaces before fields", "  \"a\" ,  1 , 2\r\n", {"a"}, false},
      {"lone line feeds", "\"a\",1,2\n\"b\",3,4\n", {"a", "b"}, false},
      {"unquoted name", "Toledo,1,2\r\n", {"Toledo"}, false},
      {"empty name kept for the caller to skip", "\"\",1,2\r\n\"b\",3,4\r\n", {"", "b"}, false},
      {"blank lines at the end", "\"a\",1,2\r\n\r\n  \r\n", {"a"}, false},
      {"empty file", "", {}, false},
      {"number that is not a number", "\"a\",1,2\r\n\"b\",x,4\r\n", {"a"}, true},
      {"missing y", "\"a\",1,2\r\n\"b\",3", {"a"}, true},
      {"unclosed quote", "\"a\",1,2\r\n\"b,3,4\r\n", {"a"}, true},
      {"huge number", "\"a\",1e300,2\r\n", {}, true},
      {"y beyond 32 bits", "\"a\",1,99999999999\r\n", {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    bool damaged = false;
    QStringList names;
    for (const RegistroPuntos& r : readAll(row.data, &damaged)) names << r.nombre;
    EXPECT_EQ(names, row.names);
    EXPECT_EQ(damaged, row.damaged);
  }
}
