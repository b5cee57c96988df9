# Cross build for 64-bit Windows with Debian's mingw-w64 (package
# g++-mingw-w64-x86-64-posix). The posix thread model is the one whose C++
# library has std::thread and std::mutex. The programs run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KJ_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KJ_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KJ_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KJ_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KJ_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs no DLL of the compiler's beside it: the C++ library,
# libgcc and the thread library are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and test discovery run the programs through Wine.
find_program(KJ_WINE wine)
if(KJ_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KJ_WINE})
endif()
# Wine shows the build machine's root as drive Z:; a test program is handed
# the source folder and its own programs under that drive.
set(KJ_TEST_PATH_PREFIX "Z:" CACHE STRING "What test programs put before a path of the build machine")
