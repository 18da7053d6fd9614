# Installing nuvero as a Linux program, and its Debian package (cpack -G DEB,
# `make package`). The installed layout:
#
#   bin/nuvero               the launcher: the per-user program folder and the
#                            regional setting the till needs
#   libexec/nuvero/nuvero    the program itself, started by the launcher
#   lib/nuvero/              libtolplatform.so and libtolbase.so, the program's
#                            own (found through its RUNPATH, no LD_LIBRARY_PATH),
#                            and locale/, the locale en_US.UTF-8 the package's
#                            postinst makes there
#   share/nuvero/            the skin pictures and the starter tolvane.ini
#   share/applications/      the desktop entry
#   share/icons/hicolor/     the icon, in the usual sizes and as SVG
#   share/man/man1/          the manual page nuvero.1
#   share/doc/nuvero/        copyright and changelog
#
# The program stays off the PATH: started bare it would take its own folder
# for the program folder.
include(GNUInstallDirs)

set(NUVERO_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/nuvero)
set(NUVERO_LIB_DIR ${CMAKE_INSTALL_LIBDIR}/nuvero)
set(NUVERO_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/nuvero)
set(NUVERO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/nuvero)

file(RELATIVE_PATH _nuvero_lib_rel /${NUVERO_PROGRAM_DIR} /${NUVERO_LIB_DIR})
set_target_properties(nuvero PROPERTIES INSTALL_RPATH "$ORIGIN/${_nuvero_lib_rel}")
# Each library finds the other beside it (a RUNPATH does not carry over to
# the libraries a program loads).
set_target_properties(tolplatform tolbase PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS nuvero RUNTIME DESTINATION ${NUVERO_PROGRAM_DIR})
install(TARGETS tolplatform tolbase LIBRARY DESTINATION ${NUVERO_LIB_DIR})
install(FILES
  resources/skin/back.gif resources/skin/back2.gif resources/skin/back3.gif
  resources/skin/back4.gif resources/skin/logo.bmp resources/tolvane.ini
  DESTINATION ${NUVERO_SHARE_DIR})

file(RELATIVE_PATH NUVERO_LAUNCHER_PROGRAM /${CMAKE_INSTALL_BINDIR} /${NUVERO_PROGRAM_DIR}/nuvero)
file(RELATIVE_PATH NUVERO_LAUNCHER_SHARE /${CMAKE_INSTALL_BINDIR} /${NUVERO_SHARE_DIR})
file(RELATIVE_PATH NUVERO_LAUNCHER_LIB /${CMAKE_INSTALL_BINDIR} /${NUVERO_LIB_DIR})
configure_file(packaging/nuvero.in ${CMAKE_BINARY_DIR}/packaging/nuvero @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/nuvero DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/nuvero.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES resources/icon/nuvero-${size}.png RENAME nuvero.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES resources/icon/nuvero.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog go in compressed as Debian has them
# (gzip -9n: no name or time stamp in the file, the same bytes at each build).
# The changelog names the maintainer, so it is set before the changelog is made.
set(NUVERO_PACKAGE_MAINTAINER "Nuvero Development Company <packaging@nuvero.example>"
  CACHE STRING "The Debian package's Maintainer: a name and an e-mail address")
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(_nuvero_gz)
foreach(doc packaging/nuvero.1 ${CMAKE_BINARY_DIR}/packaging/changelog)
  get_filename_component(_name ${doc} NAME)
  set(_out ${CMAKE_BINARY_DIR}/packaging/${_name}.gz)
  add_custom_command(OUTPUT ${_out}
    COMMAND gzip -9n -c ${doc} > ${_out}
    DEPENDS ${doc} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
  list(APPEND _nuvero_gz ${_out})
endforeach()
add_custom_target(nuvero_docs ALL DEPENDS ${_nuvero_gz})
install(FILES ${CMAKE_BINARY_DIR}/packaging/nuvero.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${NUVERO_DOC_DIR})

# ---- the Debian package -----------------------------------------------------------
# The maintainer scripts know where the package puts its own folder.
set(NUVERO_PACKAGE_LIB_DIR /usr/${NUVERO_LIB_DIR})
foreach(script postinst prerm postrm)
  configure_file(packaging/${script}.in ${CMAKE_BINARY_DIR}/packaging/debian/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuvero)
set(CPACK_PACKAGE_VENDOR "Nuvero Development Company")
set(CPACK_PACKAGE_CONTACT "${NUVERO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUVERO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point of sale for restaurants and shops")
set(CPACK_PACKAGE_DESCRIPTION "The cashier's program: bills per table, payments in cash, by card,
on account or split, the receipt printer and the back office, with its
database library tolbase. It keeps its data in SQLite or on a PostgreSQL
server.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The run-time libraries come from the binaries (dpkg-shlibdeps): Qt's
# widgets and print support, SQLite, libsodium, libxlsxwriter, libzip,
# expat, libpq, libxcb. locales: the sources the postinst makes en_US.UTF-8 from.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "locales")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_BINARY_DIR}/packaging/debian/postinst ${CMAKE_BINARY_DIR}/packaging/debian/prerm
  ${CMAKE_BINARY_DIR}/packaging/debian/postrm ${CMAKE_SOURCE_DIR}/packaging/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
