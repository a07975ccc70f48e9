// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/services.h"
#include "toolkit/widgets_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <vector>

namespace tk {

// Holds the window behind a Form. It passes close, activation, resize and file drops on to the
// owner's callbacks, and keeps work queued until the first paint. It also stores the twips size
// last set, which width(), height() and relayoutForms read back.
class FormWidget : public QWidget {
 public:
  // Only URLs naming local files are kept, with the platform's separators. An empty result, for no
  // data or only remote URLs, is how event() tells that a drag carries nothing it takes.
  static QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
      if (url.isLocalFile()) files << QDir::toNativeSeparators(url.toLocalFile());
    return files;
  }

  explicit FormWidget(Form* owner) : owner_(owner) {
    // Timers rather than queued calls: the work runs on a later turn of the event
    // loop, after the paint has reached the screen, in the order it was asked for.
    runSoon_.setSingleShot(true);
    runSoon_.setInterval(0);
    connect(&runSoon_, &QTimer::timeout, this, [this] { runWaiting(); });
    // A window never painted (started minimised) must still get its work done.
    neverPainted_.setSingleShot(true);
    // The fallback fires two seconds after the first queued work if no paint has come by then, and
    // runWaiting treats the window as painted.
    neverPainted_.setInterval(2000);
    connect(&neverPainted_, &QTimer::timeout, this, [this] { runWaiting(); });
  }
  Form* owner() const { return owner_; }
  // The client size last given to setClientSize, 0 until then. It is kept unrounded so that
  // relayoutForms can apply it again exactly.
  double widthTwips = 0;
  double heightTwips = 0;
  // Set by acceptDroppedFiles. While it is empty, event() leaves drag and drop events to QWidget.
  std::function<void(const QStringList&)> dropped;

  // Work waiting for the window's first paint, run after it in order.
  void afterFirstPaint(std::function<void()> work) {
    // Work is queued even once painted, so it always runs from a timer and never inside this call.
    waiting_.push_back(std::move(work));
    // Before the first paint the fallback is started only once, so later work does not push it
    // back.
    if (painted_)
      runSoon_.start();
    else if (!neverPainted_.isActive())
      neverPainted_.start();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // With no handler the window always closes. A handler that returns false keeps it open by
    // ignoring the event.
    if (owner_->onCloseRequest && !owner_->onCloseRequest()) {
      event->ignore();
      return;
    }
    event->accept();
  }

