# Installing nuvero as a Linux program, and its Debian package (cpack -G DEB,
# `make package`). The installed layout:
#
#   bin/nuvero               the launcher: the per-user program folder and the
#                            regional setting the till needs
#   libexec/nuvero/nuvero    the program itself, started by the launcher
#   lib/                     libtolplatform.so and libtolbase.so, found
#                            through the RPATH (no LD_LIBRARY_PATH)
#   share/nuvero/            the skin pictures and the starter tolvane.ini
#   share/applications/      the desktop entry
#
# The program stays off the PATH: started bare it would take its own folder
# for the program folder.
include(GNUInstallDirs)

set(NUVERO_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/nuvero)
set(NUVERO_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/nuvero)

file(RELATIVE_PATH _nuvero_lib_rel /${NUVERO_PROGRAM_DIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(nuvero PROPERTIES INSTALL_RPATH "$ORIGIN/${_nuvero_lib_rel}")
# Each library finds the other beside it (a RUNPATH does not carry over to
# the libraries a program loads).
set_target_properties(tolplatform tolbase PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS nuvero RUNTIME DESTINATION ${NUVERO_PROGRAM_DIR})
install(TARGETS tolplatform tolbase LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES
  resources/skin/back.gif resources/skin/back2.gif resources/skin/back3.gif
  resources/skin/back4.gif resources/skin/logo.bmp resources/tolvane.ini
  DESTINATION ${NUVERO_SHARE_DIR})

file(RELATIVE_PATH NUVERO_LAUNCHER_PROGRAM /${CMAKE_INSTALL_BINDIR} /${NUVERO_PROGRAM_DIR}/nuvero)
file(RELATIVE_PATH NUVERO_LAUNCHER_SHARE /${CMAKE_INSTALL_BINDIR} /${NUVERO_SHARE_DIR})
configure_file(packaging/nuvero.in ${CMAKE_BINARY_DIR}/packaging/nuvero @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/nuvero DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/nuvero.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# ---- the Debian package -----------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuvero)
set(CPACK_PACKAGE_VENDOR "Nuvero Development Company")
set(CPACK_PACKAGE_CONTACT "Nuvero Development Company")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point of sale for restaurants and shops")
set(CPACK_PACKAGE_DESCRIPTION "nuvero, the cashier's program: bills per table, payments, the receipt printer and the back office, with tolbase, its database library.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The run-time libraries come from the binaries (dpkg-shlibdeps): Qt's
# widgets and print support, SQLite, libsodium, libxlsxwriter, libzip,
# expat, libpq. locales: the postinst makes sure en_US.UTF-8 is there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "locales")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
