// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/file_lists.h"

#include "toolkit/widgets_p.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>

namespace tk {

// ---------------------------------------------------------------- icons

namespace {
// The style's own folder and drive icon. Without a desktop icon theme the style reads
// its PNG files without naming their format, which loads every image plugin installed
// to probe them, at start-up; read here as the PNG they are, they load none.
QIcon styleIcon(QStyle::StandardPixmap which, const QString& themeName, const QString& file) {
  if (QGuiApplication::desktopSettingsAware() && QIcon::hasThemeIcon(themeName))
    return QApplication::style()->standardIcon(which);
  QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-16.png").arg(file), "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  return image.isNull() ? QApplication::style()->standardIcon(which) : QIcon(QPixmap::fromImage(image));
}
}  // namespace

// Read once for the process, not at each folder shown: never destroyed, as a pixmap
// must not outlive the application object.
QIcon folderIcon(bool open) {
  static const QIcon* const opened =
      new QIcon(styleIcon(QStyle::SP_DirOpenIcon, QStringLiteral("folder-open"), QStringLiteral("diropen")));
  static const QIcon* const closed =
      new QIcon(styleIcon(QStyle::SP_DirClosedIcon, QStringLiteral("folder"), QStringLiteral("dirclosed")));
  return open ? *opened : *closed;
}

QIcon driveIcon() {
  static const QIcon* const drive =
      new QIcon(styleIcon(QStyle::SP_DriveHDIcon, QStringLiteral("drive-harddisk"), QStringLiteral("harddrive")));
  return *drive;
}

// ---------------------------------------------------------------- volumes

QString Volume::display() const { return label.isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, label); }

namespace {
bool userVolume(const QStorageInfo& info) {
  const QString root = info.rootPath();
  if (root == QLatin1String("/")) return true;
  if (!QFileInfo(root).isDir()) return false;
  static const QStringList removable = {QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                                        QStringLiteral("/run/media/")};
  for (const QString& prefix : removable)
    if (root.startsWith(prefix)) return true;
  static const QStringList system = {QStringLiteral("/boot"), QStringLiteral("/dev"), QStringLiteral("/etc"),
                                     QStringLiteral("/proc"), QStringLiteral("/run"), QStringLiteral("/snap"),
                                     QStringLiteral("/sys"),  QStringLiteral("/usr"), QStringLiteral("/var"),
                                     QStringLiteral("/tmp")};
  for (const QString& prefix : system)
    if (root == prefix || root.startsWith(prefix + QLatin1Char('/'))) return false;
  return info.device().startsWith("/dev/");
}
}  // namespace

