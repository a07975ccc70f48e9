// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/recovery_file.h"

#include "toolkit/texto.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>

namespace tk {

namespace {
const QString Suffix = QStringLiteral(".json");
const QString LockSuffix = QStringLiteral(".lock");
const QString SetAsideSuffix = QStringLiteral(".apartado");
// Far above any glossary or point set: a larger file is not one of ours.
constexpr qint64 MaxBytes = qint64(64) * 1024 * 1024;

QString defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recuperacion");
}

bool isSymLink(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}
}  // namespace

RecoveryFile::RecoveryFile(const QString& program, const QString& folder)
    : program_(program), folder_(folder.isEmpty() ? defaultFolder() : folder) {
  timer_.setSingleShot(true);
  timer_.setInterval(writeDelayMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { write(); });
  // A link at the folder would have its target's mode changed and the copies and
  // locks written wherever it points.
  if (isSymLink(QDir::cleanPath(folder_))) {
    usable_ = false;
    return;
  }
  QDir().mkpath(folder_);
  // The copies hold the user's work: nobody else lists or reads them.
  if (folder.isEmpty())
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The start time keeps a name apart from that of an earlier process given the same id.
  path_ = QDir(folder_).filePath(QStringLiteral("%1-%2-%3%4")
                                     .arg(program_)
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch())
                                     .arg(Suffix));
  lock_ = std::make_unique<QLockFile>(path_ + LockSuffix);
  // Only a dead owner makes a lock stale; a live one may hold it for days.
  lock_->setStaleLockTime(0);
  lock_->tryLock(0);
}

QString RecoveryFile::unusableReason() const {
  if (usable_) return {};
  return Texto::tr(
             "La carpeta de las copias de recuperación es un enlace simbólico y no se sigue:\n%1\n"
             "En esta sesión no se guardan copias de recuperación.")
      .arg(folder_);
}

RecoveryFile::~RecoveryFile() = default;

void RecoveryFile::changed() {
  if (!usable_) return;
  lastChange_ = QDateTime::currentDateTime();
  // Not restarted by later changes: steady typing must not put the copy off.
  if (!timer_.isActive()) timer_.start();
}

void RecoveryFile::writeNow() {
  if (!timer_.isActive()) return;
  timer_.stop();
  write();
}

void RecoveryFile::remove() {
  timer_.stop();
  if (usable_) QFile::remove(path_);
}

bool RecoveryFile::exists() const { return QFileInfo::exists(path_); }

void RecoveryFile::write() {
  if (!usable_) return;
  const QJsonObject work = snapshot ? snapshot() : QJsonObject();
  if (work.isEmpty()) return remove();
  const QJsonObject whole{{QStringLiteral("program"), program_},
                          {QStringLiteral("lastChange"), lastChange_.toString(Qt::ISODateWithMs)},
                          {QStringLiteral("work"), work}};
  const QByteArray bytes = QJsonDocument(whole).toJson(QJsonDocument::Compact);
  // The copy is replaced whole or not at all: a kill while writing leaves the last
  // one. A new file, owner-only, renamed over the name: whatever stood there, a
  // link planted to some other file included, is replaced and never written through.
  QTemporaryFile file(path_ + QStringLiteral(".XXXXXX"));
  file.setAutoRemove(true);
  if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) return;
  if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path_).constData()) == 0)
    file.setAutoRemove(false);
}

std::vector<RecoveryFile::Orphan> RecoveryFile::claimOrphans() const {
  std::vector<Orphan> orphans;
  if (!usable_) return orphans;
  // A program killed with nothing unsaved leaves only its lock: gone once its
  // owner is (the lock is taken, being stale, and let go, which removes it).
  const QFileInfoList locks =
      QDir(folder_).entryInfoList({program_ + QStringLiteral("-*") + Suffix + LockSuffix}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& info : locks) {
    const QString copy = info.absoluteFilePath().chopped(LockSuffix.size());
    if (copy == QFileInfo(path_).absoluteFilePath() || QFileInfo::exists(copy)) continue;
    QLockFile lock(info.absoluteFilePath());
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) lock.unlock();
  }
  const QFileInfoList files =
      QDir(folder_).entryInfoList({program_ + QStringLiteral("-*") + Suffix}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& info : files) {
    if (info.absoluteFilePath() == QFileInfo(path_).absoluteFilePath()) continue;
    Orphan orphan;
    orphan.path = info.absoluteFilePath();
    orphan.lock = std::make_shared<QLockFile>(orphan.path + LockSuffix);
    orphan.lock->setStaleLockTime(0);
    // Held by a live copy of the program (or claimed by one starting now).
    if (!orphan.lock->tryLock(0)) continue;
    QFile file(orphan.path);
    // A link stands where only a copy of ours can be: read nothing through it.
    if (!info.isSymLink() && file.size() <= MaxBytes && file.open(QIODevice::ReadOnly)) {
      const QJsonObject whole = QJsonDocument::fromJson(file.readAll()).object();
      orphan.lastChange =
          QDateTime::fromString(whole.value(QStringLiteral("lastChange")).toString(), Qt::ISODateWithMs);
      orphan.work = whole.value(QStringLiteral("work")).toObject();
      orphan.readable = whole.value(QStringLiteral("program")).toString() == program_ && orphan.lastChange.isValid() &&
                        !orphan.work.isEmpty();
    }
    orphans.push_back(std::move(orphan));
  }
  std::sort(orphans.begin(), orphans.end(),
            [](const Orphan& a, const Orphan& b) { return a.lastChange > b.lastChange; });
  return orphans;
}

void RecoveryFile::discard(Orphan& orphan) {
  QFile::remove(orphan.path);
  orphan.lock->unlock();
}

QString RecoveryFile::setAside(Orphan& orphan) {
  QString name = orphan.path + SetAsideSuffix;
  for (int n = 2; QFileInfo::exists(name); ++n) name = orphan.path + QStringLiteral(".%1").arg(n) + SetAsideSuffix;
  if (!QFile::rename(orphan.path, name)) name.clear();
  orphan.lock->unlock();
  return name;
}

}  // namespace tk
