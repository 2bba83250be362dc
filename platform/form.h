#pragma once
// Form is a top-level window of the program: a fixed-size tool-window frame (with or without
// its close button) or no frame, placed by outer geometry in screen pixels. Closing the main
// form ends the program; closing any other form only hides it. Pointer moves over the bare
// client area (and over disabled labels, frames and speed buttons) arrive as mouseMoved.

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>

namespace platform {

enum class Frame {
  ToolWindow,           // small title bar without buttons, fixed size
  ToolWindowWithClose,  // the same with the close button
  None,                 // no frame and no title bar
};

class Form : public QWidget {
  Q_OBJECT
 public:
  // clientSize and position as designed; position is the outer top-left on the screen.
  Form(Frame frame, const QString& caption, QSize clientSize, QPoint position, bool isMain);

  // Outer geometry, frame included, in screen pixels.
  int left() const;
  int top() const;
  int outerWidth() const;
  int outerHeight() const;
  void setLeft(int left);
  void setTop(int top);
  // Changes the client width so the outer width becomes `width`. Asked before the window
  // manager has framed the window, the width is kept once the frame is known.
  void setOuterWidth(int width);

  // Shows the form, or raises it when it is already shown.
  void showOrRaise();

  bool isMain() const { return isMain_; }

 signals:
  // Client coordinates; outside the client area while a press on the bare area holds the
  // pointer.
  void mouseMoved(int x, int y);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void keepOuterWidth();

  bool isMain_;
  std::optional<int> askedOuterWidth_;  // the outer width the program set last
};

}  // namespace platform
