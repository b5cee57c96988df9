// ValidateFolderPath over any typed text, with a drive table of scratch
// folders (C: and D: ready, E: not). An accepted path is normalised: a ready
// drive's letter, ":", ends with "\", no wildcard, no doubled "\" past the
// root, its drive made current, and checking it again accepts it unchanged.
// The only box ever shown is the drive-rule message.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_temp.h"
#include "paths/path_checks.h"
#include "wording/path_check_texts.h"

namespace {

class CountedBoxes : public kj::MessageBoxes {
  public:
    kj::MessageBoxAnswer Show(const std::u16string& text, int style,
                              const std::u16string& title) override {
        FUZZ_CHECK(text == kj::kDriveRuleMessage);
        FUZZ_CHECK(style == kj::kStyleInformation);
        FUZZ_CHECK(title == kj::kApplicationTitle);
        ++shown;
        return kj::kAnswerOk;
    }
    int shown = 0;
};

const kj::fuzz::ScratchFolder& Scratch() {
    static const kj::fuzz::ScratchFolder scratch("folder-path");
    return scratch;
}

kj::Drives TestDrives() {
    const std::filesystem::path& root = Scratch().path();
    std::filesystem::create_directories(root / "c" / "data" / "site");
    std::filesystem::create_directories(root / "d");
    return kj::Drives({{'C', root / "c"}, {'D', root / "d"}, {'E', root / "missing"}});
}

bool IsReadyLetter(char16_t c) {
    const char16_t upper = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    return upper == u'C' || upper == u'D';
}

void CheckAccepted(const std::u16string& path, const kj::Drives& drives) {
    FUZZ_CHECK(path.size() >= 3);
    FUZZ_CHECK(path[1] == u':');
    FUZZ_CHECK(path.back() == u'\\');
    FUZZ_CHECK(IsReadyLetter(path[0]));
    FUZZ_CHECK(drives.CurrentDrive() == std::toupper(static_cast<int>(path[0])));
    FUZZ_CHECK(path.find_first_of(u"*?") == std::u16string::npos);
    FUZZ_CHECK(path.size() == 3 || path.find(u"\\\\") == std::u16string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kj::Drives drives = TestDrives();
    CountedBoxes boxes;
    std::u16string path = kj::fuzz::Widen(kj::fuzz::AsBytes(data, size));

    const bool accepted = kj::ValidateFolderPath(path, drives, boxes);
    FUZZ_CHECK(boxes.shown <= 1);
    if (boxes.shown == 1) FUZZ_CHECK(!accepted);
    if (!accepted) return 0;

    CheckAccepted(path, drives);
    std::u16string again = path;
    FUZZ_CHECK(kj::ValidateFolderPath(again, drives, boxes));
    FUZZ_CHECK(again == path);
    FUZZ_CHECK(boxes.shown == 0);
    return 0;
}
