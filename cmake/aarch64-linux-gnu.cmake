# Cross-build for arm64 with Debian's g++-aarch64-linux-gnu; the tests run under qemu's user-mode
# emulator, which finds arm64's loader and libraries under the cross sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Debian 12's qemu-user-static names it qemu-aarch64-static; from Debian 13 on qemu-user holds
# the static build as qemu-aarch64 (13's qemu-user-static only links the old name to it, and
# testing has no qemu-user-static at all).
find_program(ZERNIKS_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZERNIKS_QEMU_AARCH64)
  message(FATAL_ERROR "no qemu-aarch64-static or qemu-aarch64 to run the arm64 tests with: "
                      "install qemu-user-static (Debian 12) or qemu-user (later releases), "
                      "as scripts/install-deps does")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZERNIKS_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
