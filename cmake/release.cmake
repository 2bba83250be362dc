# The release, read from the top entry of data/debian/changelog, the one place a release is
# written: ZERNIKS_RELEASE_VERSION (2.0.0) becomes the project's version, which the program's
# --version, the package, the metainfo, the man page and the tests all take;
# ZERNIKS_DEBIAN_REVISION counts the packagings of one release (the 1 of 2.0.0-1); and
# ZERNIKS_RELEASE_DATE (2026-12-22), the entry's day, dates the man page and the metainfo's
# release. Included before project(), which needs the version.

set(_changelog ${CMAKE_CURRENT_LIST_DIR}/../data/debian/changelog)
file(STRINGS ${_changelog} _top LIMIT_COUNT 1)
if(NOT _top MATCHES "^zerniks \\(([0-9][0-9.]*)-([^)-]+)\\) ")
  message(FATAL_ERROR "data/debian/changelog does not open with a zerniks (VERSION-REVISION) entry")
endif()
set(ZERNIKS_RELEASE_VERSION ${CMAKE_MATCH_1})
set(ZERNIKS_DEBIAN_REVISION ${CMAKE_MATCH_2})

# The entry ends with its trailer line: " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
file(STRINGS ${_changelog} _trailers REGEX "^ -- ")
list(GET _trailers 0 _trailer)
if(NOT _trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "data/debian/changelog's top entry has no date in its trailer line")
endif()
set(_day ${CMAKE_MATCH_1})
set(_month_name ${CMAKE_MATCH_2})
set(_year ${CMAKE_MATCH_3})
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months ${_month_name} _month)
if(_month LESS 0)
  message(FATAL_ERROR "data/debian/changelog's top entry names no month: ${_month_name}")
endif()
math(EXPR _month "${_month} + 1")
math(EXPR _day "${_day}")
# Two digits each, as ISO 8601 writes them.
if(_month LESS 10)
  set(_month 0${_month})
endif()
if(_day LESS 10)
  set(_day 0${_day})
endif()
set(ZERNIKS_RELEASE_DATE ${_year}-${_month}-${_day})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog})
