// SPDX-License-Identifier: GPL-3.0-or-later
// What a user at the keyboard and a screen reader meet in a window: boxes reached by
// Tab and by a click, buttons pressed by Enter, controls named by their captions.

#include "toolkit_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tk;

namespace {

QString readerText(const Control& control, QAccessible::Text what) {
  const QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control.widget());
  return reader != nullptr ? reader->text(what) : QString();
}

}  // namespace

// A box the program can fill but a user cannot reach is named, with what is wrong.
TEST_F(ToolkitTest, TypingFaultsNameEachBoxAUserCannotReachOrTypeInto) {
  struct Row {
    const char* name;
    bool tabStop;
    bool readOnly;
    QStringList faults;
  };
  const Row rows[] = {
      {"reachable", true, false, {}},
      {"left out of the Tab order",
       false,
       false,
       {QStringLiteral("combo is not reached by Tab"), QStringLiteral("combo takes no keyboard when clicked")}},
      {"read-only boxes take no typing and are not asked to", true, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form window(QStringLiteral("window"));
    window.setClientSize(6000, 3000);
    TextBox first(window, QStringLiteral("first"));
    first.setGeometry(120, 120, 2000, 315);
    ComboBox combo(window, QStringLiteral("combo"));
    combo.setGeometry(120, 600, 2000, 315);
    combo.setTabStop(row.tabStop);
    TextArea area(window, QStringLiteral("area"));
    area.setGeometry(120, 1080, 2000, 900);
    area.setReadOnly(row.readOnly);
    // A box below the client area is out of sight, as a window's waiting controls are.
    TextBox below(window, QStringLiteral("below"));
    below.setGeometry(120, 4000, 2000, 315);
    below.setTabStop(false);
    window.show();
    EXPECT_EQ(tktest::typingFaults(window), row.faults);
    EXPECT_EQ(first.text(), QString()) << "each typed key is taken away again";
  }
}

TEST_F(ToolkitTest, EnterPressesTheFocusedButtonAsSpaceDoes) {
  Button button(form, QStringLiteral("button"));
  button.setGeometry(120, 120, 1500, 375);
  int presses = 0;
  button.onClick = [&presses] { ++presses; };
  tktest::focusWindow(form);
  button.setFocus();
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int presses;
  } rows[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, 1},
      {"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier, 2},
      {"Space", Qt::Key_Space, Qt::NoModifier, 3},
      {"Ctrl+Enter is another key", Qt::Key_Return, Qt::ControlModifier, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
    EXPECT_EQ(presses, row.presses);
  }
}

// A screen reader names a control by the caption the eye reads; the tip is its
// longer description.
TEST_F(ToolkitTest, ControlsWithCaptionsAreNamedByThemAndDescribedByTheirTips) {
  OptionButton option(form, QStringLiteral("option"));
  option.setCaption(QStringLiteral("Mapa mudo"));
  option.setToolTip(QStringLiteral("Sin marcas: se pulsa en la imagen el lugar nombrado."));
  CheckBox check(form, QStringLiteral("check"));
  check.setToolTip(QStringLiteral("Ajusta la imagen a la ventana."));
  check.setCaption(QStringLiteral("Ajustar"));
  ComboBox combo(form, QStringLiteral("combo"));
  combo.setToolTip(QStringLiteral("Su nombre se guarda con cada test."));
  combo.setPlaceholderText(QStringLiteral("¿Quién practica?"));
  for (const Control* c : std::initializer_list<const Control*>{&option, &check, &combo}) {
    SCOPED_TRACE(c->name().toStdString());
    EXPECT_EQ(readerText(*c, QAccessible::Name), c == &option  ? "Mapa mudo"
                                                 : c == &check ? "Ajustar"
                                                               : "¿Quién practica?");
    EXPECT_EQ(readerText(*c, QAccessible::Description), c->toolTip());
  }
  EXPECT_EQ(tktest::namesWithoutCaption(form), QStringList());

  // A box without a caption reads as the label that names it, in any language.
  Label label(form, QStringLiteral("label"));
  label.setCaption(QStringLiteral("Tolerancia"));
  TextBox box(form, QStringLiteral("box"));
  box.setToolTip(QStringLiteral("Píxeles de la imagen a los que un clic aún cuenta como acierto."));
  box.setNamedBy(label);
  EXPECT_EQ(readerText(box, QAccessible::Name), "Tolerancia");
  EXPECT_EQ(readerText(box, QAccessible::Description), box.toolTip());
  label.setCaption(QStringLiteral("Tolerance"));
  EXPECT_EQ(readerText(box, QAccessible::Name), "Tolerance");

  // The check itself: a name set apart from the caption is found.
  option.widget()->setAccessibleName(QStringLiteral("Otra cosa"));
  EXPECT_EQ(tktest::namesWithoutCaption(form),
            QStringList{QStringLiteral("option reads \"Otra cosa\" for \"Mapa mudo\"")});
}

// The empty entry reads as what it means in the list, and choosing it empties the box.
TEST_F(ToolkitTest, AComboBoxShowsItsEmptyEntryByACaption) {
  ComboBox combo(form, QStringLiteral("combo"));
  combo.setGeometry(120, 120, 2000, 315);
  combo.setBlankEntryCaption(QStringLiteral("(todos juntos)"));
  combo.setItems({QString(), QStringLiteral("Ana")});
  combo.setText(QStringLiteral("Ana"));
  auto* box = qobject_cast<QComboBox*>(combo.widget());
  const QAbstractItemModel* entries = box->model();
  EXPECT_EQ(entries->data(entries->index(0, 0), Qt::DisplayRole).toString(), "(todos juntos)");
  EXPECT_EQ(entries->data(entries->index(1, 0), Qt::DisplayRole).toString(), "Ana");
  int changes = 0;
  combo.onChange = [&changes] { ++changes; };
  tktest::focusWindow(form);
  combo.setFocus();
  QTest::keyClick(box, Qt::Key_F4);
  ASSERT_TRUE(box->view()->isVisible());
  QTest::keyClick(box->view(), Qt::Key_Home);
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_EQ(combo.text(), QString());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo.items(), (QStringList{QString(), QStringLiteral("Ana")}));
}