  bool event(QEvent* event) override {
    // Enter and move events are consumed either way. They are accepted only when local files are
    // carried, so only those get a drop cursor.
    if (dropped && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
      auto* drag = static_cast<QDropEvent*>(event);
      if (!localFiles(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
      return true;
    }
    if (dropped && event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = localFiles(drop->mimeData());
      // A drop without local files is swallowed and the handler is not called.
      if (files.isEmpty()) return true;
      drop->acceptProposedAction();
      // After the drop has ended: the handler may show a message box of its own.
#ifndef __clang_analyzer__
      // The analyzer takes the call queued with Qt for a leak; Qt deletes it once run.
      QTimer::singleShot(0, this, [this, files] {
        if (dropped) dropped(files);
      });
#endif
      return true;
    }
    // A paint before runWaiting has run (re)starts the zero timer. After that, painted_ keeps
    // later paints from doing so.
    if (event->type() == QEvent::Paint && !painted_) runSoon_.start();
    if (event->type() == QEvent::WindowActivate && owner_->onActivate) owner_->onActivate();
    if (event->type() == QEvent::WindowDeactivate && owner_->onDeactivate) owner_->onDeactivate();
    // Events forwarded to callbacks still get QWidget's own handling.
    return QWidget::event(event);
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (owner_->onResize) owner_->onResize();
  }

 private:
  // The queue is moved out before it runs. Work that queues more work lands in a fresh queue, and
  // runSoon_ runs it since painted_ is now set.
  void runWaiting() {
    painted_ = true;
    neverPainted_.stop();
    const auto waiting = std::move(waiting_);
    // A moved-from vector is valid but unspecified, and clear makes sure it is empty.
    waiting_.clear();
    for (const auto& work : waiting) work();
  }

  Form* owner_;
  bool painted_ = false;
  std::vector<std::function<void()>> waiting_;
  QTimer runSoon_;
  QTimer neverPainted_;
};

Form::Form(const QString& name) : widget_(new FormWidget(this)) {
  widget_->setObjectName(name);
  widget_->setFont(qtFont(Font{}));
  // With this off, a form is not counted when Qt decides whether closing the last window quits the
  // program.
  widget_->setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() { delete widget_; }

QWidget* Form::contentWidget() const { return widget_; }

QWidget* Form::widget() const { return widget_; }

void Form::afterFirstPaint(std::function<void()> work) { widget_->afterFirstPaint(std::move(work)); }

void Form::acceptDroppedFiles(std::function<void(const QStringList& paths)> handler) {
  widget_->dropped = std::move(handler);
  // Drops are taken exactly while a handler is set, and passing an empty function turns them off.
  widget_->setAcceptDrops(static_cast<bool>(widget_->dropped));
}

QString Form::name() const { return widget_->objectName(); }

QString Form::caption() const { return widget_->windowTitle(); }

void Form::setCaption(const QString& caption) {
  widget_->setWindowTitle(caption);
  widget_->setAccessibleName(caption);
}

void Form::setBorder(Border border, bool minButton, bool maxButton) {
  // CustomizeWindowHint limits the frame to the hints added below, so each border picks its own
  // title, menu and buttons.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  switch (border) {
    case NoBorder:
      flags |= Qt::FramelessWindowHint;
      break;
    case FixedDialog:
      flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case FixedSingle:
    case Sizable:
      flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      break;
  }
  // A borderless window gets no minimise or maximise buttons, whatever is asked.
  if (minButton && border != NoBorder) flags |= Qt::WindowMinimizeButtonHint;
  if (maxButton && border != NoBorder) flags |= Qt::WindowMaximizeButtonHint;
  widget_->setWindowFlags(flags);
  if (border == Sizable) {
    widget_->setMinimumSize(0, 0);
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    // A fixed border pins the current pixel size. setClientSize keeps later sizes fixed by reading
    // tkFixed.
    widget_->setFixedSize(widget_->size());
  }
  widget_->setProperty("tkFixed", border != Sizable);
}

void Form::setBackColor(const QColor& color) {
  QPalette p = widget_->palette();
  p.setColor(QPalette::Window, color);
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
}

void Form::setIcon(const QStringList& resources) {
  QIcon icon;
  // Read in the format their names give: QIcon::addFile probes every image plugin
  // installed with each file, which loads them all while the first window opens.
  // A reader also loads them all to look for a missing file under other suffixes.
  for (const QString& resource : resources) {
    if (!QFileInfo::exists(resource)) continue;
    QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A file that fails to decode adds nothing, and with none decoded the window gets an empty
    // icon.
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  widget_->setWindowIcon(icon);
}

void Form::setClientSize(double widthTwips, double heightTwips) {
  widget_->widthTwips = widthTwips;
  widget_->heightTwips = heightTwips;
  const QSize size(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  if (widget_->property("tkFixed").toBool())
    widget_->setFixedSize(size);
  else
    widget_->resize(size);
}

double Form::clientWidth() const { return pixelsToTwips(widget_->width()); }
double Form::clientHeight() const { return pixelsToTwips(widget_->height()); }

double Form::left() const { return pixelsToTwips(widget_->pos().x()); }
double Form::top() const { return pixelsToTwips(widget_->pos().y()); }

// The size last given, so that layouts computed from it come out exact.
double Form::width() const {
  // The stored client width is returned once set. The frame's pixel width is used only before any
  // client size is given.
  return widget_->widthTwips > 0 ? widget_->widthTwips : pixelsToTwips(widget_->frameGeometry().width());
}
double Form::height() const {
  return widget_->heightTwips > 0 ? widget_->heightTwips : pixelsToTwips(widget_->frameGeometry().height());
}

void Form::move(double leftTwips, double topTwips) { widget_->move(twipsToPixels(leftTwips), twipsToPixels(topTwips)); }

void Form::resize(double widthTwips, double heightTwips) { setClientSize(widthTwips, heightTwips); }

void Form::fitInto(const QRectF& area) {
  const QRect frame = widget_->frameGeometry();
  const QRect client = widget_->geometry();
  // The frame thickness is the frame size minus the client size as things stand. Before the window
  // system has framed the window they may be equal, and the client then takes the whole area.
  setClientSize(area.width() - pixelsToTwips(frame.width() - client.width()),
                area.height() - pixelsToTwips(frame.height() - client.height()));
  // A window's position is its frame's.
  widget_->move(twipsToPixels(area.left()), twipsToPixels(area.top()));
}

bool Form::liesWithin(const QRectF& area) const {
  // QRectF's right and bottom are the far edges, so one pixel comes off to get QRect's inclusive
  // corner.
  const QRect pixels(QPoint(twipsToPixels(area.left()), twipsToPixels(area.top())),
                     QPoint(twipsToPixels(area.right()) - 1, twipsToPixels(area.bottom()) - 1));
  return pixels.contains(widget_->frameGeometry());
}

void Form::centre() {
  const QSizeF screen = services().screenSizeTwips();
  const QSize frame = widget_->frameGeometry().size();
  const int x = (twipsToPixels(screen.width()) - frame.width()) / 2;
  const int y = (twipsToPixels(screen.height()) - frame.height()) / 2;
  // Clamped at 0, so a window larger than the screen keeps its top-left corner on screen.
  widget_->move(std::max(0, x), std::max(0, y));
}

void Form::setTabOrder(std::initializer_list<const Control*> controls) {
  const Control* previous = nullptr;
  for (const Control* control : controls) {
    // Each control is chained after the one before it, so a list of fewer than two changes
    // nothing.
    if (previous) QWidget::setTabOrder(previous->widget(), control->widget());
    previous = control;
  }
}

Control* Form::focusedControl() const {
  QWidget* focus = widget_->focusWidget();
  // focusWidget is the last child that had focus, even while the window is inactive.
  return focus ? Control::of(focus) : nullptr;
}

bool Form::visible() const { return widget_->isVisible(); }

void Form::show() {
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void Form::hide() { widget_->hide(); }

void Form::activate() {
  // A message box over the program keeps the focus it needs.
  if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != widget_) return;
  widget_->raise();
  widget_->activateWindow();
}

void Form::setModal(bool modal) { widget_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal); }

bool Form::minimizedOrMaximized() const {
  // A full-screen window counts as maximised here.
  return widget_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

void Form::showNormal() { widget_->showNormal(); }

void relayoutForms() {
  // Finds the forms among all of the application's widgets. It gives each the current default font
  // and applies its stored twips size again, so pixel sizes follow the new conversion.
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* form = dynamic_cast<FormWidget*>(widget);
    if (form == nullptr) continue;
    form->setFont(qtFont(Font{}));
    // A form never given a client size keeps its pixel size.
    if (form->widthTwips > 0 && form->heightTwips > 0)
      form->owner()->setClientSize(form->widthTwips, form->heightTwips);
  }
}

}  // namespace tk
