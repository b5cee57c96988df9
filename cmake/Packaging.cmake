# What is installed beside the programs. On Windows the installer and the
# ZIP archive are made of it; elsewhere the Debian package is built from the
# source by debian/ (scripts/package).
include(GNUInstallDirs)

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

  # The installer and the ZIP, from the same stripped programs
  # (cmake/WindowsPackages.cmake; scripts/package-windows makes them again,
  # signed, when it is given a certificate).
  find_program(KJ_MAKENSIS makensis)
  if(KJ_MAKENSIS)
    set(packages ${PROJECT_BINARY_DIR}/kalvor-judge-${PROJECT_VERSION}-setup.exe
                 ${PROJECT_BINARY_DIR}/kalvor-judge-${PROJECT_VERSION}-windows-x64.zip)
    add_custom_command(
      OUTPUT ${packages}
      COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
              -DVERSION=${PROJECT_VERSION} -DOUT_DIR=${PROJECT_BINARY_DIR}
              -P ${PROJECT_SOURCE_DIR}/cmake/WindowsPackages.cmake
      DEPENDS kalvor-judge kalvor-judge-cli ${PROJECT_SOURCE_DIR}/cmake/WindowsPackages.cmake
              ${PROJECT_SOURCE_DIR}/data/windows/installer.nsi ${PROJECT_SOURCE_DIR}/data/windows/kalvor-judge.ico
              ${PROJECT_BINARY_DIR}/package/README.txt ${PROJECT_BINARY_DIR}/package/LICENSE.txt
      COMMENT "Making kalvor-judge-${PROJECT_VERSION}-setup.exe and the ZIP archive"
      VERBATIM)
    add_custom_target(kj_windows_packages ALL DEPENDS ${packages})
  endif()
else()
  # What a desktop expects beside the programs: the menu entry, the icon at
  # every size (the PNGs drawn from the SVG here), the software centre's
  # metainfo with this release, and manual pages in English and Japanese.
  # The Debian package (debian/) is made from this install.
  install(FILES ${PROJECT_SOURCE_DIR}/data/kalvor-judge.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/kalvor-judge.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  find_program(KJ_RSVG_CONVERT rsvg-convert)
  if(KJ_RSVG_CONVERT)
    set(icons "")
    foreach(size 16 24 32 48 64 128 256)
      set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/kalvor-judge.png)
      add_custom_command(
        OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${KJ_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon}
                ${PROJECT_SOURCE_DIR}/data/kalvor-judge.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/data/kalvor-judge.svg
        VERBATIM)
      install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
      list(APPEND icons ${icon})
    endforeach()
    add_custom_target(kj_icons ALL DEPENDS ${icons})
  endif()
  # The metainfo and the manual pages name the release and its date.
  include(ReleaseDate)
  set(KJ_METAINFO ${PROJECT_BINARY_DIR}/org.kalvor_judge.kalvor_judge.metainfo.xml)
  configure_file(${PROJECT_SOURCE_DIR}/data/kalvor-judge.metainfo.xml.in ${KJ_METAINFO} @ONLY)
  install(FILES ${KJ_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(page kalvor-judge.1 kalvor-judge-cli.1 ja/kalvor-judge.1 ja/kalvor-judge-cli.1)
    configure_file(${PROJECT_SOURCE_DIR}/data/man/${page}.in ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  endforeach()
  install(FILES ${PROJECT_BINARY_DIR}/man/kalvor-judge.1 ${PROJECT_BINARY_DIR}/man/kalvor-judge-cli.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_BINARY_DIR}/man/ja/kalvor-judge.1 ${PROJECT_BINARY_DIR}/man/ja/kalvor-judge-cli.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
endif()
