#include "desktop.h"

#include <sstream>

namespace ui::layout {

std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << "(" << p.x << ", " << p.y << ")";
}

std::ostream& operator<<(std::ostream& out, const Size& s) {
  return out << s.width << " x " << s.height;
}

}  // namespace ui::layout

namespace e2e {
namespace {

std::vector<WindowId> parseIds(const std::string& out) {
  std::vector<WindowId> ids;
  std::istringstream lines(out);
  WindowId id = 0;
  while (lines >> id) ids.push_back(id);
  return ids;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
  return out << "(" << g.x << ", " << g.y << ") " << g.width << " x " << g.height;
}

CommandResult Desktop::xdotool(std::vector<std::string> args) const {
  args.insert(args.begin(), "xdotool");
  return runCommand(args, env_);
}

std::vector<WindowId> Desktop::visibleWindows(std::string_view titleRegex) const {
  return parseIds(xdotool({"search", "--onlyvisible", "--name", std::string(titleRegex)}).out);
}

std::vector<WindowId> Desktop::visibleWindowsOf(pid_t pid) const {
  return parseIds(xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid)}).out);
}

// xwininfo, not xdotool: under a reparenting manager xdotool adds the client's offset in its
// frame to the place a second time.
std::optional<Geometry> Desktop::geometry(WindowId window) const {
  const auto result = runCommand({"xwininfo", "-id", std::to_string(window)}, env_);
  if (result.status != 0) return std::nullopt;
  Geometry g;
  int found = 0;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    for (auto [name, field] :
         {std::pair{"  Absolute upper-left X", &g.x}, std::pair{"  Absolute upper-left Y", &g.y},
          std::pair{"  Width", &g.width}, std::pair{"  Height", &g.height}}) {
      if (key == name) {
        *field = std::stoi(line.substr(colon + 1));
        ++found;
      }
    }
  }
  if (found != 4) return std::nullopt;
  return g;
}

// The window that holds `window` among the root window's children: the frame a reparenting
// manager put around it, or the window itself.
std::optional<WindowId> Desktop::topLevel(WindowId window) const {
  for (int depth = 0; depth < 8; ++depth) {
    const auto tree = runCommand({"xwininfo", "-tree", "-id", std::to_string(window)}, env_);
    if (tree.status != 0) return std::nullopt;
    // "  Root window id: 0x50d (the root window) ..." and "  Parent window id: 0x400081 ...".
    const auto idAfter = [&](std::string_view key) -> WindowId {
      const auto at = tree.out.find(key);
      return at == std::string::npos ? 0
                                     : std::stoul(tree.out.substr(at + key.size()), nullptr, 16);
    };
    const WindowId root = idAfter("Root window id: ");
    const WindowId parent = idAfter("Parent window id: ");
    if (parent == 0 || parent == root) return window;
    window = parent;
  }
  return std::nullopt;
}

std::optional<Geometry> Desktop::outerGeometry(WindowId window) const {
  auto g = geometry(window);
  if (!g) return std::nullopt;
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom", or "not found" where the manager
  // does not say (i3): then the frame is the window it put the client in.
  const auto result =
      runCommand({"xprop", "-id", std::to_string(window), "_NET_FRAME_EXTENTS"}, env_);
  const auto eq = result.out.find('=');
  if (result.status != 0 || eq == std::string::npos) {
    const auto frame = topLevel(window);
    return frame ? geometry(*frame) : g;
  }
  std::istringstream values(result.out.substr(eq + 1));
  int left = 0, right = 0, top = 0, bottom = 0;
  char comma = 0;
  if (!(values >> left >> comma >> right >> comma >> top >> comma >> bottom)) return g;
  return Geometry{g->x - left, g->y - top, g->width + left + right, g->height + top + bottom};
}

void Desktop::click(WindowId window, Rect control, int button) const {
  // No --sync: xdotool then waits for a move that never comes when the pointer is already
  // there. The server handles the move before the click anyway.
  xdotool({"mousemove", "--window", std::to_string(window),
           std::to_string(control.left + control.width / 2),
           std::to_string(control.top + control.height / 2), "click", std::to_string(button)});
}

void Desktop::type(std::string_view text) const {
  xdotool({"type", "--delay", "30", std::string(text)});
}

void Desktop::key(std::string_view keys) const {
  xdotool({"key", std::string(keys)});
}

void Desktop::keysInARow(const std::vector<std::string>& keys) const {
  std::vector<std::string> args{"key", "--delay", "10"};
  args.insert(args.end(), keys.begin(), keys.end());
  xdotool(args);
}

void Desktop::focus(WindowId window) const {
  xdotool({"windowfocus", std::to_string(window)});
}

void Desktop::activate(WindowId window) const {
  xdotool({"windowactivate", "--sync", std::to_string(window)});
}

std::optional<WindowId> Desktop::focusedWindow() const {
  const auto ids = parseIds(xdotool({"getwindowfocus"}).out);
  if (ids.empty()) return std::nullopt;
  return ids.front();
}

std::string Desktop::title(WindowId window) const {
  auto name = xdotool({"getwindowname", std::to_string(window)}).out;
  if (name.ends_with('\n')) name.pop_back();
  return name;
}

std::optional<std::string> Desktop::property(WindowId window, std::string_view name) const {
  auto out = runCommand({"xprop", "-id", std::to_string(window), std::string(name)}, env_).out;
  const auto eq = out.find(" = ");
  if (eq == std::string::npos) return std::nullopt;
  out = out.substr(eq + 3);
  if (out.ends_with('\n')) out.pop_back();
  return out;
}

}  // namespace e2e
