// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/table_grid.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

namespace tk {

namespace {

// The longest column name drawn before it is cut short with an ellipsis.
constexpr int LongestUprightName = 170;

// Column names written upwards: fifty points fit across a screen.
class UprightHeader : public QHeaderView {
 public:
  // The header is horizontal, and its sections are clickable so that sectionClicked fires; Grid
  // connects that signal to moving the current cell.
  explicit UprightHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(true);
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    const QStringList lines = text(logicalIndex).split(QLatin1Char('\n'));
    const QFontMetrics metrics(font());
    int longest = 0;
    for (const QString& line : lines) longest = std::max(longest, metrics.horizontalAdvance(line));
    return {static_cast<int>(lines.size()) * metrics.height() + 8, std::min(longest, LongestUprightName) + 14};
  }

  // The section background is drawn by the style first, and the text is painted over it, rotated.
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    if (!rect.isValid()) return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // The current cell's column looks pressed. This stays right only because the constructor
    // repaints the header viewport whenever the current cell changes.
    if (selectionModel() && selectionModel()->currentIndex().column() == logicalIndex)
      option.state |= QStyle::State_On | QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    painter->save();
    painter->setPen(palette().color(QPalette::ButtonText));
    // After moving to the bottom-left corner and rotating by -90, x runs up the section and y runs
    // rightwards across it. So each line starts 6 px above the bottom and is elided to the
    // section's height less 10.
    painter->translate(rect.left(), rect.bottom());
    painter->rotate(-90);
    const QFontMetrics metrics(font());
    const QStringList lines = text(logicalIndex).split(QLatin1Char('\n'));
    // This is the offset of each line across the column, starting 4 px in and stepping one font
    // height per line; it matches the lines × height + 8 width given by sectionSizeFromContents.
    int x = 4;
    for (const QString& line : lines) {
      painter->drawText(QRect(6, x, rect.height() - 10, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                        metrics.elidedText(line, Qt::ElideRight, rect.height() - 10));
      x += metrics.height();
    }
    painter->restore();
  }

 private:
  // Without a model there is no name, and an empty string draws nothing.
  QString text(int logicalIndex) const {
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
  }
};

}  // namespace

// The cells are display only: there is no editing and one cell at a time is selected. Rows have a
// fixed height of the font height plus 8.
Grid::Grid(Container& parent, const QString& name) : table_(adopt(parent, name, new QTableWidget)) {
  table_->setHorizontalHeader(new UprightHeader(table_));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setWordWrap(false);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  // The header is repainted so that its highlighted column follows the new current cell, and then
  // the owner is told.
  QObject::connect(table_, &QTableWidget::currentCellChanged, table_, [this](int, int, int, int) {
    table_->horizontalHeader()->viewport()->update();
    if (onCurrentChanged) onCurrentChanged();
  });
  // Clicking a column name keeps the row. When there is no current row, currentRow gives -1 and
  // row 0 is used instead.
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, table_,
                   [this](int column) { setCurrentCell(std::max(0, currentRow()), column); });
}

void Grid::setTable(const QStringList& columns, const QStringList& rows, const QList<QList<GridCell>>& cells) {
  // The current cell is read before clear() resets it, so it can be put back after the rebuild.
  const int row = currentRow();
  const int column = currentColumn();
  {
    // While the table is emptied and refilled, currentCellChanged is blocked, so onCurrentChanged
    // is not raised halfway through. Repainting is held off until the end of the block.
    const QSignalBlocker quiet(table_);
    table_->setUpdatesEnabled(false);
    table_->clear();
    table_->setColumnCount(static_cast<int>(columns.size()));
    table_->setRowCount(static_cast<int>(rows.size()));
    table_->setHorizontalHeaderLabels(columns);
    table_->setVerticalHeaderLabels(rows);
    QFont symbolFont = table_->font();
    symbolFont.setBold(true);
    // Cells past the given rows or columns are ignored. Positions that have no cell get no item,
    // and cell() then returns an empty GridCell for them.
    for (int r = 0; r < rows.size() && r < cells.size(); ++r) {
      for (int c = 0; c < columns.size() && c < cells[r].size(); ++c) {
        const GridCell& g = cells[r][c];
        auto* item = new QTableWidgetItem(g.text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(symbolFont);
        // An invalid colour leaves the style's default brush in place.
        if (g.back.isValid()) item->setBackground(g.back);
        if (g.fore.isValid()) item->setForeground(g.fore);
        // The spoken sentence is kept under AccessibleTextRole, and cell() reads it back from
        // there.
        if (!g.spoken.isEmpty()) item->setData(Qt::AccessibleTextRole, g.spoken);
        table_->setItem(r, c, item);
      }
    }
    // The column widths come from the contents and from the header's upright sizes.
    table_->resizeColumnsToContents();
    table_->setUpdatesEnabled(true);
  }
  // The old cell is restored only when it still lies inside the new table. For example, a current
  // cell of (3, 5) in a new table with 5 columns (0 to 4) is dropped. The signal is blocked here
  // as well, so the single call below is the only notice.
  if (row >= 0 && row < rows.size() && column >= 0 && column < columns.size()) {
    const QSignalBlocker quiet(table_);
    table_->setCurrentCell(row, column);
  }
  // This is raised once for every setTable, even when the current cell stayed the same.
  if (onCurrentChanged) onCurrentChanged();
}

int Grid::rowCount() const { return table_->rowCount(); }

int Grid::columnCount() const { return table_->columnCount(); }

QString Grid::columnCaption(int column) const {
  const QTableWidgetItem* item = table_->horizontalHeaderItem(column);
  return item ? item->text() : QString();
}

QString Grid::rowCaption(int row) const {
  const QTableWidgetItem* item = table_->verticalHeaderItem(row);
  return item ? item->text() : QString();
}

GridCell Grid::cell(int row, int column) const {
  // A position that has no item reads back as a default GridCell.
  const QTableWidgetItem* item = table_->item(row, column);
  if (!item) return {};
  return {item->text(), item->background().color(), item->foreground().color(),
          item->data(Qt::AccessibleTextRole).toString()};
}

int Grid::currentRow() const { return table_->currentRow(); }

int Grid::currentColumn() const { return table_->currentColumn(); }

void Grid::setCurrentCell(int row, int column) {
  // Setting the cell that is already current does nothing. Any other cell makes the table emit
  // currentCellChanged, which reaches onCurrentChanged through the constructor's connection.
  if (row == currentRow() && column == currentColumn()) return;
  table_->setCurrentCell(row, column);
}

void Grid::setCaption(const QString& caption) {
  // accessibleText returns this caption, so it is stored before the accessible name is refreshed.
  caption_ = caption;
  updateAccessibleName();
}

QString Grid::accessibleText() const { return caption_; }

}  // namespace tk
