#pragma once
// The window frame the program draws itself where Qt would draw one (platform/desktop/
// wayland_decoration.h says where that is): its widths, which title-bar buttons a window gets,
// what lies under a point of the frame, and how the frame looks. It knows no Wayland and no
// window; it does not act on a click.

#include <QFont>
#include <QMargins>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform::drawn_frame {

// The widths of the frame Qt 6.8 draws by default (sides and bottom 3 px, a 30 px title bar).
// Every place the program counts from a frame was measured with them, so they stay.
inline constexpr QMargins kMargins{3, 30, 3, 3};

// The buttons of a title bar: only those the window's flags ask for, never a maximise button
// on a window of fixed size (it would blow the window up to the screen) and never a minimise
// button on a tool window (its frame has none anywhere).
struct Buttons {
  bool minimise = false;
  bool maximise = false;
  bool close = false;
  bool operator==(const Buttons&) const = default;
};
enum class FixedSize { No, Yes };
Buttons ButtonsFor(Qt::WindowFlags flags, FixedSize fixedSize);

enum class Part {
  Content,  // inside the frame: the window's own
  Title,    // the title bar: moves the window
  Edge,     // a border of a window that can be resized: resizes it
  Minimise,
  Maximise,
  Close,
};
struct Hit {
  Part part = Part::Content;
  Qt::Edges edges = {};  // for Part::Edge
};

// What lies at `point` of a surface of `surface` size (the frame included, in its
// device-independent pixels). A window of fixed size has no edges to resize it by.
Hit HitAt(QSize surface, Buttons buttons, FixedSize fixedSize, QPointF point);

// Where the button stands on the surface; empty where the title bar has no such button.
QRect ButtonRect(QSize surface, Buttons buttons, Part button);

struct Look {
  QString title;
  Buttons buttons;
  bool active = true;
  QPalette palette;  // the desktop's: the frame is the desktop's, not the window's
  QFont font;
};
// Paints the frame onto a surface of `surface` size and leaves the content area untouched.
void Paint(QPainter& painter, QSize surface, const Look& look);

}  // namespace platform::drawn_frame
