#include "output/existing_destination.h"

#include <system_error>

namespace kj {

ExistingDestination ExamineDestination(const std::filesystem::path& destination) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(destination, error);
    if (status.type() == fs::file_type::not_found) return ExistingDestination::Absent;
    if (!fs::is_regular_file(status)) return ExistingDestination::NotRegularFile;
    return fs::file_size(destination, error) == 0 ? ExistingDestination::EmptyFile
                                                  : ExistingDestination::JudgementFile;
}

}  // namespace kj
