// strip_watch follows the windows of one title on an X display and prints, in the order the
// X server did it, every place and size at which one of them could be seen: a line
// "shown X Y WIDTH HEIGHT" (its frame's, where a manager framed it) each time such a window
// becomes viewable or changes its place or size while viewable, "hidden" when it stops being
// viewable, "attention" whenever its _NET_WM_STATE carries _NET_WM_STATE_DEMANDS_ATTENTION, and
// "active" when the window manager names it the active window. It knows nothing of the program.
//
// A compositor can only show a window where the X server has it while it is mapped, so a
// window that maps at its final place and never moves while shown prints one "shown" line
// per showing. The places follow from the server's own notifications, never from queries
// made later, so a step that stood for a moment is not missed.
//
// Usage: strip_watch TITLE [CLASS]  (DISPLAY names the display; runs until killed or the server
// ends; STRIP_WATCH_DEBUG=1 prints every event as well). With CLASS only windows whose WM_CLASS
// names that instance count: an empty TITLE alone would match a manager's unnamed frames.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Node {
  xcb_window_t parent = XCB_WINDOW_NONE;
  int x = 0, y = 0, width = 0, height = 0, border = 0;
  bool mapped = false;
  std::optional<bool> titled;  // whether it carries the title; asked when it first maps
  // The sequence number of the first request that asked the server for this window's state:
  // a notice sent before it is already in the answer.
  std::uint32_t learntAt = 0;
};

struct Shown {
  bool viewable = false;
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Shown&, const Shown&) = default;
};

xcb_connection_t* connection = nullptr;
xcb_window_t root = XCB_WINDOW_NONE;
std::map<xcb_window_t, Node> nodes;
std::map<xcb_window_t, Shown> reported;
std::string title;
std::string instance;  // WM_CLASS's first string to match, or empty for any
xcb_atom_t netWmName = XCB_ATOM_NONE, utf8String = XCB_ATOM_NONE, netWmState = XCB_ATOM_NONE,
           demandsAttention = XCB_ATOM_NONE, netActiveWindow = XCB_ATOM_NONE;
const auto started = std::chrono::steady_clock::now();

xcb_atom_t Atom(std::string_view name) {
  auto* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  auto* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
  if (!reply) return {};
  std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return value;
}

void Say(const std::string& line) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
  std::printf("%lld %s\n", static_cast<long long>(ms), line.c_str());
  std::fflush(stdout);
}

