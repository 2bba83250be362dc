#include "platform/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>

namespace platform {

namespace {

Qt::WindowFlags flagsFor(Frame frame, bool isMain) {
  // The main form is an ordinary window so that it keeps its task-bar entry.
  Qt::WindowFlags flags = isMain ? Qt::Window : Qt::Tool;
  switch (frame) {
    case Frame::ToolWindow:
      return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case Frame::ToolWindowWithClose:
      return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Frame::None:
      return flags | Qt::FramelessWindowHint;
  }
  return flags;
}

}  // namespace

Form::Form(Frame frame, const QString& caption, QSize clientSize, QPoint position, bool isMain)
    : QWidget(nullptr, flagsFor(frame, isMain)), isMain_(isMain) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  move(position);  // a window's pos() is that of its frame
  setMouseTracking(true);
}

int Form::left() const {
  return frameGeometry().x();
}
int Form::top() const {
  return frameGeometry().y();
}
int Form::outerWidth() const {
  return frameGeometry().width();
}
int Form::outerHeight() const {
  return frameGeometry().height();
}

void Form::setLeft(int left) {
  move(left, top());
}
void Form::setTop(int top) {
  move(left(), top);
}

void Form::setOuterWidth(int width) {
  askedOuterWidth_ = width;
  keepOuterWidth();
}

void Form::keepOuterWidth() {
  if (!askedOuterWidth_) return;
  const int frameWidth = frameGeometry().width() - width();
  setFixedWidth(std::max(0, *askedOuterWidth_ - frameWidth));
}

void Form::showOrRaise() {
  show();
  raise();
  // A frameless pop-up only informs; it must not take the keyboard from the window in use.
  if (!(windowFlags() & Qt::FramelessWindowHint)) activateWindow();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mouseMoved(at.x(), at.y());
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager frames a window only after it is first shown, and Qt learns the frame
  // with the move that follows; the outer width asked for before then is made good here.
  keepOuterWidth();
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (isMain_) QCoreApplication::quit();
}

}  // namespace platform
