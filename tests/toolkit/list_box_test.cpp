// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

using namespace tk;

// The counter is reset after setListIndex, so only the removals and clear are counted.
TEST_F(ToolkitTest, ListRemovalKeepsOrDropsTheSelectionSilently) {
  ListBox list(form, QStringLiteral("list"));
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  for (const char* name : {"a", "b", "c", "d"}) list.addItem(QString::fromLatin1(name));
  list.setListIndex(2);
  clicks = 0;
  // Removing row 0 moves "c" from index 2 to 1, and the selection follows it.
  list.removeItem(0);
  EXPECT_EQ(list.listIndex(), 1) << "the same item stays selected";
  EXPECT_EQ(list.list(1), "c");
  list.removeItem(1);
  EXPECT_EQ(list.listIndex(), -1) << "removing the selected item selects nothing";
  list.clear();
  EXPECT_EQ(clicks, 0);
  // Any index outside the list, negative or past the end, reads as an empty string rather than
  // failing.
  EXPECT_EQ(list.list(0), "") << "past the end reads as empty";
  EXPECT_EQ(list.list(-1), "");
}

// Each insertion before the selected item shifts the index: "d" goes from 1 to 2, then to 3.
TEST_F(ToolkitTest, InsertingAtARowKeepsTheSelectionOnItsItemSilently) {
  ListBox list(form, QStringLiteral("list"));
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  for (const char* name : {"b", "d"}) list.addItem(QString::fromLatin1(name));
  list.setListIndex(1);
  clicks = 0;
  list.insertItem(0, QStringLiteral("a"));
  list.insertItem(2, QStringLiteral("c"));
  list.insertItem(4, QStringLiteral("e"));
  // An index past the end, such as 99, appends, just like index 4 at the current end.
  list.insertItem(99, QStringLiteral("f"));
  QStringList order;
  for (int i = 0; i < list.listCount(); ++i) order << list.list(i);
  EXPECT_EQ(order, QStringList({"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(list.listIndex(), 3) << "\"d\" stays selected";
  EXPECT_EQ(clicks, 0);
}

TEST_F(ToolkitTest, SortedListOrdersAsASpanishReaderIgnoringCase) {
  ListBox list(form, QStringLiteral("list"), ListBox::Sorted);
  // The expected order puts accented Á with the a's, ñ after n, and compares upper and lower case
  // as equal.
  for (const char* name : {"zeta", "alpha", "Oso", "ñu", "nube", "Álamo", "Zar"}) list.addItem(QString::fromUtf8(name));
  QStringList order;
  for (int i = 0; i < list.listCount(); ++i) order << list.list(i);
  EXPECT_EQ(order, QStringList({"Álamo", "alpha", "nube", "ñu", "Oso", "Zar", "zeta"}));
}

TEST_F(ToolkitTest, SettingAllItemsAtOnceOrdersThemAsAddingOneByOne) {
  // Equal names in different case keep the order they came in.
  const QStringList names{"zeta", "Oso", "ñu", "OSO", "nube", "Álamo", "oso", "Zar", "alpha"};
  for (const ListBox::Order order : {ListBox::Sorted, ListBox::Unsorted}) {
    SCOPED_TRACE(order == ListBox::Sorted ? "sorted" : "unsorted");
    ListBox oneByOne(form, QStringLiteral("oneByOne"), order);
    for (const QString& name : names) oneByOne.addItem(name);
    ListBox atOnce(form, QStringLiteral("atOnce"), order);
    int clicks = 0;
    atOnce.onClick = [&] { ++clicks; };
    atOnce.addItem(QStringLiteral("replaced"));
    atOnce.setListIndex(0);
    clicks = 0;
    // setItems drops the earlier "replaced" item and its selection, leaving index -1, without any
    // click.
    atOnce.setItems(names);
    QStringList expected, got;
    for (int i = 0; i < oneByOne.listCount(); ++i) expected << oneByOne.list(i);
    for (int i = 0; i < atOnce.listCount(); ++i) got << atOnce.list(i);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(atOnce.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(ToolkitTest, AnItemRetypedInPlaceIsHandedOverAndEscapeKeepsIt) {
  ListBox list(form, QStringLiteral("list"));
  list.setGeometry(0, 0, 3000, 3000);
  list.addItem(QStringLiteral("Ebro"));
  list.addItem(QStringLiteral("Tajo"));
  QList<std::pair<int, QString>> edits;
  list.onItemEdited = [&](int index, const QString& text) { edits.append({index, text}); };
  auto retype = [&](int row, const QString& text, Qt::Key key) {
    list.editItem(row);
    QLineEdit* editor = nullptr;
    // The last visible line editor among the list's children is taken as the one editItem opened.
    for (auto* e : list.widget()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert(text);
    QTest::keyClick(editor, key);
    QCoreApplication::processEvents();
    // Flushing deferred deletions before the next round keeps editors closed in earlier rounds out
    // of the next search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  retype(1, QStringLiteral("Duero"), Qt::Key_Return);
  EXPECT_EQ(edits, (QList<std::pair<int, QString>>{{1, QStringLiteral("Duero")}}));
  EXPECT_EQ(list.list(1), QStringLiteral("Duero"));
  retype(0, QStringLiteral("Miño"), Qt::Key_Escape);
  EXPECT_EQ(list.list(0), QStringLiteral("Ebro"));
  // Typing the text already there counts as no edit, so nothing is handed over.
  retype(0, QStringLiteral("Ebro"), Qt::Key_Return);
  EXPECT_EQ(edits.size(), 1) << "neither Escape nor the same text is an edit";
  // Only the program opens an editor: a double-click on an item still does not.
  tktest::doubleClickItem(list, 0);
  for (auto* e : list.widget()->findChildren<QLineEdit*>()) EXPECT_FALSE(e->isVisible());
}
