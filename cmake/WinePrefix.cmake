# Makes the Wine prefix PREFIX (its C: drive and registry) when it does not
# exist yet: cmake -DPREFIX=... -P WinePrefix.cmake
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
