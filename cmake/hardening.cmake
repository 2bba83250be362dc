# Debian's hardening flags, as dpkg-buildflags gives them to every package Debian builds:
# fortified libc calls, the strong stack protector, format checks, read-only relocations
# bound at start-up (relro, bindnow). Optimisation and debug info stay with the build type,
# so only those two of dpkg's flags are dropped. The sanitizer, fuzz and cross presets turn
# it off: the sanitizers' interceptors stand in for the fortified calls, and dpkg-buildflags
# answers for this machine's architecture, not the cross target's.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(_hardening_default OFF)  # _FORTIFY_SOURCE needs an optimising build
else()
  set(_hardening_default ON)
endif()
option(ZERNIKS_HARDENING "Compile and link with Debian's hardening flags (dpkg-buildflags)"
       ${_hardening_default})
if(NOT ZERNIKS_HARDENING)
  return()
endif()

# The program itself builds without dpkg's tools; only its package needs them.
find_program(ZERNIKS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ZERNIKS_DPKG_BUILDFLAGS)
  message(WARNING "No dpkg-buildflags (package dpkg-dev): building without Debian's hardening")
  return()
endif()

function(_zerniks_dpkg_flags kind out)
  # Run from the source tree, so -ffile-prefix-map maps it to "." as in a Debian build.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            "DEB_${kind}_MAINT_STRIP=-g -O2" ${ZERNIKS_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

_zerniks_dpkg_flags(CPPFLAGS _cppflags)
_zerniks_dpkg_flags(CXXFLAGS _cxxflags)
_zerniks_dpkg_flags(LDFLAGS _ldflags)
add_compile_options(${_cppflags} ${_cxxflags})
add_link_options(${_ldflags})
message(STATUS "Hardening from dpkg-buildflags: ${_cppflags} ${_cxxflags} ${_ldflags}")
