// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QList>

using namespace tk;

TEST_F(ToolkitTest, KeyPressGivesCharacterCodesAndCanSwallowThem) {
  TextBox single(form, QStringLiteral("text"));
  TextArea multi(form, QStringLiteral("otherText"));
  QList<int> codes;
  // The single-line box only records codes. The multi-line one sets 13 to 0 to swallow Enter.
  single.onKeyPress = [&](int& key) { codes << key; };
  multi.onKeyPress = [&](int& key) {
    codes << key;
    if (key == 13) key = 0;
  };
  tktest::type(single, QStringLiteral("añ"));
  tktest::pressEnter(single);
  tktest::type(multi, QStringLiteral("x"));
  tktest::pressEnter(multi);
  tktest::pressEnter(multi, true);
  tktest::type(multi, QStringLiteral("y"));
  // "ñ" arrives as its character code 0xF1. Enter gives 13 in both boxes, and pressEnter with true
  // gives 10.
  EXPECT_EQ(codes, QList<int>({'a', 0xF1, 13, 'x', 13, 10, 'y'}));
  EXPECT_EQ(single.text(), QString::fromUtf8("añ"));
  // Enter was swallowed; Ctrl+Enter broke the line, read back as CR LF.
  EXPECT_EQ(multi.text(), QStringLiteral("x\r\ny"));
}

TEST_F(ToolkitTest, MultiLineTextKeepsCrLfLineBreaks) {
  TextArea box(form, QStringLiteral("text"));
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.setText(QStringLiteral("uno\r\ndos\r\n"));
  // Setting the same text a second time raises no change, so onChange counts 1, not 2.
  box.setText(QStringLiteral("uno\r\ndos\r\n"));
  EXPECT_EQ(box.text(), QStringLiteral("uno\r\ndos\r\n"));
  EXPECT_EQ(changes, 1);
}
