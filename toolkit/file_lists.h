// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The drive, folder and file lists of a picture browser. A "drive" is a mounted
// volume, named by its mount point and label; a path's drive is its volume's root.

#include "toolkit/control.h"

#include <QStringList>
#include <functional>

class QComboBox;
class QIcon;
class QListWidget;

namespace tk {

class ChoiceList;

// The style's icons of an open or a closed folder and of a drive, as the lists show
// them, read without loading an image plugin.
QIcon folderIcon(bool open);
QIcon driveIcon();

struct Volume {
  QString root;   // mount point, the volume's "drive"
  QString label;  // may be empty
  QString display() const;
};

// The mounted volumes a user may browse, "/" first.
QList<Volume> mountedVolumes();
// The root of the volume that holds the path.
QString volumeRoot(const QString& path);
// A volume that is gone or cannot be read is not ready.
bool volumeReady(const QString& root);
// Absolute, cleaned, native form of a folder path, as the lists show it.
QString normalFolder(const QString& path);

class DriveList : public Control {
 public:
  DriveList(Container& parent, const QString& name);
  // The selected volume's root.
  QString driveRoot() const;
  // Selects the volume whose root or display text is given (a path selects the
  // volume that holds it); raises onChange when the selection changes.
  void setDrive(const QString& driveOrPath);
  void refresh();
  std::function<void()> onChange;

 private:
  void setIndexRaising(int index);
  QList<Volume> volumes_;
  int index_ = -1;
  QComboBox* const box_;
};

class DirList : public Control {
 public:
  DirList(Container& parent, const QString& name);
  QString path() const { return path_; }
  // False, with nothing changed, when the folder does not exist. Raises onChange
  // when the path changes.
  bool setPath(const QString& path);
  void refresh();
  std::function<void()> onChange;

 private:
  friend class DirListFilter;
  void openRow(int row);
  QString path_;
  QStringList rowPaths_;
  QListWidget* const list_;
};

class FileList : public Control {
 public:
  FileList(Container& parent, const QString& name);
  QString path() const { return path_; }
  // False, with nothing changed, when the folder does not exist.
  bool setPath(const QString& path);
  // Patterns separated by ";", matched without regard to letter case.
  void setPattern(const QString& pattern);
  QString pattern() const { return pattern_; }
  // The bare name of the selected file, or "".
  QString fileName() const;
  int listCount() const;
  QString list(int index) const;
  int listIndex() const;
  void setListIndex(int index);
  void refresh();
  // The user chose a file, by mouse or keyboard.
  std::function<void()> onClick;

 private:
  void listIfStale() const;
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
  bool changedByUser_ = false;
  // Made, or given a pattern, and not read since: the folder is read when first shown
  // or asked about, as its owner usually sets the pattern and folder straight away.
  bool stale_ = true;
  ChoiceList* const list_;
};

}  // namespace tk
