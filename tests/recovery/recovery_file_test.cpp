// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery files themselves: whose copy is whose, and what is never overwritten.

#include "toolkit/recovery_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The one-key object every test stores as work; a claimed orphan must compare equal to it after
// its trip through the file.
QJsonObject someWork() { return {{QStringLiteral("x"), 1}}; }

// Both programs write into one folder, so this shows that claiming is sorted out by program name
// and by whether a lock stands beside the copy.
TEST(RecoveryFile, AProgramClaimsOnlyItsOwnCopiesLeftByTheDead) {
  QTemporaryDir folder;
  tk::RecoveryFile live(QStringLiteral("brisoll"), folder.path());
  live.snapshot = someWork;
  live.changed();
  // changed() followed by writeNow() puts the copy on disk at once instead of after the write
  // delay.
  live.writeNow();
  ASSERT_TRUE(live.exists());
  tk::RecoveryFile other(QStringLiteral("zuvovidodara"), folder.path());
  other.snapshot = someWork;
  other.changed();
  other.writeNow();

  // A second running copy of each program finds nothing to take.
  EXPECT_TRUE(tk::RecoveryFile(QStringLiteral("brisoll"), folder.path()).claimOrphans().empty());
  // Each live RecoveryFile still holds the lock beside its copy, so a new instance under either
  // name finds nothing orphaned, not even the other program's copy.
  EXPECT_TRUE(tk::RecoveryFile(QStringLiteral("zuvovidodara"), folder.path()).claimOrphans().empty());

  // A copy with no lock beside it belongs to nobody alive.
  QFile::copy(live.path(), folder.filePath(QStringLiteral("brisoll-7-7.json")));
  // The duplicate under a new name has no lock, so exactly one orphan comes back, holding the same
  // work and the same lastChange down to the millisecond.
  const auto orphans = tk::RecoveryFile(QStringLiteral("brisoll"), folder.path()).claimOrphans();
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_TRUE(orphans[0].readable);
  EXPECT_EQ(orphans[0].work, someWork());
  EXPECT_EQ(orphans[0].lastChange.toString(Qt::ISODateWithMs), live.lastChange().toString(Qt::ISODateWithMs));
}

// An empty snapshot means there is nothing to keep, so writeNow() leaves no copy at all.
TEST(RecoveryFile, NothingToKeepMeansNoFileAndSetAsideNeverOverwrites) {
  QTemporaryDir folder;
  tk::RecoveryFile file(QStringLiteral("brisoll"), folder.path());
  file.snapshot = [] { return QJsonObject(); };
  file.changed();
  file.writeNow();
  EXPECT_FALSE(file.exists());

  QStringList setAside;
  // Each round writes bytes that are not a copy under the same name, claims them as unreadable and
  // sets them aside; the second round must get a new name, not replace the first, and each kept
  // file must still hold its own bytes.
  for (int i = 0; i < 2; ++i) {
    QFile damaged(folder.filePath(QStringLiteral("brisoll-7-7.json")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray::number(i));
    damaged.close();
    auto orphans = file.claimOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_FALSE(orphans[0].readable);
    setAside << tk::RecoveryFile::setAside(orphans[0]);
  }
  EXPECT_NE(setAside[0], setAside[1]);
  for (int i = 0; i < 2; ++i) {
    QFile kept(setAside[i]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray::number(i));
  }
}

TEST(RecoveryFile, TheNewestCopyComesFirst) {
  QTemporaryDir folder;
  // Written out of date order, with names that sort differently again, so the newest-first order
  // can only come from each copy's lastChange.
  for (const char* time : {"2026-01-02T10:00:00.000", "2026-03-04T10:00:00.000", "2026-02-03T10:00:00.000"}) {
    QFile file(folder.filePath(QStringLiteral("brisoll-%1.json").arg(QString::fromLatin1(time).left(10))));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("{\"program\":\"brisoll\",\"lastChange\":\"") + time + "\",\"work\":{\"x\":1}}");
  }
  const auto orphans = tk::RecoveryFile(QStringLiteral("brisoll"), folder.path()).claimOrphans();
  ASSERT_EQ(orphans.size(), 3u);
  EXPECT_EQ(orphans[0].lastChange.date(), QDate(2026, 3, 4));
  EXPECT_EQ(orphans[1].lastChange.date(), QDate(2026, 2, 3));
  EXPECT_EQ(orphans[2].lastChange.date(), QDate(2026, 1, 2));
}

