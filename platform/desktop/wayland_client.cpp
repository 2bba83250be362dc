#include "platform/desktop/wayland_client.h"

#include <dlfcn.h>

#include <optional>

namespace platform::wayland {

namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<ClientLibrary> Load() {
  void* const library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (!library) return std::nullopt;
  ClientLibrary client{};
  const bool found = Find(library, "wl_proxy_marshal_flags", client.marshalFlags) &&
                     Find(library, "wl_proxy_get_version", client.version) &&
                     Find(library, "wl_proxy_add_listener", client.addListener) &&
                     Find(library, "wl_proxy_destroy", client.destroy) &&
                     Find(library, "wl_proxy_create_wrapper", client.createWrapper) &&
                     Find(library, "wl_proxy_wrapper_destroy", client.destroyWrapper) &&
                     Find(library, "wl_proxy_set_queue", client.setQueue) &&
                     Find(library, "wl_display_create_queue", client.createQueue) &&
                     Find(library, "wl_event_queue_destroy", client.destroyQueue) &&
                     Find(library, "wl_display_roundtrip_queue", client.roundtripQueue);
  client.registryInterface = dlsym(library, "wl_registry_interface");
  if (!found || !client.registryInterface) return std::nullopt;
  return client;
}

}  // namespace

const ClientLibrary* LoadedClientLibrary() {
  static const std::optional<ClientLibrary> client = Load();
  return client ? &*client : nullptr;
}

}  // namespace platform::wayland
