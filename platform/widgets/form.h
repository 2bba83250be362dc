#pragma once
// Form is a top-level window of the program: a fixed-size tool-window frame (with or without
// its close button) or no frame, placed by outer geometry in screen pixels. A place asked for
// that would put part of the window off the screen's free area is moved just enough to keep
// it inside; a window keeps its frame's place while hidden and when a window manager takes
// it over from another. Closing the main form ends the program; closing any other form only
// hides it. Pointer moves over the bare
// client area (and over disabled labels, frames and speed buttons) arrive as mouseMoved;
// while the left button, pressed there, is held, every move does, wherever the pointer is.
// A frameless form is a strip that only informs: it never takes the keyboard focus, asks for no
// activation, and stays above the other windows while it is shown; its height is fixed, its
// width the program's alone.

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

  // Outer geometry, frame included, in screen pixels. A place asked for and not yet applied
  // to the frame reads as it will be applied: as asked, moved inside the screen.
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
  // The outer width the program will widen the form to at most. Its place keeps room for it,
  // so that a form widened later stays on the screen without moving.
  void keepRoomForOuterWidth(int width);

  // Shows the form, or raises it when it is already shown.
  void showOrRaise();

  // While one lives, the showing, place and width asked of the form are only kept; when it
  // ends they reach the window system together: the last place and size in one request, then
  // the showing. Compositors draw every step a window is put through (XWayland's do, between
  // a map and the moves after it), so a window shown and then placed flashes where it stood.
  class StepsTogether {
   public:
    explicit StepsTogether(Form& form) : form_(form) { ++form_.stepsTogether_; }
    ~StepsTogether() { form_.endStepsTogether(); }
    StepsTogether(const StepsTogether&) = delete;
    StepsTogether& operator=(const StepsTogether&) = delete;

   private:
    Form& form_;
  };

  bool isMain() const { return isMain_; }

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
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The frame's widths around the client area, as far as they are known (none before the
  // window manager has framed the window, and none for a frameless form).
  QMargins frame() const;
  void placeAt(QPoint outerTopLeft);
  QPoint placeOnScreen() const;
  bool frameWidthsCurrent() const;
  void applyAskedGeometry();
  void endStepsTogether();
  void resizeAndPlaceAtOnce();
  void setClientWidth(int width);
  void holdPlace();
  void writeWindowManagerHints();
  bool reachesFormUnheld(QPoint at) const;
  // The client area but the strip at its right edge that the original's borders took.
  QRect clientInSight() const;
  // On Qt's wayland platform a frameless form is a popup of the main form (form_wayland.cpp).
  bool isWaylandStrip() const;
  void askStripOnWayland();
  void mapStripOnWayland();

  Frame frame_;
  bool isMain_;
  // The placement; docs/architecture.md draws it ("How a window gets and keeps its place").
  // Where the frame is to stand: the place the program asked for last, or where the frame
  // stood when the window was last hidden or released by its window manager.
  QPoint place_;
  bool placePending_ = true;  // place_ is still to be applied to the frame
  enum class Manager {
    NotFramedYet,   // shown where no window manager runs, or one that maps it without a frame
    AwaitingFrame,  // shown under a manager that has not framed it yet: its frame is not known
    Framed,         // a manager framed it
    Released,       // its manager released it (ended or was replaced) and none has framed it
                    // since: a place applied now would be the next manager's to read after its
                    // own rule
  };
  Manager manager_ = Manager::NotFramedYet;
  bool awaitingFrameWidths_ = true;     // a new frame's first widths are still to come
  bool releasedSinceApplied_ = false;   // released since the place was last applied
  QMargins knownFrame_;                 // the frame's widths as last read while it stood
  std::optional<int> askedOuterWidth_;  // the outer width the program set last
  int roomForOuterWidth_ = 0;
  bool keepsPointer_ = false;         // the left button went down over the bare area
  int uncoveredBorder_ = 0;           // what the frame leaves of the original's borders
  int stepsTogether_ = 0;             // StepsTogether alive: geometry and showing wait for its end
  bool showAsked_ = false;            // shown while they waited
  bool activateWhenExposed_ = false;  // shown, to ask for the focus once it is mapped
  // A Wayland popup stands where it was mapped until it is mapped anew; it is mapped once the
  // handler that asked for it has set its place and size.
  bool stripWanted_ = false;     // shown as far as the program is concerned
  bool stripMapQueued_ = false;  // a mapping waits for the handler to end
  bool remappingStrip_ = false;  // hidden only to be mapped at its new place
  QRect stripMapped_;            // the geometry it was last mapped with
};

}  // namespace platform
