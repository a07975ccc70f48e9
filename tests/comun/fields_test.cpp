// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/fields.h"

#include <gtest/gtest.h>
#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

using namespace comun;

namespace {

// Checks leeCampo, which reads one field from a byte view starting at a position it advances,
// trimming padding chosen by a pair of character tests. Each case makes successive reads from one
// shared position, so a wrong advance shows up in the next field. A case ends at the first refusal
// or once its list runs out.
bool esEspacio(char c) { return c == ' '; }
bool esEspacioOTab(char c) { return c == ' ' || c == '\t'; }

// One input and what successive reads of it give; the padding flag picks between the space-only
// and the space-or-tab tests.
struct Caso {
  const char* what;
  const char* data;
  bool tabsArePadding;
  std::vector<std::optional<std::string>> fields;  // nullopt: the reader refuses
};

}  // namespace

TEST(FieldReader, ReadsQuotedAndBareFieldsUpToTheirSeparators) {
  const Caso casos[] = {
      {"quoted then bare", "\"a, b\",12\r\n", false, {"a, b", "12", std::nullopt}},
      {"text after a closing quote is dropped", "\"a\"xyz,1\n", false, {"a", "1"}},
      {"a lone CR, then a lone LF, end lines", "a\rb\nc", false, {"a", "b", "c", std::nullopt}},
      {"spaces around a bare field are cut", "  a  ,b", false, {"a", "b"}},
      {"spaces inside quotes stay", "\" a \",b", false, {" a ", "b"}},
      {"an unclosed quote is refused", "\"abc", false, {std::nullopt}},
      {"an empty bare field", ",x", false, {"", "x"}},
      {"a tab is text where only spaces pad", "\ta", false, {"\ta"}},
      {"a tab is padding where tabs pad", "\ta\t,b", true, {"a", "b"}},
      {"end of data before a field", "   ", false, {std::nullopt}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.what);
    // The same test serves both slots of RellenoDeCampo, so leading and trailing padding follow
    // one rule in every case.
    const RellenoDeCampo relleno =
        caso.tabsArePadding ? RellenoDeCampo{esEspacioOTab, esEspacioOTab} : RellenoDeCampo{esEspacio, esEspacio};
    const QByteArrayView datos(caso.data);
    // Starts at zero for each case and is carried across the reads, so "\"a, b\",12\r\n" gives "a,
    // b", then "12", then a refusal at the line end.
    qsizetype pos = 0;
    for (const auto& expected : caso.fields) {
      const auto campo = leeCampo(datos, pos, relleno);
      // Stops the case at a mismatch, because the reads after it would start from the wrong place.
      ASSERT_EQ(campo.has_value(), expected.has_value());
      if (campo) {
        EXPECT_EQ(campo->toByteArray().toStdString(), *expected);
      }
    }
  }
}
