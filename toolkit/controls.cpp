#include "toolkit/controls.h"

#include "toolkit/widgets_p.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <climits>

namespace tk {

// ---------------------------------------------------------------- Label

Label::Label(Container& parent, const QString& name) : Control(parent, name, new QLabel) {
  auto* label = static_cast<QLabel*>(widget());
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  static_cast<QLabel*>(widget())->setText(caption);
  updateAccessibleName();
}

void Label::setAlignment(Alignment alignment) {
  Qt::Alignment a = Qt::AlignTop;
  switch (alignment) {
    case Alignment::Left: a |= Qt::AlignLeft; break;
    case Alignment::Center: a |= Qt::AlignHCenter; break;
    case Alignment::Right: a |= Qt::AlignRight; break;
  }
  static_cast<QLabel*>(widget())->setAlignment(a);
}

void Label::setBorder(bool single) {
  auto* label = static_cast<QLabel*>(widget());
  label->setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  label->setLineWidth(1);
}

QString Label::accessibleText() const { return caption_; }

// ---------------------------------------------------------------- Button

Button::Button(Container& parent, const QString& name) : Control(parent, name, new QPushButton) {
  auto* button = static_cast<QPushButton*>(widget());
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (onClick) onClick();
  });
}

QString Button::caption() const { return static_cast<QPushButton*>(widget())->text(); }

void Button::setCaption(const QString& caption) {
  static_cast<QPushButton*>(widget())->setText(caption);
  updateAccessibleName();
}

void Button::click() {
  if (onClick) onClick();
}

QString Button::accessibleText() const { return caption(); }

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Container& parent, const QString& name) : Control(parent, name, new QCheckBox) {
  auto* box = static_cast<QCheckBox*>(widget());
  QObject::connect(box, &QCheckBox::toggled, box, [this] {
    if (onClick) onClick();
  });
}

QString CheckBox::caption() const { return static_cast<QCheckBox*>(widget())->text(); }

void CheckBox::setCaption(const QString& caption) {
  static_cast<QCheckBox*>(widget())->setText(caption);
  widget()->setAccessibleName(caption);
}

int CheckBox::value() const { return static_cast<QCheckBox*>(widget())->isChecked() ? 1 : 0; }

void CheckBox::setValue(int value) { static_cast<QCheckBox*>(widget())->setChecked(value != 0); }

// ---------------------------------------------------------------- Shape

namespace {
class ShapeWidget : public QWidget {
 public:
  QColor fill = Qt::transparent;
  QColor border = Qt::black;
  int borderWidth = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), fill);
    if (borderWidth > 0) {
      const int w = borderWidth;
      p.fillRect(0, 0, width(), w, border);
      p.fillRect(0, height() - w, width(), w, border);
      p.fillRect(0, 0, w, height(), border);
      p.fillRect(width() - w, 0, w, height(), border);
    }
  }
};
}  // namespace

Shape::Shape(Container& parent, const QString& name) : Control(parent, name, new ShapeWidget) {
  widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const QColor& color) {
  static_cast<ShapeWidget*>(widget())->fill = color;
  widget()->update();
}

void Shape::setBorder(const QColor& color, int widthPixels) {
  auto* w = static_cast<ShapeWidget*>(widget());
  w->border = color;
  w->borderWidth = widthPixels;
  w->update();
}

// ---------------------------------------------------------------- TextBox

class TextBoxFilter : public QObject {
 public:
  explicit TextBoxFilter(TextBox* box) : QObject(box->widget()), box_(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      if (box_->onDblClick) {
        box_->onDblClick();
        return true;
      }
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    int code = 0;
    if (enter)
      code = (key->modifiers() & Qt::ControlModifier) ? 10 : 13;
    else if (key->key() == Qt::Key_Backspace)
      code = 8;
    else if (key->key() == Qt::Key_Escape)
      code = 27;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint())
      code = key->text().at(0).unicode();
    if (code == 0) return false;
    const int typed = code;
    if (box_->onKeyPress) box_->onKeyPress(code);
    if (code == 0) return true;
    if (box_->kind_ == TextBox::MultiLine && enter && !box_->readOnly()) {
      // One plain line break, whatever modifier came with Enter.
      static_cast<QPlainTextEdit*>(box_->widget())->insertPlainText(QStringLiteral("\n"));
      return true;
    }
    if (code != typed) {
      const QString replacement(QChar(static_cast<char16_t>(code)));
      if (box_->kind_ == TextBox::MultiLine)
        static_cast<QPlainTextEdit*>(box_->widget())->insertPlainText(replacement);
      else
        static_cast<QLineEdit*>(box_->widget())->insert(replacement);
      return true;
    }
    return false;
  }

 private:
  TextBox* box_;
};

