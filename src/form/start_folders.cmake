# Where the window's lists start (the folder given, or the kept folders):
# decided apart from both windows, which only read and keep the folders.
kj_library(kj_start_folders SOURCES form/start_folders.cpp)
find_package(Threads REQUIRED)
target_link_libraries(kj_start_folders PUBLIC Threads::Threads)
