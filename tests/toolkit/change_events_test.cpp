// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QStringList>

using namespace tk;

// Each setter is called twice with the same value and raises its event only the first time; for
// the list, going from 1 to -1 is also a change, which is why it counts two clicks.
TEST_F(ToolkitTest, SettersRaiseTheirEventOnceAndOnlyOnChange) {
  TextBox text(form, QStringLiteral("text"));
  ListBox list(form, QStringLiteral("list"));
  ScrollBar bar(form, QStringLiteral("bar"), ScrollBar::Horizontal);
  CheckBox check(form, QStringLiteral("check"));
  int textChanges = 0, listClicks = 0, barChanges = 0, checkClicks = 0;
  text.onChange = [&] { ++textChanges; };
  list.onClick = [&] { ++listClicks; };
  bar.onChange = [&] { ++barChanges; };
  check.onClick = [&] { ++checkClicks; };
  list.addItem(QStringLiteral("Madrid"));
  list.addItem(QStringLiteral("Sevilla"));

  text.setText(QStringLiteral("a"));
  text.setText(QStringLiteral("a"));
  list.setListIndex(1);
  list.setListIndex(1);
  list.setListIndex(-1);
  list.setListIndex(-1);
  bar.setValue(40);
  bar.setValue(40);
  check.setValue(1);
  check.setValue(1);

  EXPECT_EQ(textChanges, 1);
  EXPECT_EQ(listClicks, 2);
  EXPECT_EQ(barChanges, 1);
  EXPECT_EQ(checkClicks, 1);
  EXPECT_EQ(list.listIndex(), -1);
}

// Handlers run inside the setter that raised them, so their trace lines come before the caller's
// next line.
TEST_F(ToolkitTest, EventsRunNestedBeforeTheSetterReturns) {
  TextBox text(form, QStringLiteral("text"));
  ListBox list(form, QStringLiteral("list"));
  list.addItem(QStringLiteral("Madrid"));
  QStringList trace;
  list.onClick = [&] { trace << QStringLiteral("click %1").arg(list.listIndex()); };
  text.onChange = [&] {
    trace << QStringLiteral("change ") + text.text();
    // A handler that sets its own control's value runs again, nested.
    if (text.text().contains(QLatin1Char('"'))) text.setText(text.text().replace(QLatin1Char('"'), QLatin1Char('\'')));
    // The list's click runs nested inside the text's change, before that handler writes its end
    // line.
    if (text.text() == QLatin1String("Madrid")) list.setListIndex(0);
    trace << QStringLiteral("end ") + text.text();
  };
  text.setText(QStringLiteral("Madrid"));
  trace << QStringLiteral("after");
  text.setText(QStringLiteral("a\"b"));
  EXPECT_EQ(trace, QStringList({"change Madrid", "click 0", "end Madrid", "after", "change a\"b", "change a'b",
                                "end a'b", "end a'b"}));
}

TEST_F(ToolkitTest, UserClicksReachTheSameEvents) {
  Button button(form, QStringLiteral("button"));
  button.setGeometry(0, 0, 1200, 400);
  ListBox list(form, QStringLiteral("list"));
  list.setGeometry(0, 600, 2000, 1500);
  list.addItem(QStringLiteral("uno"));
  list.addItem(QStringLiteral("dos"));
  int clicks = 0, selections = 0, doubles = 0;
  button.onClick = [&] { ++clicks; };
  list.onClick = [&] { ++selections; };
  list.onDblClick = [&] { ++doubles; };
  // A simulated user click and click() both raise onClick, which makes two; clicking one item and
  // double-clicking another each select, which makes two selections ending at index 0 and a single
  // double click.
  tktest::click(button);
  button.click();
  tktest::clickItem(list, 1);
  tktest::doubleClickItem(list, 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.listIndex(), 0);
  EXPECT_EQ(selections, 2);
  EXPECT_EQ(doubles, 1);
}
