// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

#include "toolkit/table_grid.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTableWidget>
#include <QTest>

using namespace tk;

namespace {

// There are two pupils (Ana, Luis) by two countries (Francia, Italia). Each cell holds a symbol,
// two colours and the sentence a screen reader speaks, which the test reads back as cell.spoken.
QList<QList<GridCell>> cells() {
  return {{{QStringLiteral("✗"), Qt::red, Qt::black, QStringLiteral("Ana, Francia: fallo, pulsó Bélgica")},
           {QStringLiteral("✓"), Qt::green, Qt::black, QStringLiteral("Ana, Italia: acierto")}},
          {{QStringLiteral("–"), Qt::gray, Qt::black, QStringLiteral("Luis, Francia: no preguntado")},
           {QStringLiteral("✓"), Qt::green, Qt::black, QStringLiteral("Luis, Italia: acierto")}}};
}

}  // namespace

// A screen reader reads the sentence, not the symbol; the arrow keys move the cell
// and say so, and a new table keeps the cell the user was on.
TEST_F(ToolkitTest, GridCellsAreReadAsSentencesAndWalkedByTheArrows) {
  Grid grid(form, QStringLiteral("grid"));
  grid.setGeometry(0, 0, 6000, 4000);
  grid.setCaption(QStringLiteral("Alumnos y puntos"));
  int changes = 0;
  // This counts every change of the current cell, so the arrow steps below can be counted.
  grid.onCurrentChanged = [&] { ++changes; };
  grid.setTable({QStringLiteral("Francia\n50 %"), QStringLiteral("Italia\n0 %")},
                {QStringLiteral("Ana"), QStringLiteral("Luis")}, cells());
  grid.setCurrentCell(0, 0);
  // The grid's widget must be a QTableWidget, because accessibility is queried from that table.
  auto* table = qobject_cast<QTableWidget*>(grid.widget());
  ASSERT_NE(table, nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Alumnos y puntos"));
  QAccessibleTableInterface* tableInterface = accessible->tableInterface();
  ASSERT_NE(tableInterface, nullptr);
  QAccessibleInterface* cell = tableInterface->cellAt(0, 0);
  ASSERT_NE(cell, nullptr);
  // The accessible name is the sentence, not the "✗" shown in the cell.
  EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Ana, Francia: fallo, pulsó Bélgica"));

  grid.setFocus();
  const int before = changes;
  QTest::keyClick(table, Qt::Key_Right);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 1);
  // Right then Down moves from (0,0) to (1,1), firing onCurrentChanged once per step.
  EXPECT_EQ(changes, before + 2);

  // Only the row captions change order. The current cell stays at row 1, column 1 by position, and
  // cell(1,1) takes its text from the new table's second row.
  grid.setTable({QStringLiteral("Francia\n50 %"), QStringLiteral("Italia\n0 %")},
                {QStringLiteral("Luis"), QStringLiteral("Ana")}, cells());
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 1);
  EXPECT_EQ(grid.cell(1, 1).spoken, QStringLiteral("Luis, Italia: acierto"));
  // The column caption keeps its line break between the country and the percentage.
  EXPECT_EQ(grid.columnCaption(0), QStringLiteral("Francia\n50 %"));
}