void Listen(xcb_window_t window) {
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                             XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

// A window met first as someone's parent, or just made: a manager can reparent and map a new
// window before this watch has begun to listen to it (xfwm4 does). Its state is asked of the
// server with the server held, so that no other client changes anything between the listening
// and the answers; the notices sent before then are left unread (Fresh).
Node& Learn(xcb_window_t window) {
  if (auto found = nodes.find(window); found != nodes.end()) return found->second;
  Node& node = nodes[window];
  if (window == root) {
    node.mapped = true;
    return node;
  }
  xcb_grab_server(connection);
  Listen(window);
  const auto treeAsked = xcb_query_tree(connection, window);
  const auto geometryAsked = xcb_get_geometry(connection, window);
  const auto attributesAsked = xcb_get_window_attributes(connection, window);
  xcb_ungrab_server(connection);
  xcb_flush(connection);
  node.learntAt = treeAsked.sequence;
  if (auto* tree = xcb_query_tree_reply(connection, treeAsked, nullptr)) {
    node.parent = tree->parent;
    std::free(tree);
  }
  if (auto* geometry = xcb_get_geometry_reply(connection, geometryAsked, nullptr)) {
    node.x = geometry->x;
    node.y = geometry->y;
    node.width = geometry->width;
    node.height = geometry->height;
    node.border = geometry->border_width;
    std::free(geometry);
  }
  if (auto* attributes = xcb_get_window_attributes_reply(connection, attributesAsked, nullptr)) {
    node.mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
  }
  return node;
}

// Whether a notice about the window is news: not for a window met first now (its state, asked
// now, holds the notice already) nor for one sent before the window's state was asked.
bool Fresh(xcb_window_t window, const xcb_generic_event_t* event) {
  const auto found = nodes.find(window);
  if (found == nodes.end()) {
    Learn(window);
    return false;
  }
  return static_cast<std::int32_t>(event->full_sequence - found->second.learntAt) >= 0;
}

bool Titled(xcb_window_t window, Node& node) {
  if (!node.titled) {
    const std::string name = Property(window, netWmName, utf8String);
    node.titled =
        (name.empty() ? Property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name) == title;
    if (*node.titled && !instance.empty()) {
      const std::string names = Property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
      node.titled = names.substr(0, names.find('\0')) == instance;
    }
  }
  return *node.titled;
}

// Where the window stands on the screen while all of it is in sight: the place and size of its
// frame, the window the manager put it in (itself when it has none), which is what a compositor
// draws. A manager changes a frame and then the window in it one after the other, without
// drawing between; the frame's change is one request. A manager that maps its frame before
// giving the frame the window's size (KWin maps a 1 x 1 frame at 0, 0 first) shows the window
// clipped there: that is no place of the window's, and reads as not viewable yet.
Shown Where(xcb_window_t window) {
  const Node& self = nodes[window];
  int x = 0, y = 0;  // the window's top-left in the coordinates of `at`'s parent
  int left = 0, top = 0, right = self.width, bottom = self.height;  // what of it is in sight
  Shown frame;
  for (xcb_window_t at = window; at != root && at != XCB_WINDOW_NONE;) {
    const Node& node = Learn(at);
    if (!node.mapped) return {};
    if (at != window) {
      left = std::max(left, -x);
      top = std::max(top, -y);
      right = std::min(right, node.width - x);
      bottom = std::min(bottom, node.height - y);
      x += node.border;
      y += node.border;
    }
    x += node.x;
    y += node.y;
    frame = {
        .viewable = true, .x = node.x, .y = node.y, .width = node.width, .height = node.height};
    at = node.parent;
  }
  if (left != 0 || top != 0 || right != self.width || bottom != self.height) return {};
  return frame;
}

// After every event: what of the titled windows the server would show now.
void Report() {
  for (auto& [window, node] : nodes) {
    if (!node.titled || !*node.titled) continue;
    const Shown now = Where(window);
    Shown& before = reported[window];
    if (now == before) continue;
    before = now;
    if (!now.viewable) {
      Say("hidden");
    } else {
      Say("shown " + std::to_string(now.x) + " " + std::to_string(now.y) + " " +
          std::to_string(now.width) + " " + std::to_string(now.height));
    }
  }
}

void Handle(const xcb_generic_event_t* event) {
  if (std::getenv("STRIP_WATCH_DEBUG")) {
    const auto* any = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
    Say("event " + std::to_string(event->response_type) + " ev " + std::to_string(any->event) +
        " win " + std::to_string(any->window) + " x " + std::to_string(any->x) + " y " +
        std::to_string(any->y) + " w " + std::to_string(any->width));
  }
  switch (event->response_type & ~0x80) {
    case XCB_CREATE_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
      if (nodes.contains(e->window)) break;  // met already as a parent, and learnt since
      Node& node = Learn(e->window);
      if (node.mapped) Titled(e->window, node);
      break;
    }
    case XCB_DESTROY_NOTIFY:
      nodes.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
      break;
    case XCB_CONFIGURE_NOTIFY: {
      // A manager's synthetic notice gives root coordinates; the real one follows the server.
      if (event->response_type & 0x80) break;
      const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
      if (!Fresh(e->window, event)) break;
      Node& node = nodes[e->window];
      node.x = e->x;
      node.y = e->y;
      node.width = e->width;
      node.height = e->height;
      node.border = e->border_width;
      break;
    }
    case XCB_REPARENT_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
      if (Fresh(e->window, event)) {
        Node& node = nodes[e->window];
        node.parent = e->parent;
        node.x = e->x;
        node.y = e->y;
      }
      Learn(e->parent);
      break;
    }
    case XCB_MAP_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (Fresh(e->window, event)) nodes[e->window].mapped = true;
      Node& node = nodes[e->window];
      if (node.mapped) Titled(e->window, node);
      break;
    }
    case XCB_UNMAP_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
      if (Fresh(e->window, event)) nodes[e->window].mapped = false;
      break;
    }
    case XCB_PROPERTY_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (e->window == root && e->atom == netActiveWindow) {
        const std::string active = Property(root, netActiveWindow, XCB_ATOM_WINDOW);
        xcb_window_t window = XCB_WINDOW_NONE;
        if (active.size() == sizeof window) std::memcpy(&window, active.data(), sizeof window);
        auto found = nodes.find(window);
        if (found != nodes.end() && found->second.titled.value_or(false)) Say("active");
        break;
      }
      if (e->atom != netWmState) break;
      auto found = nodes.find(e->window);
      if (found == nodes.end() || !found->second.titled || !*found->second.titled) break;
      const std::string state = Property(e->window, netWmState, XCB_ATOM_ATOM);
      for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= state.size(); at += sizeof(xcb_atom_t)) {
        xcb_atom_t atom = XCB_ATOM_NONE;
        std::memcpy(&atom, state.data() + at, sizeof atom);
        if (atom == demandsAttention) Say("attention");
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: strip_watch TITLE [CLASS]\n");
    return 2;
  }
  title = argv[1];
  if (argc == 3) instance = argv[2];
  connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "strip_watch: cannot open the display\n");
    return 1;
  }
  root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  netWmName = Atom("_NET_WM_NAME");
  utf8String = Atom("UTF8_STRING");
  netWmState = Atom("_NET_WM_STATE");
  demandsAttention = Atom("_NET_WM_STATE_DEMANDS_ATTENTION");
  netActiveWindow = Atom("_NET_ACTIVE_WINDOW");
  Learn(root);
  Listen(root);
  xcb_flush(connection);
  Say("watching");
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    Handle(event);
    std::free(event);
    Report();
    xcb_flush(connection);
  }
  return 0;
}
