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
# AppStream tools look the component up by the file name, so it carries the id.
install(FILES ${_data}/zerniks.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${ZERNIKS_APP_ID}.metainfo.xml)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${_data}/icons/hicolor/${size}x${size}/apps/zerniks.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${_data}/icons/hicolor/scalable/apps/zerniks.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian installs man pages gzipped; -n keeps the name and time stamp out, so the package is
# reproducible. Without gzip the page goes in plain, which man reads just as well.
find_program(ZERNIKS_GZIP gzip)
if(ZERNIKS_GZIP)
  set(_man ${PROJECT_BINARY_DIR}/data/zerniks.1.gz)
  add_custom_command(
    OUTPUT ${_man}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
    COMMAND sh -c "'${ZERNIKS_GZIP}' -9n -c '${_data}/zerniks.1' > '${_man}'"
    DEPENDS ${_data}/zerniks.1
    COMMENT "Compressing the man page"
    VERBATIM)
  add_custom_target(zerniks-man ALL DEPENDS ${_man})
else()
  set(_man ${_data}/zerniks.1)
endif()
install(FILES ${_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerniks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zerniks team")
set(CPACK_PACKAGE_CONTACT "Zerniks team <zerniks-team@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timer-driven random number generator")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zerniks team <zerniks-team@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (dialog buttons, the fields' menus) in the user's language; the program runs
# in English Qt texts without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this and indents it as Debian's extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Зерникс is a small Qt desktop program that draws pseudo-random whole\n\
numbers every tenth of a second, by digit count, elapsed time, mouse\n\
movement, a combination of these, or below a key number. Accepted\n\
numbers are kept in a history of 1000 slots that a viewer window browses\n\
and a report describes.")

include(CPack)
