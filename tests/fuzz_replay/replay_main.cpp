// Replays saved inputs through a fuzz target's LLVMFuzzerTestOneInput with an
// ordinary compiler: every file in the folders named on the command line, in
// name order. A broken invariant aborts, which fails the test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/native_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (const std::string& argument : kj::CommandLineArguments(argc, argv)) {
        const fs::path folder = fs::absolute(kj::PathFromUtf8(argument));
        if (!fs::is_directory(folder)) continue;  // a target with no findings yet
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::cerr << "no inputs found\n";
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::cout << reinterpret_cast<const char*>(input.u8string().c_str()) << std::endl;
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << inputs.size() << " inputs replayed\n";
    return 0;
}
