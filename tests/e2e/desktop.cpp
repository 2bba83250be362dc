#include "desktop.h"

#include <sstream>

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

std::optional<Geometry> Desktop::geometry(WindowId window) const {
  const auto result = xdotool({"getwindowgeometry", "--shell", std::to_string(window)});
  if (result.status != 0) return std::nullopt;
  Geometry g;
  int found = 0;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::stoi(line.substr(eq + 1));
    for (auto [name, field] : {std::pair{"X", &g.x}, std::pair{"Y", &g.y},
                               std::pair{"WIDTH", &g.width}, std::pair{"HEIGHT", &g.height}}) {
      if (key == name) {
        *field = value;
        ++found;
      }
    }
  }
  if (found != 4) return std::nullopt;
  return g;
}

void Desktop::click(WindowId window, Rect control) const {
  // No --sync: xdotool then waits for a move that never comes when the pointer is already
  // there. The server handles the move before the click anyway.
  xdotool({"mousemove", "--window", std::to_string(window),
           std::to_string(control.left + control.width / 2),
           std::to_string(control.top + control.height / 2), "click", "1"});
}

void Desktop::type(std::string_view text) const {
  xdotool({"type", "--delay", "30", std::string(text)});
}

void Desktop::key(std::string_view keys) const {
  xdotool({"key", std::string(keys)});
}

void Desktop::focus(WindowId window) const {
  xdotool({"windowfocus", std::to_string(window)});
}

std::string Desktop::title(WindowId window) const {
  auto name = xdotool({"getwindowname", std::to_string(window)}).out;
  if (name.ends_with('\n')) name.pop_back();
  return name;
}

std::string Desktop::fieldText(WindowId window, Rect field) const {
  click(window, field);
  key("ctrl+a");
  key("ctrl+c");
  return runCommand({"xclip", "-o", "-selection", "clipboard"}, env_, std::chrono::seconds(2)).out;
}

}  // namespace e2e
