# Install rules and the Debian package for the zerniks executable: the program, its desktop
# entry, icons, AppStream metainfo and man page. Does nothing when the windows are not built.

if(NOT TARGET zerniks)
  return()
endif()

set(ZERNIKS_APP_ID org.example.zerniks)
set(_data ${PROJECT_SOURCE_DIR}/data)

# Group-writable directories in a .deb draw lintian errors; do not inherit the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS zerniks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_data}/zerniks.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The man page and the metainfo take the release's version and date from cmake/release.cmake.
configure_file(${_data}/zerniks.1.in ${PROJECT_BINARY_DIR}/data/zerniks.1 @ONLY)
configure_file(${_data}/zerniks.metainfo.xml.in ${PROJECT_BINARY_DIR}/data/zerniks.metainfo.xml
               @ONLY)
# AppStream tools look the component up by the file name, so it carries the id.
install(FILES ${PROJECT_BINARY_DIR}/data/zerniks.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${ZERNIKS_APP_ID}.metainfo.xml)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${_data}/icons/hicolor/${size}x${size}/apps/zerniks.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${_data}/icons/hicolor/scalable/apps/zerniks.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian installs man pages and changelogs gzipped; -n keeps the name and time stamp out, so
# the package is reproducible. Without gzip they go in plain, which man and less read as well.
find_program(ZERNIKS_GZIP gzip)
function(zerniks_gzipped source name out)
  if(NOT ZERNIKS_GZIP)
    set(${out} ${source} PARENT_SCOPE)
    return()
  endif()
  set(gz ${PROJECT_BINARY_DIR}/data/${name}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
    COMMAND sh -c "'${ZERNIKS_GZIP}' -9n -c '${source}' > '${gz}'"
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(zerniks-gzip-${name} ALL DEPENDS ${gz})
  set(${out} ${gz} PARENT_SCOPE)
endfunction()

zerniks_gzipped(${PROJECT_BINARY_DIR}/data/zerniks.1 zerniks.1 _man)
install(FILES ${_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence terms and the package's history, where Debian keeps them for every package.
zerniks_gzipped(${_data}/debian/changelog changelog.Debian _changelog)
install(FILES ${_data}/debian/copyright ${_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The overrides for Debian's checker. The one for the missing homepage stands only where the
# release's appstreamcli warns about it (AppStream 1.0 and later, Debian 13 on): on Debian 12's
# 0.16 lintian would call it unused. Without appstreamcli the release is taken to be a newer one.
set(_overrides ${PROJECT_BINARY_DIR}/data/lintian-overrides)
file(READ ${_data}/debian/lintian-overrides _text)
find_program(ZERNIKS_APPSTREAMCLI appstreamcli)
set(_appstream_version 1.0)
if(ZERNIKS_APPSTREAMCLI)
  execute_process(COMMAND ${ZERNIKS_APPSTREAMCLI} --version OUTPUT_VARIABLE _said ERROR_QUIET)
  if(_said MATCHES "version: ([0-9.]+)")
    set(_appstream_version ${CMAKE_MATCH_1})
  endif()
endif()
if(_appstream_version VERSION_GREATER_EQUAL 1.0)
  file(READ ${_data}/debian/lintian-overrides.appstream-1 _more)
  string(APPEND _text "${_more}")
endif()
file(CONFIGURE OUTPUT ${_overrides} CONTENT "${_text}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${_data}/debian/lintian-overrides ${_data}/debian/lintian-overrides.appstream-1)
install(FILES ${_overrides} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zerniks)

# Stripped as dh_strip strips a program: no symbols or debug info, and none of the sections
# that only say which compiler and linker made it. CPack strips the symbols (CPACK_STRIP_FILES
# below); the two sections go here, after it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zerniks\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# As in any Debian package, the version is the one the changelog's top entry names: this
# release, then the Debian revision (cmake/release.cmake reads both).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerniks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zerniks team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timer-driven random number generator")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZERNIKS_DEBIAN_REVISION})
# Debian requires a maintainer with an address. The project has no mailing address of its
# own, so whoever builds a package to hand on names themselves, as Debian's tools read it
# (DEBFULLNAME and DEBEMAIL) or with -DZERNIKS_MAINTAINER.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(_maintainer "Zerniks team <zerniks-team@example.org>")
endif()
set(ZERNIKS_MAINTAINER "${_maintainer}" CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZERNIKS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out to P052's measures (it stands in for Palatino Linotype); with any
# other face fontconfig picks, the viewer's labels are cut off mid-word and nothing says why.
# So the font is a dependency, not a recommendation that --no-install-recommends would drop.
# So are Qt's platform plugins (xcb among them), which libqt6gui6 only recommends: without
# them the program cannot open a window and stops at start-up.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, qt6-qpa-plugins")
# Qt's private headers (the platform interface; the frames' decoration where it is built) tie
# the program to the exact Qt it was built with. Debian's Qt packages provide a virtual
# package naming that version (qt6-base-abi on Debian 12, qt6-base-private-abi and
# qt6-waylandclient-private-abi later), and a program built on private headers depends on it,
# so that an upgrade of Qt waits for a rebuild rather than breaking the program.
function(zerniks_private_abi packages abi_names out)
  execute_process(COMMAND dpkg-query -W "-f=\${Provides}\n" ${packages}
                  OUTPUT_VARIABLE _provides ERROR_QUIET)
  string(REGEX MATCH "(${abi_names}) \\(= [^)]+\\)" _abi "${_provides}")
  set(${out} "${_abi}" PARENT_SCOPE)
endfunction()
zerniks_private_abi("libqt6core6*" "qt6-base-private-abi|qt6-base-abi" _base_abi)
if(_base_abi)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${_base_abi}")
endif()
if(ZERNIKS_DRAWN_FRAMES)
  zerniks_private_abi("libqt6waylandclient6*" "qt6-waylandclient-private-abi" _wayland_abi)
  if(_wayland_abi)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${_wayland_abi}")
  endif()
endif()
# Qt's own texts (dialog buttons, the fields' menus) in the user's language, and Qt's Wayland
# platform for a Wayland session without XWayland; the program runs without either, in
# English Qt texts or through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this and indents it as Debian's extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Зерникс is a small Qt desktop program that draws pseudo-random whole\n\
numbers every tenth of a second, by digit count, elapsed time, mouse\n\
movement, a combination of these, or below a key number. Accepted\n\
numbers are kept in a history of 1000 slots that a viewer window browses\n\
and a report describes.")

include(CPack)