QList<Volume> mountedVolumes() {
  QList<Volume> volumes{{QStringLiteral("/"), QString()}};
  QStringList seen{QStringLiteral("/")};
  QList<QStorageInfo> infos = QStorageInfo::mountedVolumes();
  std::sort(infos.begin(), infos.end(),
            [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
  for (const QStorageInfo& info : infos) {
    if (!info.isValid() || seen.contains(info.rootPath()) || !userVolume(info)) continue;
    seen << info.rootPath();
    volumes.append({info.rootPath(), info.name()});
  }
  return volumes;
}

QString volumeRoot(const QString& path) {
  const QString root = QStorageInfo(path).rootPath();
  return root.isEmpty() ? QStringLiteral("/") : root;
}

bool volumeReady(const QString& root) {
  const QStorageInfo info(root);
  return info.isValid() && info.isReady() && QFileInfo(root).isDir() && QFileInfo(root).isReadable();
}

QString normalFolder(const QString& path) {
  return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

// ---------------------------------------------------------------- DriveList

DriveList::DriveList(Container& parent, const QString& name) : box_(adopt(parent, name, new QComboBox)) {
  refresh();
  QObject::connect(box_, &QComboBox::activated, box_, [this](int index) { setIndexRaising(index); });
}

void DriveList::refresh() {
  const QString current = driveRoot();
  volumes_ = mountedVolumes();
  const QSignalBlocker blocker(box_);
  box_->clear();
  const QIcon icon = driveIcon();
  for (const Volume& v : volumes_) box_->addItem(icon, v.display());
  index_ = 0;
  for (int i = 0; i < volumes_.size(); ++i)
    if (volumes_[i].root == current) index_ = i;
  box_->setCurrentIndex(index_);
}

QString DriveList::driveRoot() const {
  return index_ >= 0 && index_ < volumes_.size() ? volumes_[index_].root : QString();
}

void DriveList::setDrive(const QString& driveOrPath) {
  int found = -1;
  for (int i = 0; i < volumes_.size(); ++i)
    if (volumes_[i].root == driveOrPath || volumes_[i].display() == driveOrPath) found = i;
  if (found < 0) {
    const QString root = volumeRoot(driveOrPath);
    for (int i = 0; i < volumes_.size(); ++i)
      if (volumes_[i].root == root) found = i;
  }
  if (found < 0) {
    // A volume mounted since the list was made.
    refresh();
    const QString root = volumeRoot(driveOrPath);
    for (int i = 0; i < volumes_.size(); ++i)
      if (volumes_[i].root == root) found = i;
  }
  if (found >= 0) setIndexRaising(found);
}

void DriveList::setIndexRaising(int index) {
  {
    const QSignalBlocker blocker(box_);
    box_->setCurrentIndex(index);
  }
  if (index == index_) return;
  index_ = index;
  if (onChange) onChange();
}

// ---------------------------------------------------------------- DirList

class DirListFilter : public QObject {
 public:
  explicit DirListFilter(DirList* dirs) : QObject(dirs->list_), dirs_(dirs) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    dirs_->openRow(dirs_->list_->currentRow());
    return true;
  }

 private:
  DirList* dirs_;
};

DirList::DirList(Container& parent, const QString& name) : list_(adopt(parent, name, new QListWidget)) {
  list_->setUniformItemSizes(true);
  list_->installEventFilter(new DirListFilter(this));
  // As in the classic folder list, a folder opens on a double-click.
  QObject::connect(list_, &QListWidget::itemDoubleClicked, list_,
                   [this](QListWidgetItem* item) { openRow(list_->row(item)); });
  path_ = normalFolder(QDir::currentPath());
  refresh();
}

void DirList::openRow(int row) {
  if (row >= 0 && row < rowPaths_.size()) setPath(rowPaths_[row]);
}

bool DirList::setPath(const QString& path) {
  const QString folder = normalFolder(path);
  if (!QFileInfo(folder).isDir()) return false;
  if (folder == path_) return true;
  path_ = folder;
  refresh();
  if (onChange) onChange();
  return true;
}

void DirList::refresh() {
  const QSignalBlocker blocker(list_);
  list_->clear();
  rowPaths_.clear();
  const QIcon open = folderIcon(true);
  const QIcon closed = folderIcon(false);

  QStringList chain;
  for (QDir dir(path_);;) {
    chain.prepend(dir.absolutePath());
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  int depth = 0;
  for (const QString& folder : chain) {
    const QString label = folder == QLatin1String("/") ? folder : QFileInfo(folder).fileName();
    auto* item = new QListWidgetItem(open, QString(qsizetype{depth} * 2, QLatin1Char(' ')) + label, list_);
    item->setToolTip(QDir::toNativeSeparators(folder));
    rowPaths_ << folder;
    ++depth;
  }
  const int current = list_->count() - 1;
  const QFileInfoList subfolders =
      QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  for (const QFileInfo& info : subfolders) {
    new QListWidgetItem(closed, QString(qsizetype{depth} * 2, QLatin1Char(' ')) + info.fileName(), list_);
    rowPaths_ << info.absoluteFilePath();
  }
  list_->setCurrentRow(current);
  list_->scrollToItem(list_->item(current));
}

// ---------------------------------------------------------------- FileList

namespace {
class PressWatcher : public QObject {
 public:
  PressWatcher(QObject* parent, bool* changed) : QObject(parent), changed_(changed) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) *changed_ = false;
    return false;
  }

 private:
  bool* changed_;
};

class ShowWatcher : public QObject {
 public:
  ShowWatcher(QObject* parent, std::function<void()> shown) : QObject(parent), shown_(std::move(shown)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) shown_();
    return false;
  }

 private:
  std::function<void()> shown_;
};
}  // namespace

FileList::FileList(Container& parent, const QString& name) : list_(adopt(parent, name, new ChoiceList)) {
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // A click on the file already chosen chooses it again.
  list_->viewport()->installEventFilter(new PressWatcher(list_, &changedByUser_));
  QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
    changedByUser_ = true;
    if (row >= 0 && onClick) onClick();
  });
  QObject::connect(list_, &QListWidget::itemPressed, list_, [this] {
    if (!changedByUser_ && onClick) onClick();
    changedByUser_ = false;
  });
  list_->installEventFilter(new ShowWatcher(list_, [this] { listIfStale(); }));
  path_ = normalFolder(QDir::currentPath());
}

void FileList::listIfStale() const {
  if (stale_) const_cast<FileList*>(this)->refresh();
}

bool FileList::setPath(const QString& path) {
  const QString folder = normalFolder(path);
  if (!QFileInfo(folder).isDir()) return false;
  path_ = folder;
  refresh();
  return true;
}

void FileList::setPattern(const QString& pattern) {
  pattern_ = pattern;
  stale_ = true;
  if (list_->isVisible()) refresh();
}

QString FileList::fileName() const {
  listIfStale();
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->text() : QString();
}

int FileList::listCount() const {
  listIfStale();
  return list_->count();
}

QString FileList::list(int index) const {
  listIfStale();
  const QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
  return item ? item->text() : QString();
}

int FileList::listIndex() const {
  listIfStale();
  return list_->currentRow();
}

void FileList::setListIndex(int index) {
  listIfStale();
  const QSignalBlocker blocker(list_);
  list_->setCurrentRow(index);
}

void FileList::refresh() {
  const QSignalBlocker blocker(list_);
  list_->clear();
  QDir dir(path_);
  dir.setNameFilters(pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts));
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  list_->addItems(dir.entryList());
  changedByUser_ = false;
  stale_ = false;
}

}  // namespace tk
