#include "toolkit/start_up.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tk {

namespace {
const QString DesktopOption = QStringLiteral("--escritorio");
const QString FolderName = QStringLiteral("Brisoll");
// Shared by both programs: whichever the user starts first makes the folder.
const QString SamplesCopiedKey = QStringLiteral("carpetaPersonal/muestrasCopiadas");

QSettings sharedSettings() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Brisoll")); }
}  // namespace

std::optional<StartRequest> readStartRequest(const QStringList& arguments, QString& whyNot) {
  StartRequest request;
  bool optionsEnded = false;
  for (const QString& argument : arguments) {
    if (!optionsEnded && argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && argument == DesktopOption) {
      request.fromDesktop = true;
    } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
      whyNot = QStringLiteral("opción desconocida: %1").arg(argument);
      return std::nullopt;
    } else if (!request.file.isEmpty()) {
      whyNot = QStringLiteral("sólo se puede abrir un archivo: %1").arg(argument);
      return std::nullopt;
    } else {
      const QFileInfo info(argument);
      if (!info.isFile()) {
        whyNot = QStringLiteral("no se encuentra el archivo %1").arg(argument);
        return std::nullopt;
      }
      request.file = QDir::toNativeSeparators(info.absoluteFilePath());
    }
  }
  return request;
}

bool copyMissing(const QString& from, const QString& to, QString& whyNot) {
  if (!QDir().mkpath(to)) {
    whyNot = QStringLiteral("no se puede crear %1").arg(to);
    return false;
  }
  const QFileInfoList entries =
      QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    const QString target = QDir(to).filePath(entry.fileName());
    if (entry.isDir() && !entry.isSymLink()) {
      if (!copyMissing(entry.absoluteFilePath(), target, whyNot)) return false;
    } else if (entry.isFile() && !QFileInfo::exists(target)) {
      if (!QFile::copy(entry.absoluteFilePath(), target)) {
        whyNot = QStringLiteral("no se puede copiar %1 en %2").arg(entry.absoluteFilePath(), to);
        return false;
      }
      // The installed copy is read-only; the user's copy is the user's to change.
      QFile(target).setPermissions(QFile::permissions(target) | QFile::WriteOwner);
    }
  }
  return true;
}

std::optional<QString> prepareUserFolder(const QString& installedSamples, QString& whyNot) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) {
    whyNot = QStringLiteral("el escritorio no indica una carpeta de documentos");
    return std::nullopt;
  }
  const QString folder = QDir(documents).filePath(FolderName);
  const bool isNew = !QFileInfo(folder).isDir();
  if (!QDir().mkpath(folder)) {
    whyNot = QStringLiteral("no se puede crear %1").arg(folder);
    return std::nullopt;
  }
  QSettings settings = sharedSettings();
  if (isNew || !settings.value(SamplesCopiedKey).toBool()) {
    QString copyFailed;
    if (QFileInfo(installedSamples).isDir() && copyMissing(installedSamples, folder, copyFailed))
      settings.setValue(SamplesCopiedKey, true);
    else if (!copyFailed.isEmpty())
      // The folder is still the user's to work in, only without the samples.
      qWarning().noquote() << QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(), copyFailed);
  }
  return QDir::toNativeSeparators(folder);
}

QString installedSamplesFolder() {
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(BRISOLL_SAMPLES_FROM_BIN)));
}

std::optional<StartRequest> prepareStart() {
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  QString whyNot;
  const std::optional<StartRequest> request = readStartRequest(QCoreApplication::arguments().mid(1), whyNot);
  if (!request) {
    qCritical().noquote() << QStringLiteral("%1: %2").arg(program, whyNot);
    return std::nullopt;
  }
  if (request->fromDesktop) {
    const std::optional<QString> folder = prepareUserFolder(installedSamplesFolder(), whyNot);
    if (!folder || !QDir::setCurrent(*folder))
      qWarning().noquote() << QStringLiteral("%1: %2; se trabaja en %3")
                                  .arg(program, folder ? QStringLiteral("no se puede entrar en %1").arg(*folder) : whyNot,
                                       QDir::toNativeSeparators(QDir::currentPath()));
  }
  return request;
}

}  // namespace tk
