// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/print_with_dialog.h"

#include <QLocale>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

// The function has C linkage so that its symbol keeps the plain name in PrintWithDialogName and
// can be looked up by that string once the printing library is loaded.
extern "C" Q_DECL_EXPORT bool tkPrintWithDialog(const QString& title,
                                                const std::function<void(QPagedPaintDevice&)>& draw,
                                                QWidget* dialogParent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  // Letter where the locale measures in inches, A4 everywhere else.
  const bool inches = QLocale::system().measurementSystem() != QLocale::MetricSystem;
  printer.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
  // With the full page on, drawing coordinates start at the paper's corner rather than inside the
  // printer's margins.
  printer.setFullPage(true);
  QPrintDialog dialog(&printer, dialogParent);
  dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted) return false;
  draw(printer);
  // Any failure while drawing leaves the printer in its error state, and that is reported as
  // false.
  return printer.printerState() != QPrinter::Error;
}
