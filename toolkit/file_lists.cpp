#include "toolkit/file_lists.h"

#include "toolkit/widgets_p.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>

namespace tk {

// ---------------------------------------------------------------- volumes

QString Volume::display() const {
  return label.isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, label);
}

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
                                     QStringLiteral("/sys"), QStringLiteral("/usr"), QStringLiteral("/var"),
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

namespace {
QComboBox* combo(const DriveList& list) { return static_cast<QComboBox*>(list.widget()); }
}  // namespace

DriveList::DriveList(Container& parent, const QString& name) : Control(parent, name, new QComboBox) {
  refresh();
  QObject::connect(combo(*this), &QComboBox::activated, combo(*this), [this](int index) { setIndexRaising(index); });
}

void DriveList::refresh() {
  const QString current = driveRoot();
  volumes_ = mountedVolumes();
  QComboBox* box = combo(*this);
  const QSignalBlocker blocker(box);
  box->clear();
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
  for (const Volume& v : volumes_) box->addItem(icon, v.display());
  index_ = 0;
  for (int i = 0; i < volumes_.size(); ++i)
    if (volumes_[i].root == current) index_ = i;
  box->setCurrentIndex(index_);
}

QString DriveList::drive() const { return index_ >= 0 && index_ < volumes_.size() ? volumes_[index_].display() : QString(); }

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
  QComboBox* box = combo(*this);
  {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
  }
  if (index == index_) return;
  index_ = index;
  if (onChange) onChange();
}

// ---------------------------------------------------------------- DirList

class DirListFilter : public QObject {
 public:
  explicit DirListFilter(DirList* list) : QObject(list->widget()), list_(list) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    list_->openRow(static_cast<QListWidget*>(list_->widget())->currentRow());
    return true;
  }

 private:
  DirList* list_;
};

namespace {
QListWidget* listOf(const Control& control) { return static_cast<QListWidget*>(control.widget()); }
}  // namespace

DirList::DirList(Container& parent, const QString& name) : Control(parent, name, new QListWidget) {
  QListWidget* list = listOf(*this);
  list->setUniformItemSizes(true);
  list->installEventFilter(new DirListFilter(this));
  // As in the classic folder list, a folder opens on a double-click.
  QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                   [this](QListWidgetItem* item) { openRow(listOf(*this)->row(item)); });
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
  QListWidget* list = listOf(*this);
  const QSignalBlocker blocker(list);
  list->clear();
  rowPaths_.clear();
  QStyle* style = QApplication::style();
  const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);

  QStringList chain;
  for (QDir dir(path_);; ) {
    chain.prepend(dir.absolutePath());
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  int depth = 0;
  for (const QString& folder : chain) {
    const QString label = folder == QLatin1String("/") ? folder : QFileInfo(folder).fileName();
    auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + label, list);
    item->setToolTip(QDir::toNativeSeparators(folder));
    rowPaths_ << folder;
    ++depth;
  }
  const int current = list->count() - 1;
  const QFileInfoList subfolders = QDir(path_).entryInfoList(
      QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  for (const QFileInfo& info : subfolders) {
    new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + info.fileName(), list);
    rowPaths_ << info.absoluteFilePath();
  }
  list->setCurrentRow(current);
  list->scrollToItem(list->item(current));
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
}  // namespace

FileList::FileList(Container& parent, const QString& name) : Control(parent, name, new ChoiceList) {
  QListWidget* list = listOf(*this);
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // A click on the file already chosen chooses it again.
  list->viewport()->installEventFilter(new PressWatcher(list, &changedByUser_));
  QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
    changedByUser_ = true;
    if (row >= 0 && onClick) onClick();
  });
  QObject::connect(list, &QListWidget::itemPressed, list, [this] {
    if (!changedByUser_ && onClick) onClick();
    changedByUser_ = false;
  });
  path_ = normalFolder(QDir::currentPath());
  refresh();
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
  refresh();
}

QString FileList::fileName() const {
  const QListWidgetItem* item = listOf(*this)->currentItem();
  return item ? item->text() : QString();
}

int FileList::listCount() const { return listOf(*this)->count(); }

QString FileList::list(int index) const {
  const QListWidgetItem* item = index >= 0 ? listOf(*this)->item(index) : nullptr;
  return item ? item->text() : QString();
}

int FileList::listIndex() const { return listOf(*this)->currentRow(); }

void FileList::setListIndex(int index) {
  QListWidget* list = listOf(*this);
  const QSignalBlocker blocker(list);
  list->setCurrentRow(index);
}

void FileList::refresh() {
  QListWidget* list = listOf(*this);
  const QSignalBlocker blocker(list);
  list->clear();
  QDir dir(path_);
  dir.setNameFilters(pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts));
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  list->addItems(dir.entryList());
  changedByUser_ = false;
}

}  // namespace tk
