/*
 * Makes a new folder under the system's temporary folder, and removes it with all it holds when
 * the object goes.
 */
#include "support/temp_dir.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kj::test {

TempDir::TempDir() {
    // A random name, taken only when no folder of that name exists yet.
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("kj-test-" + std::to_string(random()));
        std::error_code error;
        // False without an error when the folder already exists, so a name in use just leads to
        // the next attempt, as a failure does.
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken rights away from the folder; without them its entries could not be
    // listed or removed. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kj::test