namespace {
QWidget* makeTextWidget(TextBox::Kind kind) {
  if (kind == TextBox::SingleLine) return new QLineEdit;
  auto* edit = new QPlainTextEdit;
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setTabChangesFocus(true);
  return edit;
}

qsizetype longestWord(const QString& text) {
  qsizetype longest = 0, run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

QString toWidgetText(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
}  // namespace

TextBox::TextBox(Container& parent, const QString& name, Kind kind)
    : Control(parent, name, makeTextWidget(kind)), kind_(kind) {
  auto* filter = new TextBoxFilter(this);
  widget()->installEventFilter(filter);
  if (kind == SingleLine) {
    auto* edit = static_cast<QLineEdit*>(widget());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
      if (onChange) onChange();
    });
  } else {
    auto* edit = static_cast<QPlainTextEdit*>(widget());
    edit->viewport()->installEventFilter(filter);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
      if (onChange) onChange();
    });
  }
}

QString TextBox::text() const {
  if (kind_ == SingleLine) return static_cast<QLineEdit*>(widget())->text();
  QString text = static_cast<QPlainTextEdit*>(widget())->toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}

void TextBox::setText(const QString& text) {
  if (kind_ == SingleLine) {
    static_cast<QLineEdit*>(widget())->setText(text);
    return;
  }
  auto* edit = static_cast<QPlainTextEdit*>(widget());
  const QString wanted = toWidgetText(text);
  if (edit->toPlainText() == wanted) return;
  // Qt wraps a long run without spaces in time that grows with the square of its
  // length (a line of a megabyte: most of a minute); such a text wraps anywhere.
  edit->setWordWrapMode(longestWord(wanted) > 4096 ? QTextOption::WrapAnywhere
                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
  // A text set by the program is read from its beginning.
  edit->setPlainText(wanted);
  edit->moveCursor(QTextCursor::Start);
}

bool TextBox::readOnly() const {
  if (kind_ == SingleLine) return static_cast<QLineEdit*>(widget())->isReadOnly();
  return static_cast<QPlainTextEdit*>(widget())->isReadOnly();
}

void TextBox::setReadOnly(bool readOnly) {
  if (kind_ == SingleLine)
    static_cast<QLineEdit*>(widget())->setReadOnly(readOnly);
  else
    static_cast<QPlainTextEdit*>(widget())->setReadOnly(readOnly);
}

void TextBox::setSelection(int start, int length) {
  if (kind_ == SingleLine) {
    static_cast<QLineEdit*>(widget())->setSelection(start, length);
    return;
  }
  auto* edit = static_cast<QPlainTextEdit*>(widget());
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
}

int TextBox::cursorPosition() const {
  if (kind_ == SingleLine) return static_cast<QLineEdit*>(widget())->cursorPosition();
  return static_cast<QPlainTextEdit*>(widget())->textCursor().position();
}

// ---------------------------------------------------------------- ListBox

void ChoiceList::focusInEvent(QFocusEvent* event) {
  const QPersistentModelIndex chosen = currentIndex();
  {
    const QSignalBlocker blocker(this);
    QListWidget::focusInEvent(event);
  }
  if (currentIndex() != chosen) {
    const QSignalBlocker blocker(this);
    selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::NoUpdate);
  }
}

class ListBoxFilter : public QObject {
 public:
  explicit ListBoxFilter(ListBox* list) : QObject(list->widget()), list_(list) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && list_->onGotFocus) list_->onGotFocus();
    return false;
  }

 private:
  ListBox* list_;
};

namespace {
const QCollator& listCollator() {
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

QListWidget* listWidget(const ListBox& box) { return static_cast<QListWidget*>(box.widget()); }
}  // namespace

ListBox::ListBox(Container& parent, const QString& name, Order order)
    : Control(parent, name, new ChoiceList), order_(order) {
  auto* list = listWidget(*this);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->installEventFilter(new ListBoxFilter(this));
  QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
    if (row == index_) return;
    index_ = row;
    if (onClick) onClick();
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this] {
    if (onDblClick) onDblClick();
  });
}

void ListBox::silently(const std::function<void()>& change) {
  auto* list = listWidget(*this);
  const QSignalBlocker blocker(list);
  change();
  list->setCurrentRow(index_);
  if (index_ < 0) list->clearSelection();
}

void ListBox::addItem(const QString& text) {
  silently([&] {
    auto* list = listWidget(*this);
    int row = list->count();
    if (order_ == Sorted) {
      const QCollator& collator = listCollator();
      int lo = 0, hi = list->count();
      while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (collator.compare(text, list->item(mid)->text()) < 0)
          hi = mid;
        else
          lo = mid + 1;
      }
      row = lo;
    }
    list->insertItem(row, text);
    if (index_ >= row) ++index_;
  });
}

