// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A table of short cells, rows against columns, each cell a symbol on a colour
// with the sentence a screen reader reads for it; the column names turned upright
// so that many narrow columns fit, and the arrow keys moving from cell to cell.

#include "toolkit/control.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTableWidget;

namespace tk {

struct GridCell {
  QString text;
  QColor back;
  QColor fore;
  QString spoken;  // read by a screen reader in place of the text
};

class Grid : public Control {
 public:
  Grid(Container& parent, const QString& name);

  // The whole table at once; `cells` row by row. The current cell stays where it
  // was when the table still has it.
  void setTable(const QStringList& columns, const QStringList& rows, const QList<QList<GridCell>>& cells);
  int rowCount() const;
  int columnCount() const;
  QString columnCaption(int column) const;
  QString rowCaption(int row) const;
  GridCell cell(int row, int column) const;

  int currentRow() const;
  int currentColumn() const;
  // Raises onCurrentChanged when the cell changes.
  void setCurrentCell(int row, int column);

  void setCaption(const QString& caption);

  // The cell under the keyboard changed, by the keys, the mouse or the program.
  std::function<void()> onCurrentChanged;

 protected:
  QString accessibleText() const override;

 private:
  QTableWidget* const table_;
  QString caption_;
};

}  // namespace tk
