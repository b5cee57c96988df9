# Makes the Wine prefix PREFIX (its C: drive and registry) for a build's
# tests, and gives it, or one found there (made by an earlier build or by
# hand), the settings the tests need:
#   cmake -DPREFIX=<build folder>/<name> [-DLOCALES=FOLDER] -P WinePrefix.cmake
# Only a prefix directly inside a build folder (beside its CMakeCache.txt) is
# touched: these settings are the tests', never those of a user's own prefix.
# With LOCALES, the prefix is a Japanese system's: the C library's locale
# ja_JP.UTF-8 is compiled into FOLDER (no root needed; LOCPATH names it), and
# Wine, started with that locale, takes the language, code page and face
# names of a Japanese Windows. The programs run there need the same LANG,
# LC_ALL and LOCPATH.
cmake_minimum_required(VERSION 3.25)
if(NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DPREFIX=<build folder>/<name> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()
get_filename_component(PREFIX "${PREFIX}" ABSOLUTE)
get_filename_component(build_folder "${PREFIX}" DIRECTORY)
if(NOT EXISTS "${build_folder}/CMakeCache.txt")
  message(FATAL_ERROR "${PREFIX} is not a Wine prefix of a build (no CMakeCache.txt beside it): left alone")
endif()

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

find_program(WINEBOOT wineboot REQUIRED)
find_program(WINESERVER wineserver REQUIRED)
find_program(WINE wine REQUIRED)
set(ENV{WINEPREFIX} "${PREFIX}")
# No desktop menus of the prefix's programs in the build machine's home.
set(ENV{WINEDLLOVERRIDES} "winemenubuilder.exe=d")

# wineboot returns before the Wine server has written the registry; the
# prefix is whole only once the server has ended. Its words are shown when it
# fails, and it is tried once more from nothing.
if(NOT EXISTS "${PREFIX}/system.reg")
  foreach(attempt 1 2)
    set(ENV{WINEDEBUG} "fixme-all")
    execute_process(COMMAND ${WINEBOOT} --init RESULT_VARIABLE result OUTPUT_VARIABLE said
                    ERROR_VARIABLE said TIMEOUT 300)
    execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE waited TIMEOUT 300)
    if(result EQUAL 0 AND waited EQUAL 0 AND EXISTS "${PREFIX}/system.reg" AND EXISTS "${PREFIX}/user.reg")
      break()
    endif()
    set(failure "wineboot could not make the Wine prefix ${PREFIX} (attempt ${attempt}: wineboot ${result}, "
                "wineserver -w ${waited}). It said:\n${said}")
    if(attempt EQUAL 1)
      message(WARNING ${failure} "\nTrying once more from nothing.")
      file(REMOVE_RECURSE "${PREFIX}")
    else()
      message(FATAL_ERROR ${failure})
    endif()
  endforeach()
endif()

# The tests' settings, also for a prefix found: Wine hides names that begin
# with a dot, as POSIX does, where Windows shows them; and the menu builder is
# off in the prefix itself, so that a program run by hand without
# WINEDLLOVERRIDES makes no menus either.
set(ENV{WINEDEBUG} "-all")
function(wine_setting key name value)
  execute_process(COMMAND ${WINE} reg add "${key}" /v "${name}" /d "${value}" /f RESULT_VARIABLE result
                  OUTPUT_VARIABLE said ERROR_VARIABLE said TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Wine's setting ${key}\\${name} could not be made in ${PREFIX}:\n${said}")
  endif()
endfunction()
wine_setting("HKCU\\Software\\Wine" ShowDotFiles Y)
wine_setting("HKCU\\Software\\Wine\\DllOverrides" winemenubuilder.exe "")