void ListBox::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  silently([&] {
    delete listWidget(*this)->takeItem(index);
    if (index == index_)
      index_ = -1;
    else if (index < index_)
      --index_;
  });
}

void ListBox::clear() {
  silently([&] {
    listWidget(*this)->clear();
    index_ = -1;
  });
}

QString ListBox::list(int index) const {
  const QListWidgetItem* item = index >= 0 ? listWidget(*this)->item(index) : nullptr;
  return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
  if (QListWidgetItem* item = index >= 0 ? listWidget(*this)->item(index) : nullptr) item->setText(text);
}

int ListBox::listCount() const { return listWidget(*this)->count(); }

int ListBox::listIndex() const { return index_; }

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= listCount() || index == index_) return;
  auto* list = listWidget(*this);
  list->setCurrentRow(index);
  if (index < 0) list->clearSelection();
}

// ---------------------------------------------------------------- Image

class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(Image* owner) : owner_(owner) {}

  // Set once the Image is whole: the widget is resized while the Image's base is
  // still being built, before its picture and sizing exist.
  bool ready_ = false;

  // A picture without transparency that covers the whole control hides what lies
  // beneath it, so Qt need not paint the viewport's background there first.
  void updateOpacity() {
    const QImage& picture = owner_->picture_;
    setAttribute(Qt::WA_OpaquePaintEvent, owner_->sizing_ == Image::NaturalSize && !picture.isNull() &&
                                              !picture.hasAlphaChannel() && picture.rect().contains(rect()));
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (ready_) updateOpacity();
  }

  void paintEvent(QPaintEvent* event) override {
    const QImage& picture = owner_->picture_;
    if (picture.isNull()) return;
    QPainter p(this);
    if (owner_->sizing_ == Image::Stretch) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(rect(), picture);
    } else {
      const QRect area = event->rect() & picture.rect();
      if (!area.isEmpty()) p.drawImage(area.topLeft(), picture, area);
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (owner_->dragAutomatic_ && event->button() == Qt::LeftButton) {
      startDrag(event->position().toPoint());
      return;
    }
    if (!owner_->onMouseDown) return;
    int button = 0;
    switch (event->button()) {
      case Qt::LeftButton: button = LeftButton; break;
      case Qt::RightButton: button = RightButton; break;
      case Qt::MiddleButton: button = MiddleButton; break;
      default: return;
    }
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF pos = event->position();
    owner_->onMouseDown(button, shift, static_cast<float>(pos.x() * TwipsPerPixel),
                        static_cast<float>(pos.y() * TwipsPerPixel));
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!outline_) return;
    const QPoint delta = event->position().toPoint() - pressPos_;
    outline_->move(mapTo(window(), QPoint(0, 0)) + delta);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!outline_) return;
    delete outline_;
    outline_ = nullptr;
    drop(event->globalPosition().toPoint());
  }

  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (owner_->onDblClick) owner_->onDblClick();
  }

  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

 private:
  // The dragged control stays in place; a dotted outline follows the pointer.
  void startDrag(const QPoint& pos) {
    pressPos_ = pos;
    outline_ = new DragOutline(window());
    outline_->setGeometry(QRect(mapTo(window(), QPoint(0, 0)), size()));
    outline_->show();
    outline_->raise();
  }

  void drop(const QPoint& globalPos) {
    QWidget* top = window();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* hit = top->childAt(top->mapFromGlobal(globalPos));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* target = dynamic_cast<Image*>(Control::of(hit));
    if (!target || !target->onDragDrop || !target->widget()->isVisible()) return;
    const QPoint local = target->widget()->mapFromGlobal(globalPos);
    target->onDragDrop(*owner_, static_cast<float>(local.x() * TwipsPerPixel),
                       static_cast<float>(local.y() * TwipsPerPixel));
  }

  class DragOutline : public QWidget {
   public:
    using QWidget::QWidget;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  };

  Image* owner_;
  QWidget* outline_ = nullptr;
  QPoint pressPos_;
};

Image::Image(Container& parent, const QString& name, Sizing sizing)
    : Control(parent, name, new ImageWidget(this)), sizing_(sizing) {
  static_cast<ImageWidget*>(widget())->ready_ = true;
}

namespace {
// Memory the system can give without swapping, in bytes.
qint64 availableMemory() {
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (meminfo.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
      if (!line.startsWith("MemAvailable:")) continue;
      const QList<QByteArray> fields = line.simplified().split(' ');
      if (fields.size() >= 2) return fields[1].toLongLong() * 1024;
    }
  }
  return qint64(2) << 30;
}
}  // namespace

