#include <gtest/gtest.h>

#include "conversion/run_conversion.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

// A link is one more name of the file it leads to.
TEST(RunConversion, RefusesToWriteThroughALinkToASourceFile) {
    test::TempDir dir;
    test::WriteBytes(dir / "site/titl01.txt", "title\r\n");
    std::filesystem::create_symlink(dir / "site/titl01.txt", dir / "link.txt");
    const Result<ConversionSummary> result = RunConversion(dir / "site", dir / "link.txt");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, FailureKind::DestinationIsSource);
    EXPECT_EQ(test::ReadBytes(dir / "site/titl01.txt"), "title\r\n");
}

}  // namespace
}  // namespace kj
