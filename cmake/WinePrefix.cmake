# Makes the Wine prefix PREFIX (its C: drive and registry) when it does not
# exist yet: cmake -DPREFIX=... [-DLOCALES=FOLDER] -P WinePrefix.cmake
# With LOCALES, the prefix is a Japanese system's: the C library's locale
# ja_JP.UTF-8 is compiled into FOLDER (no root needed; LOCPATH names it), and
# Wine, started with that locale, takes the language, code page and face
# names of a Japanese Windows. The programs run there need the same LANG,
# LC_ALL and LOCPATH.
if(LOCALES)
  if(NOT EXISTS "${LOCALES}/ja_JP.UTF-8/LC_CTYPE")
    find_program(LOCALEDEF localedef REQUIRED)
    file(MAKE_DIRECTORY "${LOCALES}")
    execute_process(COMMAND ${LOCALEDEF} -i ja_JP -f UTF-8 "${LOCALES}/ja_JP.UTF-8"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT EXISTS "${LOCALES}/ja_JP.UTF-8/LC_CTYPE")
      message(FATAL_ERROR "localedef could not make ja_JP.UTF-8 in ${LOCALES} (package locales)")
    endif()
  endif()
  set(ENV{LOCPATH} "${LOCALES}")
  set(ENV{LANG} "ja_JP.UTF-8")
  set(ENV{LC_ALL} "ja_JP.UTF-8")
endif()
if(EXISTS "${PREFIX}/system.reg")
  return()
endif()
find_program(WINEBOOT wineboot REQUIRED)
set(ENV{WINEPREFIX} "${PREFIX}")
set(ENV{WINEDEBUG} "-all")
# No desktop menus of the prefix's programs in the build machine's home.
set(ENV{WINEDLLOVERRIDES} "winemenubuilder.exe=d")
execute_process(COMMAND ${WINEBOOT} --init RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/system.reg")
  message(FATAL_ERROR "wineboot could not make the Wine prefix ${PREFIX}")
endif()
# Wine hides names that begin with a dot, as POSIX does; Windows does not.
find_program(WINE wine REQUIRED)
execute_process(COMMAND ${WINE} reg add "HKCU\\Software\\Wine" /v ShowDotFiles /d Y /f
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Wine's setting ShowDotFiles could not be made")
endif()