QImage readPicture(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(false);
  // Qt refuses pictures over 128 MB by default; scanned wall maps are larger. The
  // limit follows the picture's own size, up to half of the free memory.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return {};
  const qint64 bytes = qint64(size.width()) * size.height() * 4;
  if (bytes > availableMemory() / 2) return {};
  QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(bytes / (1 << 20) + 16, INT_MAX)));
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

bool Image::loadPicture(const QString& path) {
  const QImage image = readPicture(path);
  if (image.isNull()) return false;
  setPicture(image);
  return true;
}

void Image::setPicture(const QImage& picture) {
  // Painting is fastest from the raster engine's own formats.
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied ||
      picture.isNull())
    picture_ = picture;
  else if (picture.hasAlphaChannel())
    picture_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  else
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
  fitToPicture();
  static_cast<ImageWidget*>(widget())->updateOpacity();
  widget()->update();
}

void Image::setPicture(const Image& source) {
  picture_ = source.picture_;
  fitToPicture();
  static_cast<ImageWidget*>(widget())->updateOpacity();
  widget()->update();
}

void Image::clearPicture() {
  picture_ = QImage();
  static_cast<ImageWidget*>(widget())->updateOpacity();
  widget()->update();
}

void Image::setDragAutomatic(bool automatic) { dragAutomatic_ = automatic; }

void Image::fitToPicture() {
  if (sizing_ == NaturalSize && !picture_.isNull())
    setGeometry(left(), top(), picture_.width() * TwipsPerPixel, picture_.height() * TwipsPerPixel);
}

// ---------------------------------------------------------------- PictureBox

namespace {
class PictureBoxWidget : public QFrame {
 public:
  explicit PictureBoxWidget(PictureBox* owner) : owner_(owner) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(2);
  }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!owner_->onWheel) return;
    QPoint delta = event->angleDelta();
    const bool horizontal = (event->modifiers() & Qt::ShiftModifier) || (delta.x() != 0 && delta.y() == 0);
    const int amount = horizontal ? (delta.x() != 0 ? delta.x() : delta.y()) : delta.y();
    pending_ += amount;
    const int steps = pending_ / 120;
    pending_ -= steps * 120;
    if (steps != 0) owner_->onWheel(-steps, horizontal);
    event->accept();
  }

 private:
  PictureBox* owner_;
  int pending_ = 0;
};
}  // namespace

PictureBox::PictureBox(Container& parent, const QString& name)
    : Control(parent, name, new PictureBoxWidget(this)) {
  content_ = new QWidget(widget());
  content_->setObjectName(name + QStringLiteral(".content"));
  content_->show();
}

void PictureBox::geometryChanged() {
  content_->setGeometry(static_cast<QFrame*>(widget())->contentsRect());
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Container& parent, const QString& name) : Control(parent, name, new QFrame) {
  static_cast<QFrame*>(widget())->setFrameStyle(QFrame::Box | QFrame::Sunken);
}

QWidget* Frame::contentWidget() const { return widget(); }

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Container& parent, const QString& name, Orientation orientation)
    : Control(parent, name, new QScrollBar(orientation == Horizontal ? Qt::Horizontal : Qt::Vertical)) {
  auto* bar = static_cast<QScrollBar*>(widget());
  bar->setRange(0, 100);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] {
    if (onChange) onChange();
  });
}

int ScrollBar::min() const { return static_cast<QScrollBar*>(widget())->minimum(); }
int ScrollBar::max() const { return static_cast<QScrollBar*>(widget())->maximum(); }
void ScrollBar::setRange(int min, int max) { static_cast<QScrollBar*>(widget())->setRange(min, max); }
int ScrollBar::value() const { return static_cast<QScrollBar*>(widget())->value(); }
void ScrollBar::setValue(int value) { static_cast<QScrollBar*>(widget())->setValue(value); }

int ScrollBar::smallStep() const { return static_cast<QScrollBar*>(widget())->singleStep(); }

void ScrollBar::setSteps(int small, int large) {
  auto* bar = static_cast<QScrollBar*>(widget());
  bar->setSingleStep(small);
  bar->setPageStep(large);
}

// ---------------------------------------------------------------- Timer

Timer::Timer(int intervalMs) : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(intervalMs);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
    if (onTimer) onTimer();
  });
}

Timer::~Timer() = default;

void Timer::setInterval(int intervalMs) { timer_->setInterval(intervalMs); }

void Timer::setEnabled(bool enabled) {
  if (enabled)
    timer_->start();
  else
    timer_->stop();
}

bool Timer::enabled() const { return timer_->isActive(); }

}  // namespace tk
