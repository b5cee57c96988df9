# What is installed beside the programs, and the package CPack makes of it:
# a ZIP archive for Windows, a Debian package elsewhere.
include(GNUInstallDirs)
set(CPACK_PACKAGE_NAME kalvor-judge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Converts Kalvor V4 result folders into liquefaction judgement files")

if(WIN32)
  # A folder to unpack anywhere: the program, a Japanese read-me and the
  # licence, as text Notepad shows right (CR LF; the read-me UTF-8 with a
  # byte-order mark, without which Notepad may take it for the ANSI code page).
  string(ASCII 239 187 191 byte_order_mark)
  file(READ ${PROJECT_SOURCE_DIR}/data/windows/README.txt read_me)
  string(REPLACE "\n" "\r\n" read_me "${read_me}")
  file(WRITE ${PROJECT_BINARY_DIR}/package/README.txt "${byte_order_mark}${read_me}")
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REPLACE "\n" "\r\n" licence "${licence}")
  file(WRITE ${PROJECT_BINARY_DIR}/package/LICENSE.txt "${licence}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/data/windows/README.txt ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES ${PROJECT_BINARY_DIR}/package/README.txt ${PROJECT_BINARY_DIR}/package/LICENSE.txt
          DESTINATION .)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME kalvor-judge-${PROJECT_VERSION}-windows-x64)
  set(CPACK_STRIP_FILES ON)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/data/kalvor-judge.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/kalvor-judge.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_CONTACT "kalvor-judge maintainers <maintainers@users.noreply.example>")
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  # Work the dependencies out from the binaries (dpkg-shlibdeps).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded at run time, so no binary names them: the window's platform plugins,
  # a Japanese font (without one Qt draws boxes for every caption) and Qt's
  # Japanese texts (without them the message boxes' buttons read in English).
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qt6-translations-l10n")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
include(CPack)
