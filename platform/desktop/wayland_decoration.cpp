// The decoration plugin of wayland_decoration.h: Qt asks it for each framed window's margins,
// hands it the pointer and touch events that land on the frame, and has it paint the frame.

#include "platform/desktop/wayland_decoration.h"

#include <qpa/qwindowsysteminterface.h>

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>
#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>
#include <utility>

#include "platform/desktop/drawn_frame.h"

namespace platform::wayland {

namespace {

using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

Qt::CursorShape ResizeCursor(Qt::Edges edges) {
  const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical)
    return edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)
               ? Qt::SizeFDiagCursor
               : Qt::SizeBDiagCursor;
  return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

// The pointer's shape over the frame: Qt 6.8 sets it by setMouseCursor, 6.11 by applyCursor.
template <typename Window>
void ShowCursor(Window& window, QWaylandInputDevice* inputDevice, const QCursor& cursor) {
  if constexpr (requires { window.applyCursor(inputDevice, cursor); })
    window.applyCursor(inputDevice, cursor);
  else
    window.setMouseCursor(inputDevice, cursor);
}

class DrawnFrame final : public QWaylandAbstractDecoration {
 public:
  QMargins margins(MarginsType marginsType) const override {
    return marginsType == ShadowsOnly ? QMargins() : drawn_frame::kMargins;
  }

  bool handleMouse(QWaylandInputDevice* inputDevice, const QPointF& local,
                   const QPointF& /*global*/, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers /*modifiers*/) override {
    const drawn_frame::Hit hit = hitAt(local);
    if (hit.part == drawn_frame::Part::Content) {
      pressedButton_ = drawn_frame::Part::Content;
      setMouseButtons(buttons);
      return false;
    }
    if (hit.part == drawn_frame::Part::Edge)
      ShowCursor(*waylandWindow(), inputDevice, QCursor(ResizeCursor(hit.edges)));
    else
      waylandWindow()->restoreMouseCursor(inputDevice);
    // A press and a release are told from the buttons held before; startMove and startResize
    // compare with them too, so they are updated last.
    if (isLeftClicked(buttons)) press(inputDevice, hit, buttons);
    if (isLeftReleased(buttons)) release(hit.part);
    setMouseButtons(buttons);
    return true;
  }

  bool handleTouch(QWaylandInputDevice* inputDevice, const QPointF& local,
                   const QPointF& /*global*/, QEventPoint::State state,
                   Qt::KeyboardModifiers /*modifiers*/) override {
    const drawn_frame::Hit hit = hitAt(local);
    if (hit.part == drawn_frame::Part::Content) return false;
    if (state == QEventPoint::Pressed) press(inputDevice, hit, Qt::LeftButton);
    if (state == QEventPoint::Released) release(hit.part);
    return true;
  }

 protected:
  void paint(QPaintDevice* device) override {
    QPainter painter(device);
    drawn_frame::Paint(painter, waylandWindow()->surfaceSize(),
                       {.title = window()->title(),
                        .buttons = buttons(),
                        .active = waylandWindow()->isActive(),
                        .palette = QGuiApplication::palette(),
                        .font = QGuiApplication::font()});
  }

 private:
  drawn_frame::FixedSize fixedSize() const {
    const bool fixed = window()->minimumSize() == window()->maximumSize() ||
                       window()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    return fixed ? drawn_frame::FixedSize::Yes : drawn_frame::FixedSize::No;
  }
  drawn_frame::Buttons buttons() const {
    return drawn_frame::ButtonsFor(window()->flags(), fixedSize());
  }
  drawn_frame::Hit hitAt(const QPointF& local) const {
    return drawn_frame::HitAt(waylandWindow()->surfaceSize(), buttons(), fixedSize(), local);
  }

  void press(QWaylandInputDevice* inputDevice, const drawn_frame::Hit& hit,
             Qt::MouseButtons buttons) {
    pressedButton_ = drawn_frame::Part::Content;
    switch (hit.part) {
      case drawn_frame::Part::Title:
        startMove(inputDevice, buttons);
        return;
      case drawn_frame::Part::Edge:
        startResize(inputDevice, hit.edges, buttons);
        return;
      case drawn_frame::Part::Minimise:
      case drawn_frame::Part::Maximise:
      case drawn_frame::Part::Close:
        pressedButton_ = hit.part;  // a button acts as it is let go over it
        return;
      case drawn_frame::Part::Content:
        return;
    }
  }

  void release(drawn_frame::Part part) {
    const drawn_frame::Part pressed = std::exchange(pressedButton_, drawn_frame::Part::Content);
    if (part != pressed) return;
    switch (part) {
      case drawn_frame::Part::Close:
        // As the compositor's close would: the window decides what closing means.
        QWindowSystemInterface::handleCloseEvent(window());
        return;
      case drawn_frame::Part::Maximise:
        if (window()->windowStates() & Qt::WindowMaximized)
          window()->showNormal();
        else
          window()->showMaximized();
        return;
      case drawn_frame::Part::Minimise:
        window()->showMinimized();
        return;
      case drawn_frame::Part::Content:
      case drawn_frame::Part::Title:
      case drawn_frame::Part::Edge:
        return;
    }
  }

  drawn_frame::Part pressedButton_ = drawn_frame::Part::Content;
};

}  // namespace

class ZerniksFramePlugin : public QtWaylandClient::QWaylandDecorationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "wayland_decoration.json")

 public:
  QWaylandAbstractDecoration* create(const QString& /*key*/,
                                     const QStringList& /*params*/) override {
    return new DrawnFrame;
  }
};

}  // namespace platform::wayland

#include "wayland_decoration.moc"
