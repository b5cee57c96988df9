// corpus_folders TARGET OUT INPUT_FOLDER...: writes a source folder under OUT
// for each saved input of the fuzz target TARGET (source_folder or
// record_reader) found in the input folders, and prints, one a line, the
// folder as a conversion is to be given it. A record_reader input is one file:
// it goes into four folders, once under each source file's name. Used by
// bench/same-results to compare whole conversions of two builds.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "folder_input.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder `name` under `out`, made anew.
fs::path NewFolder(const fs::path& out, const std::string& name) {
    const fs::path folder = out / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

bool WriteInput(std::string_view target, const fs::path& out, const fs::path& input) {
    const std::string bytes = ReadAll(input);
    const std::string name = std::string(target) + "-" + input.filename().string();
    if (target == "source_folder") {
        const kj::fuzz::FolderInput folder = kj::fuzz::ReadFolderInput(bytes);
        const fs::path path = NewFolder(out, name);
        if (!kj::fuzz::WriteFolder(folder, path)) return false;
        std::cout << (folder.trailing_separator() ? (path / "").string() : path.string()) << '\n';
        return true;
    }
    const std::string file = kj::fuzz::RecordReaderFile(bytes);
    for (const char* source_name : kj::fuzz::kSourceNames) {
        const fs::path path = NewFolder(out, name + "-" + source_name);
        std::ofstream(path / source_name, std::ios::binary) << file;
        std::cout << path.string() << '\n';
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() < 3 || (args[0] != "source_folder" && args[0] != "record_reader")) {
        std::cerr << "usage: corpus_folders source_folder|record_reader OUT INPUT_FOLDER...\n";
        return 2;
    }
    std::vector<fs::path> inputs;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (!fs::is_directory(args[i])) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(args[i])) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        if (!WriteInput(args[0], args[1], input)) {
            std::cerr << "corpus_folders: cannot write the folder of " << input << '\n';
            return 1;
        }
    }
    return 0;
}
