#pragma once

// The source files a saved fuzz input stands for, as its target builds them:
// shared by the targets and by bench/corpus_folders, which writes the same
// folders for comparing whole conversions of two builds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kj::fuzz {

inline constexpr std::array<const char*, 4> kSourceNames = {"titl01.txt", "X1.txt", "X5.txt",
                                                            "X100.txt"};
inline constexpr std::array<const char*, 4> kOtherCaseNames = {"TITL01.TXT", "x1.txt", "x5.TXT",
                                                               "x100.Txt"};

// A source_folder input: its first byte says which of the four files are
// present (bits 0-3), whether they are named in another letter case (bit 4)
// and whether the folder is given with a trailing "/" (bit 5); the rest holds
// the four files' bytes, cut at "@@@".
struct FolderInput {
    unsigned flags = 0;
    std::array<std::string_view, 4> files{};

    bool present(std::size_t file) const { return (flags >> file) & 1; }
    const char* name(std::size_t file) const {
        return (flags & 0x10) ? kOtherCaseNames[file] : kSourceNames[file];
    }
    bool trailing_separator() const { return (flags & 0x20) != 0; }
};

inline FolderInput ReadFolderInput(std::string_view input) {
    FolderInput folder;
    if (input.empty()) return folder;
    folder.flags = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
    constexpr std::string_view kSeparator = "@@@";
    std::size_t file = 0;
    for (; file < 3; ++file) {
        const std::size_t cut = input.find(kSeparator);
        if (cut == std::string_view::npos) break;
        folder.files[file] = input.substr(0, cut);
        input.remove_prefix(cut + kSeparator.size());
    }
    folder.files[file] = input;
    return folder;
}

// Writes the present files into the existing `folder`; false when one could
// not be written.
inline bool WriteFolder(const FolderInput& input, const std::filesystem::path& folder) {
    for (std::size_t file = 0; file < input.files.size(); ++file) {
        if (!input.present(file)) continue;
        std::ofstream out(folder / input.name(file), std::ios::binary | std::ios::trunc);
        out.write(input.files[file].data(), static_cast<std::streamsize>(input.files[file].size()));
        if (!out.good()) return false;
    }
    return true;
}

// A record_reader input: its first byte picks the items per record, 1 to 64
// (bits 0-5), and with its top bit repeats the file 16 times, which reaches
// the record limit; its second byte picks the chunk size; the rest is the
// file.
inline std::string RecordReaderFile(std::string_view input) {
    if (input.size() < 2) return {};
    const std::string_view body = input.substr(2);
    std::string bytes(body);
    if (static_cast<unsigned char>(input[0]) & 0x80) {
        for (int i = 1; i < 16; ++i) bytes += body;
    }
    return bytes;
}

}  // namespace kj::fuzz
