# GoogleTest and GoogleMock. A native build takes the installed package; a
# cross build compiles Debian's sources (package googletest) with the cross
# compiler, since no package holds them built for the target.
if(CMAKE_CROSSCOMPILING)
  set(KJ_GOOGLETEST_SOURCE /usr/src/googletest
      CACHE PATH "GoogleTest's sources, compiled for a cross build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  # Windows threads, not the posix emulation beside them.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  # Its targets come with the GTest:: names the installed package gives.
  add_subdirectory(${KJ_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
