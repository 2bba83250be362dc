#include "platform/desktop/x11_window.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::x11 {

bool Active() {
  return QGuiApplication::platformName() == u"xcb";
}

namespace {

xcb_connection_t* Connection() {
  if (!Active()) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The fields of _MOTIF_WM_HINTS, as Motif's window manager defined them.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

// The value of a window's property, empty when it has none.
std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                     xcb_atom_t type) {
  const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 4096);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (!reply) return {};
  std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return value;
}

// The running window manager's name as it announces it (EWMH), lower case.
std::string WindowManagerName(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::string check =
      Property(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  if (check.size() != sizeof(xcb_window_t)) return {};
  xcb_window_t manager = 0;
  std::memcpy(&manager, check.data(), sizeof manager);
  std::string name = Property(connection, manager, Atom(connection, "_NET_WM_NAME"),
                              Atom(connection, "UTF8_STRING"));
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// Managers that close any window by its close key whatever its hints say. There a title bar
// without buttons keeps Qt's hints: xfwm4 would draw a close button for the close function.
bool ClosesEveryWindow(const std::string& manager) {
  return manager == "xfwm4" || manager == "openbox";
}

// Whether the running manager lists the atom in _NET_SUPPORTED.
bool ManagerSupports(xcb_connection_t* connection, xcb_atom_t wanted) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::string supported =
      Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  for (std::size_t at = 0; at + sizeof wanted <= supported.size(); at += sizeof wanted) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    std::memcpy(&atom, supported.data() + at, sizeof atom);
    if (atom == wanted) return true;
  }
  return false;
}

// Whether a manager runs that does not list _NET_WM_STATE_ABOVE among what it supports.
bool ManagerLacksKeepAbove(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  if (Property(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
          .empty())
    return false;  // no manager: nothing covers a window the program raised
  return !ManagerSupports(connection, Atom(connection, "_NET_WM_STATE_ABOVE"));
}

// Reads the X events Qt receives for the watched windows and consumes none of them. Qt asks
// the server for structure and property events of every top-level window, so these arrive.
class FramingWatch final : public QAbstractNativeEventFilter {
 public:
  static FramingWatch& instance() {
    static FramingWatch watch;
    return watch;
  }

  void add(xcb_connection_t* connection, QWidget& window, std::function<void(Framing)> changed) {
    // Asked once, here rather than for every event in the filter.
    if (root_ == XCB_WINDOW_NONE) {
      connection_ = connection;
      root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
      frameExtents_ = Atom(connection, "_NET_FRAME_EXTENTS");
    }
    if (installedOn_ != QCoreApplication::instance()) {
      installedOn_ = QCoreApplication::instance();
      installedOn_->installNativeEventFilter(this);
    }
    std::erase_if(watched_, [](const Watched& w) { return w.window.isNull(); });
    watched_.push_back({&window, std::move(changed)});
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
      case XCB_REPARENT_NOTIFY: {
        const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
        if (reparent->parent == root_) {
          tell(reparent->window, Framing::Unframed);
          break;
        }
        tell(reparent->window, Framing::Framed);
        // A manager that announces no frame widths (i3) leaves Qt to read them off the window
        // tree, where they stand once the manager has put the window in its place inside the
        // frame: i3 4.22 reparents it to the frame's corner and moves it after.
        if (!ManagerSupports(connection_, frameExtents_))
          awaitingPlaceInFrame_.insert(reparent->window);
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        // The server's notice or the manager's own: either comes once the window stands.
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        if (awaitingPlaceInFrame_.erase(configure->window) > 0)
          tell(configure->window, Framing::FrameResized);
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->atom == frameExtents_) tell(property->window, Framing::FrameResized);
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  struct Watched {
    QPointer<QWidget> window;
    std::function<void(Framing)> changed;
  };

  void tell(xcb_window_t id, Framing framing) const {
    for (const Watched& w : watched_) {
      // Only a window that has a native one: winId() would make one.
      if (w.window && w.window->internalWinId() == id) w.changed(framing);
    }
  }

  QPointer<QCoreApplication> installedOn_;
  std::vector<Watched> watched_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
  // Framed by a manager that announces no frame widths, and not yet placed inside the frame.
  std::set<xcb_window_t> awaitingPlaceInFrame_;
};

}  // namespace

bool ManagerRuns() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  return !Property(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
              .empty();
}

void KeepAboveWhereManagerCannot(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const std::uint32_t bypass = ManagerLacksKeepAbove(connection) ? 1 : 0;
  xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()),
                               XCB_CW_OVERRIDE_REDIRECT, &bypass);
  xcb_flush(connection);
}

void OfferNoFocus(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
  const xcb_atom_t takeFocus = Atom(connection, "WM_TAKE_FOCUS");
  const std::string offered = Property(connection, id, protocols, XCB_ATOM_ATOM);
  std::vector<xcb_atom_t> kept;
  for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= offered.size(); at += sizeof(xcb_atom_t)) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    std::memcpy(&atom, offered.data() + at, sizeof atom);
    if (atom != takeFocus) kept.push_back(atom);
  }
  if (kept.size() * sizeof(xcb_atom_t) == offered.size()) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(kept.size()), kept.data());
  xcb_flush(connection);
}

void AllowClosingWithoutButtons(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || ClosesEveryWindow(WindowManagerName(connection))) return;
  const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
  // Border and title, no menu, minimise or maximise; moving and closing. The size is fixed
  // through the size hints already. GNOME's managers draw a close button whenever closing is
  // allowed: there closing wins over the bare title bar.
  const std::array<std::uint32_t, 5> value{kHintsFunctions | kHintsDecorations,
                                           kFunctionMove | kFunctionClose,
                                           kDecorationBorder | kDecorationTitle, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, value.size(), value.data());
  xcb_flush(connection);
}

void WriteEmptyTitle(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_NAME"),
                      Atom(connection, "UTF8_STRING"), 8, 0, nullptr);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      0, nullptr);
  xcb_flush(connection);
}

std::optional<QPoint> ClientTopLeft(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || window.internalWinId() == 0) return std::nullopt;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto cookie = xcb_translate_coordinates(
      connection, static_cast<xcb_window_t>(window.internalWinId()), root, 0, 0);
  xcb_translate_coordinates_reply_t* reply =
      xcb_translate_coordinates_reply(connection, cookie, nullptr);
  if (!reply) return std::nullopt;
  const QPoint topLeft(reply->dst_x, reply->dst_y);
  std::free(reply);
  return topLeft;
}

void WatchFraming(QWidget& window, std::function<void(Framing)> changed) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  FramingWatch::instance().add(connection, window, std::move(changed));
}

}  // namespace platform::x11
