// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A copy of the user's unsaved work, kept in the user's data folder while the
// program runs, so that a crash, a kill or a logout loses nothing. Each running
// copy of a program has its own file and holds a lock beside it; a file whose lock
// no live process holds was left by one that died, and is offered at the next start.

#include <QDateTime>
#include <QJsonObject>
#include <QLockFile>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace tk {

class RecoveryFile {
 public:
  // `program` begins every file name, so that two programs sharing a folder never
  // read each other's copies. An empty folder is the user's data folder.
  explicit RecoveryFile(const QString& program, const QString& folder = {});
  ~RecoveryFile();
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;

  // What would be saved now; an empty object when nothing is unsaved.
  std::function<QJsonObject()> snapshot;

  // The work changed: the copy is written within `writeDelayMs`, once for a burst
  // of changes.
  void changed();
  // Writes a pending copy at once (the program is about to end).
  void writeNow();
  // The work was saved or knowingly given up: the copy goes at once.
  void remove();

  QString path() const { return path_; }
  QString folder() const { return folder_; }
  // False when a symbolic link stands at the folder: no copy is read or written
  // through it this session, and `unusableReason()` says why.
  bool usable() const { return usable_; }
  QString unusableReason() const;
  bool exists() const;
  QDateTime lastChange() const { return lastChange_; }
  static constexpr int writeDelayMs = 1500;

  // A copy left by a process that no longer runs, locked for this process until
  // discarded, set aside or taken over.
  struct Orphan {
    QString path;
    std::shared_ptr<QLockFile> lock;
    // False when the file cannot be read as a copy of this program's work.
    bool readable = false;
    QDateTime lastChange;
    QJsonObject work;
  };
  // The copies no live copy of the program holds, newest change first.
  std::vector<Orphan> claimOrphans() const;
  static void discard(Orphan& orphan);
  // Renamed beside itself, never deleted: a damaged copy may still hold work
  // someone can read by hand. Returns the new name.
  static QString setAside(Orphan& orphan);

 private:
  void write();

  QString program_;
  QString folder_;
  bool usable_ = true;
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
  QDateTime lastChange_;
};

}  // namespace tk
