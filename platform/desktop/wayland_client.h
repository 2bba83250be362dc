#pragma once
// The few functions of libwayland-client that the program calls itself, found in the process.
// Qt's wayland platform loads the library (not into the global scope) before the application
// object stands; the program neither links it nor loads it on any other platform.

#include <cstdint>

namespace platform::wayland {

struct ClientLibrary {
  // Requests: the proxy, the request's number in its protocol, the interface of the object it
  // creates (or null), the version, flags, then the request's arguments.
  void* (*marshalFlags)(void* proxy, std::uint32_t opcode, const void* interface,
                        std::uint32_t version, std::uint32_t flags, ...);
  std::uint32_t (*version)(void* proxy);
  int (*addListener)(void* proxy, void (**implementation)(), void* data);
  void (*destroy)(void* proxy);
  // A wrapper sends requests for its proxy whose new objects' events go to the wrapper's queue.
  void* (*createWrapper)(void* proxy);
  void (*destroyWrapper)(void* wrapper);
  void (*setQueue)(void* proxy, void* queue);
  void* (*createQueue)(void* display);
  void (*destroyQueue)(void* queue);
  int (*roundtripQueue)(void* display, void* queue);
  const void* registryInterface;
};

// Null where the library is not in the process, or lacks one of them.
const ClientLibrary* LoadedClientLibrary();

}  // namespace platform::wayland