TEST(RecoveryFile, TheCopyIsTheOwnersAloneAndNeverWrittenThroughALinkPlantedAtItsName) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(QStringLiteral("passwd"));
  QFile outside(target);
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.write("root:x:0:0\n");
  outside.close();
  tk::RecoveryFile file(QStringLiteral("brisoll"), folder.path());
  // A link already sits at the copy's own path before the first write.
  ASSERT_TRUE(QFile::link(target, file.path()));
  file.snapshot = someWork;
  file.changed();
  file.writeNow();
  ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
  // writeNow() replaced the link with a file of its own, so the file the link pointed to keeps its
  // bytes.
  EXPECT_EQ(outside.readAll(), "root:x:0:0\n");
  const QFileInfo copy(file.path());
  EXPECT_FALSE(copy.isSymLink());
  EXPECT_TRUE(copy.isFile());
  // The user bits depend on who runs the test and are masked off; what is left must be owner read
  // and write alone, with nothing for group or others.
  EXPECT_EQ(copy.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // Nothing else is left beside it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2)
      << QDir(folder.path()).entryList().join(' ').toStdString();

  // A link found at start is no copy of anyone's work: its target is never read.
  const QString planted = folder.filePath(QStringLiteral("brisoll-7-7.json"));
  // A link at a copy's name is still reported as an orphan, but only as unreadable.
  ASSERT_TRUE(QFile::link(target, planted));
  const auto orphans = tk::RecoveryFile(QStringLiteral("brisoll"), folder.path()).claimOrphans();
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_FALSE(orphans[0].readable);
}

TEST(RecoveryFile, TheLockOfAProgramKilledWithNothingUnsavedGoesAtTheNextStart) {
  QTemporaryDir folder;
  int pipeFds[2];
  // The pipe carries the lock's path from the child back to the parent.
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Ends as a kill would: nothing unlocks.
    tk::RecoveryFile killed(QStringLiteral("brisoll"), folder.path());
    const QByteArray lock = QFile::encodeName(killed.path() + QStringLiteral(".lock"));
    (void)!write(pipeFds[1], lock.constData(), size_t(lock.size()));
    // _exit skips destructors, so the lock the constructor made stays behind, as it would after a
    // kill.
    _exit(0);
  }
  close(pipeFds[1]);
  // The zeroed buffer and the byte held back from read keep the name terminated.
  char name[4096] = {};
  const ssize_t n = read(pipeFds[0], name, sizeof name - 1);
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_GT(n, 0);
  const QString lock = QFile::decodeName(name);
  ASSERT_TRUE(QFile::exists(lock));

  tk::RecoveryFile live(QStringLiteral("brisoll"), folder.path());
  // No copy comes back, yet the dead process's lock is removed along the way.
  EXPECT_TRUE(live.claimOrphans().empty());
  EXPECT_FALSE(QFile::exists(lock));
  // A live program's lock stays.
  EXPECT_TRUE(QFile::exists(live.path() + QStringLiteral(".lock")));
  // A second instance running beside the live one does not remove the live lock.
  EXPECT_TRUE(tk::RecoveryFile(QStringLiteral("brisoll"), folder.path()).claimOrphans().empty());
  EXPECT_TRUE(QFile::exists(live.path() + QStringLiteral(".lock")));
}

}  // namespace

namespace {

TEST(RecoveryFile, ALinkAtTheFolderIsNeverFollowedAndTheSessionGoesOnWithoutCopies) {
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(target));
  // The mode is set to a known value so that a later check can show it was left untouched.
  ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0755), 0);
  // Another program's copy sits there: it is never claimed through the link.
  QFile planted(target + QStringLiteral("/brisoll-7-7.json"));
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write(R"({"program":"brisoll","lastChange":"2026-01-01T00:00:00.000","work":{"x":1}})");
  planted.close();
  const QString link = folder.filePath(QStringLiteral("recuperacion"));
  ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);

  // Given a link as its folder, the file reports itself unusable, names the link in its reason,
  // claims nothing, and a write then produces no copy.
  tk::RecoveryFile file(QStringLiteral("brisoll"), link);
  EXPECT_FALSE(file.usable());
  EXPECT_TRUE(file.unusableReason().contains(link));
  EXPECT_TRUE(file.claimOrphans().empty());
  file.snapshot = someWork;
  file.changed();
  file.writeNow();
  EXPECT_FALSE(file.exists());
  // Hidden entries are listed too, so a lock or temporary file written through the link would also
  // be counted.
  EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("brisoll-7-7.json")})
      << "no copy or lock written at the link's target";
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(target).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u) << "the target's mode is left as it was";

  // A real folder works as ever.
  tk::RecoveryFile real(QStringLiteral("brisoll"), folder.filePath(QStringLiteral("propia")));
  EXPECT_TRUE(real.usable());
  EXPECT_TRUE(real.unusableReason().isEmpty());
}

}  // namespace
