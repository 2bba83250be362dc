#include "platform/desktop/wayland_globals.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <cstdint>

#include "platform/desktop/wayland_client.h"

namespace platform::wayland {

namespace {

// wl_display's second request; wl_registry's events in the protocol's order.
constexpr std::uint32_t kGetRegistry = 1;

void OnGlobal(void* data, void* /*registry*/, std::uint32_t /*name*/, const char* interface,
              std::uint32_t /*version*/) {
  static_cast<QStringList*>(data)->append(QString::fromUtf8(interface));
}
void OnGlobalRemove(void* /*data*/, void* /*registry*/, std::uint32_t /*name*/) {}

struct RegistryListener {
  decltype(&OnGlobal) global;
  decltype(&OnGlobalRemove) globalRemove;
};
RegistryListener listener{.global = OnGlobal, .globalRemove = OnGlobalRemove};

}  // namespace

QStringList CompositorGlobals() {
  QStringList names;
  // Only Qt's wayland platform knows a wl_display; only it has loaded libwayland-client.
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  void* display = native ? native->nativeResourceForIntegration("wl_display") : nullptr;
  const ClientLibrary* client = LoadedClientLibrary();
  if (!display || !client) return names;

  void* queue = client->createQueue(display);
  if (!queue) return names;
  void* wrapper = client->createWrapper(display);
  if (!wrapper) {
    client->destroyQueue(queue);
    return names;
  }
  client->setQueue(wrapper, queue);
  void* registry = client->marshalFlags(wrapper, kGetRegistry, client->registryInterface,
                                        client->version(wrapper), 0, nullptr);
  client->destroyWrapper(wrapper);
  if (registry) {
    // libwayland calls a listener's functions through a table of untyped function pointers.
    client->addListener(registry, reinterpret_cast<void (**)()>(&listener), &names);
    client->roundtripQueue(display, queue);
    client->destroy(registry);
  }
  client->destroyQueue(queue);
  return names;
}

}  // namespace platform::wayland
