#pragma once
// These functions make a window on Qt's wayland platform (a Wayland session without XWayland)
// behave as the program needs where Qt 6.4 does otherwise: the warning strip as a surface that
// cannot take the keyboard, no activation asked for a window merely because the focus moved,
// and an empty title that stays empty. On any other platform (xcb, offscreen) they do nothing.
// They do not place toplevel windows: on Wayland the compositor does that.

#include <QWidget>
#include <QtGlobal>

namespace platform::wayland {

// Whether Qt runs on its wayland platform.
bool Active();

// A frameless strip that only informs: a tool-tip surface, which Qt 6.4 makes an xdg_popup of
// its transient parent without a grab. A compositor gives such a surface no keyboard focus,
// where it gives every toplevel the focus it asks for (sway focuses every new toplevel).
Qt::WindowFlags StripFlags();

// The strip's place is kept relative to its parent: the compositor places the parent, and a
// popup stands at an offset from it. Call before the strip is shown.
void MakeTransientFor(QWidget& strip, QWidget& parent);

// Qt 6.4's wayland platform asks the compositor to activate the focus window each time the
// focus object changes, even where the compositor has just moved the focus itself. Such a
// request races with the next window's mapping: the report's question closes, the compositor
// focuses the main window, Qt asks for its activation, the report maps and takes the focus,
// and then the compositor marks the main window urgent or hands it the focus back. Stops that;
// a window asks for activation only where the program shows or raises it. Call once the
// application object stands.
// Qt 6.4 only: sway.SwayTest.ReportOpensFocusedWithoutFlaggingTheMainWindow fails without it
// (5 runs in 6); Qt 6.8 and 6.11 make no such connection, and it finds none to undo.
void StopActivationOnFocusChange();

// Qt 6.4 decides at its first window whether it could draw window frames itself, and to know
// it starts OpenGL (Mesa with its LLVM: about 35 ms of a 90 ms start-up on sway) even where
// the compositor draws every frame. Where the compositor offers to draw them (xdg-decoration,
// as sway and KWin do), Qt is told not to; Qt leaves the choice to the compositor, and both
// draw them. Where it does not offer (mutter, weston), Qt draws the frames as before. Call once
// the application object stands, before any window is created.
// Qt 6.4 only, so it acts below 6.8: sway.SwayTest.LeavesTheFramesToSwayAndLoadsNoOpenGl fails
// without it; Qt 6.8 and 6.11 leave the frames to sway and load no OpenGL by themselves.
void LeaveFramesToCompositor();

// Where Qt would draw the window frames itself (the compositor offers no xdg-decoration, as
// mutter and weston), has it draw the program's own instead (wayland_decoration.h): the
// window's title and only the buttons its frame is designed with. A user's own choice of
// decoration (QT_WAYLAND_DECORATION), or of none, stands; where the program was built without
// its frames, or Qt runs on another platform, it does nothing. Call once the application object
// stands, before any window is shown.
// Qt 6.8 and 6.11: mutter.native fails without it (Qt's frames maximise the viewer at a click).
void DrawOwnFrames();

// Qt sends the application's name for an empty title; this sends the empty title once more
// after it. Call right after the window is shown: the compositor applies both with the
// window's first frame.
// Qt 6.4, 6.8 and 6.11: sway.SwayTest.TasksWindowIsUntitledAndTheCompositorsCloseHidesIt fails
// without it.
void WriteEmptyTitle(QWidget& window);

// Ends the process at once with `status`, standard output and error flushed. Qt 6.4's wayland
// platform can hang while it takes its connection down (its event thread waits in
// wl_display_read_events for a reader that has gone; seen under load on sway, with and
// without this program's Wayland changes): the windows are gone, the process stays. Call when
// nothing is left to do but Qt's own teardown.
// Qt 6.4 and 6.8: without it the sway tests' ends hung in 24 and 23 of 50 runs beside four
// busy loops on two cores, with it in none.
[[noreturn]] void EndWithoutTeardown(int status);

}  // namespace platform::wayland
