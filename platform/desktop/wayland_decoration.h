#pragma once
// The frames the program draws itself on a Wayland compositor that draws none (mutter, weston:
// no xdg-decoration), as a decoration plugin of Qt's wayland platform linked into the program
// (wayland_decoration.cpp, built only where QtWaylandClient's private headers are). Qt's own
// decorations give every window minimise, maximise and close whatever its flags ("bradient";
// 6.8's "adwaita" takes GNOME's button layout instead): a click on a fixed window's maximise
// blew it up to the whole screen, and the close of a main window designed without one ended
// the program. This one draws the window's title and only the buttons its flags give
// (drawn_frame.h), at the widths Qt 6.8's default frame has, moves the window by its title bar
// and closes it by its close button.
// Qt 6.8 (Debian 13, mutter 48) and 6.11 (testing, mutter 51), mutter native; Debian 12's
// Qt 6.4 ships no private headers and builds without it. mutter.native fails without it (the
// viewer maximised, the program ended by a click on the main window's title bar).

namespace platform::wayland {

// The key QT_WAYLAND_DECORATION chooses the plugin by (wayland_decoration.json says the same).
inline constexpr char kDrawnFrameKey[] = "zerniks";

}  // namespace platform::wayland
