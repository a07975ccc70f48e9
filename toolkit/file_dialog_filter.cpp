// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/file_dialog_filter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace tk {

namespace {

const QString NoExtension = QStringLiteral("*.");

// The patterns of a filter as the dialog shows it: "Label (*.def *.DEF *.)".
QStringList patternsOf(const QString& filter) {
  const QRegularExpressionMatch inside = QRegularExpression(QStringLiteral("\\(([^)]*)\\)\\s*$")).match(filter);
  return inside.hasMatch() ? inside.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{};
}

// Under a filter with "*.", the file system model lists every file and this proxy
// keeps those the filter's other patterns match and those with no extension.
class NamesWithoutExtension : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void follow(QFileDialog& dialog, const QString& filter) {
    const QStringList patterns = patternsOf(filter);
    others_ = patterns;
    others_.removeAll(NoExtension);
    active_ = patterns.contains(NoExtension);
    // The dialog has just given the model the filter's own patterns.
    if (auto* files = dialog.findChild<QFileSystemModel*>(); files != nullptr && active_)
      files->setNameFilters({QStringLiteral("*")});
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (!active_) return true;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr) return true;
    const QModelIndex entry = files->index(row, 0, parent);
    if (files->isDir(entry)) return true;
    const QString name = files->fileName(entry);
    return !name.contains(QLatin1Char('.')) || QDir::match(others_, name);
  }

 private:
  QStringList others_;
  bool active_ = false;
};

}  // namespace

void listNamesWithoutExtension(QFileDialog& dialog) {
  auto* proxy = new NamesWithoutExtension(&dialog);
  dialog.setProxyModel(proxy);
  QObject::connect(&dialog, &QFileDialog::filterSelected, proxy,
                   [proxy, &dialog](const QString& filter) { proxy->follow(dialog, filter); });
  proxy->follow(dialog, dialog.selectedNameFilter());
}

}  // namespace tk
