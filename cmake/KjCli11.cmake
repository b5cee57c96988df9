# CLI11, the header-only argument parser (Debian's libcli11-dev), as the
# target kj_cli11. A cross build must not see the build machine's
# /usr/include, whose C library headers would shadow its own: there only the
# CLI/ folder is made visible, through a link in the build tree.
if(CMAKE_CROSSCOMPILING)
  find_path(KJ_CLI11_HEADERS CLI/CLI.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(kj_cli11_dir ${CMAKE_BINARY_DIR}/cli11-include)
  file(MAKE_DIRECTORY ${kj_cli11_dir})
  file(CREATE_LINK ${KJ_CLI11_HEADERS}/CLI ${kj_cli11_dir}/CLI SYMBOLIC)
  add_library(kj_cli11 INTERFACE)
  target_include_directories(kj_cli11 SYSTEM INTERFACE ${kj_cli11_dir})
else()
  find_package(CLI11 CONFIG REQUIRED)
  add_library(kj_cli11 INTERFACE)
  target_link_libraries(kj_cli11 INTERFACE CLI11::CLI11)
endif()
