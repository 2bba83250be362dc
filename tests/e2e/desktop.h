// This type drives the windows on one X display as a person would: it finds them, reads their
// place and size, moves the pointer, clicks and types (xdotool). It does not know any window
// of the program; screen_reader.h reads what the windows show.
#pragma once

#include <sys/types.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "ui/layout.h"

// So that a failed comparison reads "(382, 318)" or "391 x 168". They stand beside the layout's
// types, where a test framework's printing finds them.
namespace ui::layout {
std::ostream& operator<<(std::ostream& out, const Point& p);
std::ostream& operator<<(std::ostream& out, const Size& s);
}  // namespace ui::layout

namespace e2e {

using WindowId = unsigned long;

// The designed layout's types (ui/layout.h), which the tests' places and sizes share.
using ui::layout::Point;
using ui::layout::Rect;
using ui::layout::Size;

struct Geometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Point topLeft() const { return {x, y}; }
  Size size() const { return {width, height}; }
  friend bool operator==(const Geometry&, const Geometry&) = default;
};

// So that a failed comparison reads "(382, 318) 391 x 168".
std::ostream& operator<<(std::ostream& out, const Geometry& g);

class Desktop {
 public:
  explicit Desktop(std::string display) : env_{"DISPLAY=" + std::move(display)} {}

  // The environment a program needs to open its windows here.
  const Environment& environment() const { return env_; }

  // Mapped windows whose title matches the extended regular expression.
  std::vector<WindowId> visibleWindows(std::string_view titleRegex) const;
  // Mapped windows of one process (by the _NET_WM_PID that Qt sets).
  std::vector<WindowId> visibleWindowsOf(pid_t pid) const;
  // The client area, on the screen.
  std::optional<Geometry> geometry(WindowId window) const;
  // The frame around it, as the window manager drew it (the client area without a manager).
  std::optional<Geometry> outerGeometry(WindowId window) const;
  std::string title(WindowId window) const;
  // A property's value as xprop prints it (texts in quotes, an empty text as nothing), or
  // nothing when the window has no such property.
  std::optional<std::string> property(WindowId window, std::string_view name) const;

  // Presses and releases the left button (or another) over the centre of a control.
  void click(WindowId window, Rect control, int button = 1) const;
  void type(std::string_view text) const;
  // xdotool key names, for instance "ctrl+a" or "Return".
  void key(std::string_view keys) const;
  // Several keys in one go, 10 ms apart: faster than a person types.
  void keysInARow(const std::vector<std::string>& keys) const;
  void focus(WindowId window) const;
  // Asks the window manager to activate the window, and waits until it has.
  void activate(WindowId window) const;
  // The window that has the keyboard focus.
  std::optional<WindowId> focusedWindow() const;

 private:
  CommandResult xdotool(std::vector<std::string> args) const;
  std::optional<WindowId> topLevel(WindowId window) const;

  Environment env_;
};

}  // namespace e2e
