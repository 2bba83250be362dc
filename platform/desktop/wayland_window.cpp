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

#ifdef ZERNIKS_DRAWN_FRAMES
#include <QtPlugin>

#include "platform/desktop/wayland_decoration.h"

// Linked in, the plugin is known to Qt only once imported.
Q_IMPORT_PLUGIN(ZerniksFramePlugin)
#endif

namespace platform::wayland {

namespace {

// xdg_toplevel's requests are numbered in the protocol's order: destroy, set_parent, set_title.
constexpr std::uint32_t kSetTitle = 2;

// Read by Qt when the first window is created.
constexpr const char* kNoClientFrames = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
// What a compositor that draws the frames offers.
constexpr QStringView kDecorationManager = u"zxdg_decoration_manager_v1";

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
  if (CompositorGlobals().contains(kDecorationManager)) qputenv(kNoClientFrames, "1");
}

void DrawOwnFrames() {
#ifdef ZERNIKS_DRAWN_FRAMES
  // Read by Qt when it first frames a window.
  constexpr const char* kDecoration = "QT_WAYLAND_DECORATION";
  if (!Active() || qEnvironmentVariableIsSet(kDecoration) ||
      qEnvironmentVariableIsSet(kNoClientFrames))
    return;
  if (!CompositorGlobals().contains(kDecorationManager)) qputenv(kDecoration, kDrawnFrameKey);
#endif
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
