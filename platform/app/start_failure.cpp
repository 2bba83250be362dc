#include "platform/app/start_failure.h"

#include <cstdlib>
#include <optional>

namespace platform {

namespace {

constexpr std::string_view kXcbNoConnection = "could not connect to display";
constexpr std::string_view kWaylandNoConnection = "Failed to create wl_display";

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \n") - first + 1));
}

// The line for a display that could not be reached, if that is what Qt said.
std::optional<std::string> NoDisplayLine(const QtStartMessage& message) {
  if (message.category == "qt.qpa.xcb" && message.text.starts_with(kXcbNoConnection)) {
    // Qt names the display it tried: -display's, or DISPLAY's.
    const std::string display =
        Trimmed(std::string_view(message.text).substr(kXcbNoConnection.size()));
    if (display.empty()) return "cannot open display: DISPLAY is not set";
    return "cannot open display " + display;
  }
  if (message.text.starts_with(kWaylandNoConnection)) {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return "cannot open Wayland display " +
           std::string(display && *display ? display : "wayland-0");
  }
  return std::nullopt;
}

void AppendLines(std::string& out, std::string_view program, std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!line.empty()) {
      out += program;
      out += ": ";
      out += line;
      out += '\n';
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::string StartFailureText(std::string_view program, std::span<const QtStartMessage> held,
                             std::string_view fatal) {
  std::string out;
  for (const QtStartMessage& message : held) {
    if (const auto line = NoDisplayLine(message)) {
      AppendLines(out, program, *line);
      return out;
    }
  }
  for (const QtStartMessage& message : held) AppendLines(out, program, message.text);
  // Qt's closing message: its first paragraph says the program failed to start and that
  // reinstalling may help; the rest lists the platforms there are.
  const auto paragraphEnd = fatal.find("\n\n");
  const bool adviceFirst = fatal.find("Reinstalling") < paragraphEnd;
  AppendLines(out, program,
              adviceFirst && paragraphEnd != std::string_view::npos ? fatal.substr(paragraphEnd + 2)
                                                                    : fatal);
  return out;
}

}  // namespace platform
