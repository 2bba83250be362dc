// wayland_input is the tests' keyboard and mouse on a wlroots compositor (sway): one virtual
// keyboard and one virtual pointer that stay plugged in for as long as it runs, so no key is
// lost to a device that has just appeared (as wtype's first key of every call is). It reads one
// command a line from standard input and answers "ok" once the compositor has taken it, or
// "error: …":
//   key CHORD    presses and releases a key: a keysym name ("F5", "Escape", "3"), after
//                modifiers joined by "+" ("ctrl+q", "shift+F5")
//   type TEXT    types each character of TEXT (Latin letters, digits, punctuation)
//   move X Y     puts the pointer at (X, Y) on the output, in its logical pixels
//   click        presses and releases the left button where the pointer is
// It does not read what the programs do; the tests ask the compositor for that.
// Usage: wayland_input OUTPUT_WIDTH OUTPUT_HEIGHT (WAYLAND_DISPLAY names the compositor).

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
  wl_seat* seat = nullptr;
  zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
  zwlr_virtual_pointer_manager_v1* pointers = nullptr;
};

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t /*version*/) {
  auto& globals = *static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat) {
    globals.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    globals.keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals.pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

void Removed(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{.global = Announced, .global_remove = Removed};

std::uint32_t Now() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The modifiers the commands know, with their keys and their bits in the keymap.
struct Modifier {
  const char* name;
  const char* keysym;
  const char* xkbName;
};
constexpr Modifier kModifiers[] = {
    {"ctrl", "Control_L", XKB_MOD_NAME_CTRL},
    {"shift", "Shift_L", XKB_MOD_NAME_SHIFT},
    {"alt", "Alt_L", XKB_MOD_NAME_ALT},
};

class Input {
 public:
  Input(wl_display* display, const Globals& globals, xkb_keymap* keymap, int width, int height)
      : display_(display), keymap_(keymap), width_(width), height_(height) {
    keyboard_ =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    pointer_ =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size)) {
      std::perror("wayland_input: keymap");
      std::exit(1);
    }
    std::free(text);
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<std::uint32_t>(size));
    close(fd);
    wl_display_roundtrip(display_);
  }

  // An empty answer is "ok".
  std::string run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "key") {
      std::string chord;
      words >> chord;
      return key(chord);
    }
    if (command == "type") {
      std::string text;
      std::getline(words >> std::ws, text);
      for (const char c : text) {
        const std::string answer = tap(xkb_utf32_to_keysym(static_cast<unsigned char>(c)), 0);
        if (!answer.empty()) return answer;
      }
      return {};
    }
    if (command == "move") {
      int x = -1, y = -1;
      words >> x >> y;
      if (x < 0 || y < 0 || x >= width_ || y >= height_) return "error: off the output";
      zwlr_virtual_pointer_v1_motion_absolute(
          pointer_, Now(), static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
          static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_));
      zwlr_virtual_pointer_v1_frame(pointer_);
      return sync();
    }
    if (command == "click") {
      for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        zwlr_virtual_pointer_v1_button(pointer_, Now(), BTN_LEFT, state);
        zwlr_virtual_pointer_v1_frame(pointer_);
        const std::string answer = sync();
        if (!answer.empty()) return answer;
      }
      return {};
    }
    return "error: unknown command " + command;
  }

 private:
  std::string key(const std::string& chord) {
    std::uint32_t mask = 0;
    std::vector<std::uint32_t> held;
    std::size_t start = 0;
    for (std::size_t plus; (plus = chord.find('+', start)) != std::string::npos; start = plus + 1) {
      const std::string name = chord.substr(start, plus - start);
      const Modifier* modifier = nullptr;
      for (const auto& m : kModifiers)
        if (name == m.name) modifier = &m;
      if (!modifier) return "error: unknown modifier " + name;
      const auto code = keycode(xkb_keysym_from_name(modifier->keysym, XKB_KEYSYM_NO_FLAGS));
      if (!code) return "error: no key for " + name;
      mask |= 1u << xkb_keymap_mod_get_index(keymap_, modifier->xkbName);
      zwp_virtual_keyboard_v1_key(keyboard_, Now(), *code, WL_KEYBOARD_KEY_STATE_PRESSED);
      zwp_virtual_keyboard_v1_modifiers(keyboard_, mask, 0, 0, 0);
      held.push_back(*code);
    }
    const xkb_keysym_t sym = xkb_keysym_from_name(chord.substr(start).c_str(), XKB_KEYSYM_NO_FLAGS);
    std::string answer = tap(sym, mask);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
      zwp_virtual_keyboard_v1_key(keyboard_, Now(), *it, WL_KEYBOARD_KEY_STATE_RELEASED);
    zwp_virtual_keyboard_v1_modifiers(keyboard_, 0, 0, 0, 0);
    const std::string released = sync();
    return answer.empty() ? released : answer;
  }

  std::string tap(xkb_keysym_t sym, std::uint32_t mask) {
    if (sym == XKB_KEY_NoSymbol) return "error: no such key";
    const auto code = keycode(sym);
    if (!code) return "error: the keymap has no key for it";
    // A keysym on the shifted level needs shift held, as a person types it.
    const bool shifted = level_ == 1;
    const std::uint32_t shift = 1u << xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_SHIFT);
    if (shifted) zwp_virtual_keyboard_v1_modifiers(keyboard_, mask | shift, 0, 0, 0);
    zwp_virtual_keyboard_v1_key(keyboard_, Now(), *code, WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(keyboard_, Now(), *code, WL_KEYBOARD_KEY_STATE_RELEASED);
    if (shifted) zwp_virtual_keyboard_v1_modifiers(keyboard_, mask, 0, 0, 0);
    return sync();
  }

  // The evdev code of the key that gives `sym` on the first layout, and in level_ its level.
  std::optional<std::uint32_t> keycode(xkb_keysym_t sym) {
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_);
         code <= xkb_keymap_max_keycode(keymap_); ++code) {
      for (xkb_level_index_t level = 0; level < 2; ++level) {
        const xkb_keysym_t* syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap_, code, 0, level, &syms);
        for (int i = 0; i < count; ++i) {
          if (syms[i] == sym) {
            level_ = level;
            return code - 8;  // xkb numbers keys from evdev's codes plus 8
          }
        }
      }
    }
    return std::nullopt;
  }

  std::string sync() {
    return wl_display_roundtrip(display_) < 0 ? "error: the compositor went away" : "";
  }

  wl_display* display_;
  xkb_keymap* keymap_;
  int width_;
  int height_;
  zwp_virtual_keyboard_v1* keyboard_ = nullptr;
  zwlr_virtual_pointer_v1* pointer_ = nullptr;
  xkb_level_index_t level_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: wayland_input OUTPUT_WIDTH OUTPUT_HEIGHT\n", stderr);
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fputs("wayland_input: cannot connect to the compositor\n", stderr);
    return 1;
  }
  Globals globals;
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (!globals.seat || !globals.keyboards || !globals.pointers) {
    std::fputs("wayland_input: the compositor lacks a seat or virtual input\n", stderr);
    return 1;
  }
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const xkb_rule_names names{
      .rules = "evdev", .model = "pc105", .layout = "us", .variant = "", .options = ""};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) {
    std::fputs("wayland_input: no keymap\n", stderr);
    return 1;
  }
  Input input(display, globals, keymap, std::atoi(argv[1]), std::atoi(argv[2]));
  std::cout << "ready" << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    const std::string answer = input.run(line);
    std::cout << (answer.empty() ? "ok" : answer) << std::endl;
  }
  return 0;
}
