#pragma once
// Form is a top-level window of the program: a fixed-size tool-window frame (with or without
// its close button) or no frame, placed by outer geometry in screen pixels. Closing the main
// form ends the program; closing any other form only hides it. Pointer moves over the bare
// client area (and over disabled labels, frames and speed buttons) arrive as mouseMoved;
// while the left button, pressed there, is held, every move does, wherever the pointer is.
// A frameless form is a strip that only informs: it never takes the keyboard focus and stays
// above the other windows while it is shown.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>

namespace platform {

enum class Frame {
  ToolWindow,           // small title bar without buttons, fixed size
  ToolWindowWithClose,  // the same with the close button
  None,                 // no frame and no title bar
};

enum class FormRole {
  Main,       // its close ends the program; it has a task-bar entry
  Secondary,  // its close only hides it
};

class Form : public QWidget {
  Q_OBJECT
 public:
  // clientSize and position as designed; position is the outer top-left on the screen.
  Form(Frame frame, const QString& caption, QSize clientSize, QPoint position, FormRole role);

  // Outer geometry, frame included, in screen pixels. A place asked for and not yet made
  // good on the frame reads as asked.
  int left() const;
  int top() const;
  int outerWidth() const;
  int outerHeight() const;
  QRect outerGeometry() const;  // left, top, outer width and height together
  // A window manager frames a window only once it is shown, and Qt learns the frame a little
  // later still. A place or an outer width asked for before then is kept and applied to the
  // frame as soon as it is known; the outer width is kept for good. Where the manager's side
  // borders are thinner than the original's, the client area keeps the rest at its right edge
  // (client_edge.h), so what lay beyond the original's edge stays out of sight.
  void setLeft(int left);
  void setTop(int top);
  void setOuterWidth(int width);

  // Shows the form, or raises it when it is already shown.
  void showOrRaise();

  bool isMain() const { return isMain_; }

  // Whether a control of this form is shown and lies at least partly inside the client area
  // that is in sight; the main window's settings panel does not while it is slid shut.
  bool inView(const QWidget* control) const;

 signals:
  // Client coordinates; outside the client area while a left press on the bare area holds the
  // pointer.
  void mouseMoved(int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The frame's widths around the client area, as far as they are known (none before the
  // window manager has framed the window, and none for a frameless form).
  QMargins frame() const;
  void placeAt(QPoint outerTopLeft);
  void applyAskedGeometry();
  void writeWindowManagerHints();
  bool reachesFormUnheld(QPoint at) const;
  // The client area but the strip at its right edge that the original's borders took.
  QRect clientInSight() const;

  Frame frame_;
  bool isMain_;
  std::optional<QPoint> askedPosition_;  // until the frame is known
  std::optional<int> askedOuterWidth_;   // the outer width the program set last
  bool keepsPointer_ = false;            // the left button went down over the bare area
  int uncoveredBorder_ = 0;              // what the frame leaves of the original's borders
};

}  // namespace platform
