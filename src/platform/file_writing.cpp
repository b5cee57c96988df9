#include "platform/file_writing.h"

#include <string>

namespace kj {
namespace {

// Its messages are for developers only: the user's words are the wording
// layer's.
class WritingRefusalCategoryImpl final : public std::error_category {
  public:
    const char* name() const noexcept override { return "kj-writing"; }
    std::string message(int value) const override {
        switch (static_cast<WritingRefusal>(value)) {
            case WritingRefusal::ReadOnlyFile:
                return "the file is read-only";
            case WritingRefusal::KeptChanging:
                return "the destination kept changing";
        }
        return "unknown";
    }
};

}  // namespace

const std::error_category& WritingRefusalCategory() {
    static const WritingRefusalCategoryImpl category;
    return category;
}

}  // namespace kj
