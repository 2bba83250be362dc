#pragma once
// These functions write the X11 properties of a top-level window where Qt writes them
// differently from what this program needs, and tell a window when a window manager takes or
// changes its frame, which Qt does not tell. On any other platform (Wayland, offscreen) they
// do nothing. Call the writers once the native window exists and again whenever Qt may have
// rewritten the property.

#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

namespace platform::x11 {

// Whether the program runs on Qt's xcb platform; everything below does nothing elsewhere.
bool Active();

// A title bar without buttons that the window manager may still close (Alt+F4, the window
// menu, a task bar's Close). For such a title bar Qt leaves the close function out of
// _MOTIF_WM_HINTS, and GNOME's managers then refuse to close the window; they also draw a
// close button for the close function, and closing wins. Managers that close every window
// whatever its hints (xfwm4, openbox) keep Qt's hints, so xfwm4 draws no close button.
// Qt 6.4 and 6.8: under metacity the close-key tests of UnderWindowManagerTest and
// ShutdownTest fail without it.
void AllowClosingWithoutButtons(QWidget& window);

// An empty _NET_WM_NAME and WM_NAME for a window whose title is empty; Qt writes the
// application's name into _NET_WM_NAME instead.
// Qt 6.4 and 6.8: ProgramTest.TasksShowsItsUncaptionedWindow fails without it.
void WriteEmptyTitle(QWidget& window);

// For a window that must stand above the others while it is shown and never takes the focus:
// where the window manager cannot keep a window above (no _NET_WM_STATE_ABOVE in
// _NET_SUPPORTED, as under i3, which stacks floating windows in focus order) the window is
// taken out of the manager's hands (override-redirect), so it maps above the others, at its
// place and without a frame, and stays where the program raises it. Call it while the window
// is not mapped; it looks at the manager that runs then.
void KeepAboveWhereManagerCannot(QWidget& window);

// For a window that never takes the focus: WM_PROTOCOLS without WM_TAKE_FOCUS, which Qt offers
// every window whatever its input hint says. A manager that sees it takes the window for one
// that wants the focus (mutter and KWin do), gives it none as the hint asks, and so marks it as
// demanding attention. Call it while the window is not mapped.
// Qt 6.4 and 6.8 offer it so (xprop); tests/xwayland's strips pass without it now, under
// mutter 43, KWin 5.27 and KWin 6.3.
void OfferNoFocus(QWidget& window);

// Whether a window manager runs on the display (it announces itself on the root window).
bool ManagerRuns();

// Where the window's client area stands on the screen as the X server has it, or nothing off
// X11. Qt's own view can be stale after a window manager let the window go: Qt does not read
// the place a window is put back at on the bare screen.
std::optional<QPoint> ClientTopLeft(const QWidget& window);

enum class Framing {
  Unframed,  // its manager released it (ended or replaced): no frame until the next one takes it
  Framed,    // a manager put it into a frame
  FrameResized,  // its manager announced new widths of its frame (_NET_FRAME_EXTENTS)
};

// Calls `changed` for each of these, before Qt itself learns of it, for as long as the window
// lives; the native window may be made anew meanwhile (Qt does so when a window is closed).
// Qt's view of the window is still the one from before the change while `changed` runs.
void WatchFraming(QWidget& window, std::function<void(Framing)> changed);

}  // namespace platform::x11
