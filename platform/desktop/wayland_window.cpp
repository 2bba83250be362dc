#include "platform/desktop/wayland_window.h"

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QMetaMethod>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform::wayland {

namespace {

// libwayland-client's request call, found in the process: Qt's wayland platform has loaded the
// library (not into the global scope) by the time a window shows, and the program itself needs
// it for nothing else.
using MarshalFlags = void* (*)(void* proxy, std::uint32_t opcode, const void* interface,
                               std::uint32_t version, std::uint32_t flags, ...);
using GetVersion = std::uint32_t (*)(void* proxy);

// xdg_toplevel's requests are numbered in the protocol's order: destroy, set_parent, set_title.
constexpr std::uint32_t kSetTitle = 2;

}  // namespace

bool Active() {
  return QGuiApplication::platformName().startsWith(u"wayland");
}

Qt::WindowFlags StripFlags() {
  return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
}

void MakeTransientFor(QWidget& strip, QWidget& parent) {
  if (!Active()) return;
  strip.winId();
  parent.winId();
  strip.windowHandle()->setTransientParent(parent.windowHandle());
}

void StopActivationOnFocusChange() {
  if (!Active()) return;
  // The only connection of this signal to the application object itself is Qt's wayland
  // platform's; the program's own code never listens to it.
  QObject::disconnect(qGuiApp, QMetaMethod::fromSignal(&QGuiApplication::focusObjectChanged),
                      qGuiApp, QMetaMethod());
}

void WriteEmptyTitle(QWidget& window) {
  if (!Active() || !window.windowTitle().isEmpty() || !window.windowHandle()) return;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  void* toplevel =
      native ? native->nativeResourceForWindow("xdg_toplevel", window.windowHandle()) : nullptr;
  static void* const library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  static const auto marshal =
      reinterpret_cast<MarshalFlags>(library ? dlsym(library, "wl_proxy_marshal_flags") : nullptr);
  static const auto version =
      reinterpret_cast<GetVersion>(library ? dlsym(library, "wl_proxy_get_version") : nullptr);
  if (!toplevel || !marshal || !version) return;
  marshal(toplevel, kSetTitle, nullptr, version(toplevel), 0, "");
}

void EndWithoutTeardown(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace platform::wayland
