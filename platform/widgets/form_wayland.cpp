// The part of Form that only Qt's wayland platform uses: a frameless form there is a popup
// surface of the main form, which the compositor never gives the keyboard. It stands at the
// offset from the main form that the two places asked for give (where the compositor lets it:
// it keeps a popup on the screen), since a Wayland client knows no place of its own.

#include <QApplication>
#include <QMetaObject>
#include <QWindow>

#include "platform/desktop/qt_version.h"
#include "platform/desktop/wayland_window.h"
#include "platform/widgets/form.h"

namespace platform {

namespace {

Form* MainForm() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* form = qobject_cast<Form*>(widget);
    if (form && form->isMain()) return form;
  }
  return nullptr;
}

}  // namespace

bool Form::isWaylandStrip() const {
  return frame_ == Frame::None && !isMain_ && wayland::Active();
}

// A handler asks for the showing first and sets the place and size after; the popup is mapped
// once, when the handler has ended, with all of them.
void Form::askStripOnWayland() {
  if (stripMapQueued_ || !stripWanted_) return;
  stripMapQueued_ = true;
  QMetaObject::invokeMethod(this, &Form::mapStripOnWayland, Qt::QueuedConnection);
}

void Form::mapStripOnWayland() {
  stripMapQueued_ = false;
  Form* main = MainForm();
  if (!stripWanted_ || !main) return;
  // Qt keeps a toplevel's own geometry at the screen's corner on Wayland and places a popup by
  // its geometry's offset from its parent's client area. The offset asked for is from the
  // parent's frame: where Qt draws that frame itself (mutter offers no xdg-decoration), Qt
  // adds the frame's widths on its way to the compositor, which counts from the frame (seen with
  // Qt 6.4 under mutter 43; mutter.native fails without it).
  const QMargins frame = main->windowHandle()->frameMargins();
  const QPoint offset =
      QPoint(left(), top()) - QPoint(main->left(), main->top()) - QPoint(frame.left(), frame.top());
  wayland::MakeTransientFor(*this, *main);
  const QRect wanted(main->windowHandle()->geometry().topLeft() + offset, size());
  if (isVisible() && wanted == stripMapped_) return;
  // A popup of Qt 6.4 stays where it was mapped; it moves by being mapped anew. Qt 6.4 only, so
  // below 6.8: sway.SwayTest.TheShownStripMovesToSuperRndsWarning fails without it there, and
  // passes on Qt 6.8 and 6.11, which move a shown popup.
  if (isVisible() && QtBefore(6, 8)) {
    remappingStrip_ = true;
    hide();
    remappingStrip_ = false;
  }
  stripMapped_ = wanted;
  setGeometry(wanted);
  show();
}

}  // namespace platform
