#include "toolkit/recovery_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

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
}  // namespace

RecoveryFile::RecoveryFile(const QString& program, const QString& folder)
    : program_(program), folder_(folder.isEmpty() ? defaultFolder() : folder) {
  QDir().mkpath(folder_);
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
  timer_.setSingleShot(true);
  timer_.setInterval(writeDelayMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { write(); });
}

RecoveryFile::~RecoveryFile() = default;

void RecoveryFile::changed() {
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
  QFile::remove(path_);
}

bool RecoveryFile::exists() const { return QFileInfo::exists(path_); }

void RecoveryFile::write() {
  const QJsonObject work = snapshot ? snapshot() : QJsonObject();
  if (work.isEmpty()) return remove();
  const QJsonObject whole{{QStringLiteral("program"), program_},
                          {QStringLiteral("lastChange"), lastChange_.toString(Qt::ISODateWithMs)},
                          {QStringLiteral("work"), work}};
  const QByteArray bytes = QJsonDocument(whole).toJson(QJsonDocument::Compact);
  // The copy is replaced whole or not at all: a kill while writing leaves the last one.
  QSaveFile file(path_);
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()) file.commit();
}

std::vector<RecoveryFile::Orphan> RecoveryFile::claimOrphans() const {
  std::vector<Orphan> orphans;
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
    if (file.size() <= MaxBytes && file.open(QIODevice::ReadOnly)) {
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
