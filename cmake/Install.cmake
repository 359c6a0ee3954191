# The installed layout, which runs from anywhere:
#   lib/kolaris/    the host program, the module, the toolkit library, the toolkit's SDL library
#                   and the archive, side by side, so the host finds the module and the module
#                   the archive beside the host program (every binary finds the toolkit through
#                   its $ORIGIN run path, the toolkit its SDL library beside itself)
#   bin/kolaris     a link to the host program
#   share/          the desktop entry, our icon, the licences
# and a Debian package of it made by CPack (scripts/package).
set(ZAP_INSTALL_DIR lib/kolaris)

install(TARGETS kolaris RUNTIME DESTINATION ${ZAP_INSTALL_DIR})
install(TARGETS kol_Gapfill toolkit toolkit_sdl LIBRARY DESTINATION ${ZAP_INSTALL_DIR})
install(FILES ${ZAP_BIN_DIR}/kol_Gapfill.dat DESTINATION ${ZAP_INSTALL_DIR})
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${ZAP_INSTALL_DIR}/kolaris \"\${bin}/kolaris\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/kolaris -> ../${ZAP_INSTALL_DIR}/kolaris\")
")
install(FILES packaging/kolaris.desktop DESTINATION share/applications)
install(FILES packaging/kolaris.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/copyright assets/LICENSES/Apache-2.0.txt assets/LICENSES/SOURCES
  DESTINATION share/doc/kolaris)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolaris)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Speech therapy host with the writing exercise Zapelnik - Pisanie")
set(CPACK_PACKAGE_DESCRIPTION "Kolaris runs speech and language therapy exercises for people with
aphasia. Its exercise Zapelnik - Pisanie trains writing nouns in context: the patient types the
noun missing from a Polish sentence, with aids the therapist chooses, over 23 levels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kolaris developers <kolaris@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The run-time libraries come from the binaries themselves (dpkg-shlibdeps), so a library a
# later change links is never forgotten; the host's own toolkit library lies beside it. The
# fonts the exercise's texts are measured and drawn with, and the speech synthesizer's data
# with its Polish voice (the spoken cue), are named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${ZAP_BIN_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, espeak-ng-data, libpq5")
include(CPack)
