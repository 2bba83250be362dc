#include "platform/desktop/wayland_window.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QMetaMethod>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/qt_version.h"
#include "platform/desktop/wayland_client.h"
#include "platform/desktop/wayland_globals.h"

namespace platform::wayland {

namespace {

// xdg_toplevel's requests are numbered in the protocol's order: destroy, set_parent, set_title.
constexpr std::uint32_t kSetTitle = 2;

// Read by Qt when the first window is created.
constexpr const char* kNoClientFrames = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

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

void LeaveFramesToCompositor() {
  if (!Active() || !QtBefore(6, 8) || qEnvironmentVariableIsSet(kNoClientFrames)) return;
  if (CompositorGlobals().contains(u"zxdg_decoration_manager_v1")) qputenv(kNoClientFrames, "1");
}

void WriteEmptyTitle(QWidget& window) {
  if (!Active() || !window.windowTitle().isEmpty() || !window.windowHandle()) return;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  void* toplevel =
      native ? native->nativeResourceForWindow("xdg_toplevel", window.windowHandle()) : nullptr;
  const ClientLibrary* client = LoadedClientLibrary();
  if (!toplevel || !client) return;
  client->marshalFlags(toplevel, kSetTitle, nullptr, client->version(toplevel), 0, "");
}

void EndWithoutTeardown(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace platform::wayland
