// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"

#include <gtest/gtest.h>

using namespace brisoll::enlaces;

// Each row pairs raw file bytes with the lines LineasDeTexto must return: CR LF, a lone CR and a
// lone LF each end a line, and a last end adds no empty line. Blank lines are kept, and bytes that
// are not valid UTF-8 are read as Windows-1252.
TEST(Enlaces, TextFilesAreReadLineByLine) {
  struct Row {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  };
  const Row rows[] = {
      {"CR LF", "uno\r\ndos\r\n", {"uno", "dos"}},
      {"last line without an end", "uno\r\ndos", {"uno", "dos"}},
      {"CR alone", "uno\rdos\r", {"uno", "dos"}},
      {"LF alone", "uno\ndos\n", {"uno", "dos"}},
      {"blank lines are kept", "uno\r\n\r\n\ndos", {"uno", "", "", "dos"}},
      {"empty file", "", {}},
      {"Windows-1252", "canci\xf3n de \xa1se\xf1or!", {"canción de ¡señor!"}},
      {"UTF-8", "canci\xc3\xb3n", {"canción"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LineasDeTexto(row.bytes), row.lines);
  }
}
