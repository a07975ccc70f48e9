// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/part_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>

namespace tk {

namespace {
QString& chosenFolder() {
  static QString folder;
  return folder;
}
}  // namespace

QString partFolder() {
  if (!chosenFolder().isEmpty()) return chosenFolder();
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(BRISOLL_PARTS_FROM_BIN)));
}

void setPartFolder(const QString& folder) { chosenFolder() = folder; }

QFunctionPointer partFunction(const QString& part, const char* function) {
  // Loaded once and kept for the process: what a part made may outlive any caller.
  // Never destroyed, so that the libraries stay reachable, and loaded, to the end.
  static auto* const loaded = new QHash<QString, QLibrary*>;
  QLibrary*& library = (*loaded)[part];
  if (!library) {
    // An absolute path: a part is never searched for along the loader's path.
    library = new QLibrary(QDir(partFolder()).filePath(QStringLiteral("lib%1.so").arg(part)));
    if (!library->load()) {
      qWarning("%s", qPrintable(library->errorString()));
      // Looked for again at the next use: the program may be on screen before its
      // parts are built. QLibrary remembers a failure, so a new one then.
      delete library;
      library = nullptr;
      return nullptr;
    }
  }
  return library->resolve(function);
}

}  // namespace tk
