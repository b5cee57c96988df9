// Writes a generated source folder, for timing whole runs of the programs:
//   write_source_site largest|typical FOLDER
// The folder is made when it does not exist.

#include <filesystem>
#include <iostream>
#include <string_view>

#include "source_site.h"

int main(int argc, char** argv) {
    const std::string_view size = argc == 3 ? argv[1] : "";
    if (size != "largest" && size != "typical") {
        std::cerr << "usage: write_source_site largest|typical FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    kj::bench::WriteSourceSite(folder,
                               size == "largest" ? kj::bench::kLargest : kj::bench::kTypical);
    return 0;
}
