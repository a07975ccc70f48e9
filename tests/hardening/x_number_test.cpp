// SPDX-License-Identifier: GPL-3.0-or-later
// The x number of the points file under the user's locale, and for every place a
// click can mark.

#include "brisoll/puntos/colocacion.h"
#include "comun/points_file.h"
#include "fuzz/x_tolerance.h"

#include <gtest/gtest.h>
#include <clocale>
#include <string>

using namespace comun;

using namespace brisoll;
using namespace brisoll::puntos;

namespace {

float readX(const QByteArray& x) {
  const QByteArray line = "\"p\"," + x + ",7\r\n";
  qsizetype pos = 0;
  RegistroPuntos record;
  EXPECT_EQ(LeeRegistroPuntos(line, pos, record), LecturaPuntos::Leido) << x.constData();
  return record.x;
}

// The program runs under the user's locale (Qt sets it from the environment); a
// Spanish one writes decimals with a comma, the points file's field separator.
class SpanishLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "es_ES.UTF-8")) GTEST_SKIP() << "no es_ES.UTF-8 locale on this machine";
  }
  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }
  std::string previous_;
};

TEST_F(SpanishLocale, XIsWrittenAndReadWithAPoint) {
  struct Row {
    float x;
    const char* written;
  };
  const Row rows[] = {{100.4f, "100.4"}, {100.0f / 15, "6.666667"}, {0.8f, ".8"}, {-0.5f, "-.5"}, {1234.5f, "1234.5"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.written);
    EXPECT_EQ(FormateaX(row.x), row.written);
    EXPECT_FLOAT_EQ(readX(row.written), row.x);
  }
  EXPECT_EQ(RegistroDePunto(QStringLiteral("Madrid"), 100.4f, 150), "\"Madrid\",100.4,150\r\n");
}

// Seven digits cannot give back every single-precision value exactly (2/15 is
// written .1333333 and reads back one step of float lower), but a file saved, read
// and saved again keeps its bytes, and the point stays where it was to far below
// a twip, for every click across the widest picture.
TEST(XNumber, EveryClickPositionSavesTheSameTextAgain) {
  int drifting = 0, far = 0;
  for (int twips = -15; twips <= 16384 * 15; ++twips) {
    const float x = PuntoXDesdeTwips(float(twips));
    const QByteArray written = FormateaX(x);
    const float read = readX(written);
    if (FormateaX(read) != written && ++drifting < 5) ADD_FAILURE() << twips << " twips: " << written.constData();
    if (!xReadsBackCloseEnough(x, read) && ++far < 5) ADD_FAILURE() << twips << " twips: " << written.constData();
  }
  EXPECT_EQ(drifting, 0);
  EXPECT_EQ(far, 0);
}

}  // namespace
