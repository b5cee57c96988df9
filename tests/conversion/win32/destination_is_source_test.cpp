#include <gtest/gtest.h>

#include "conversion/run_conversion.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

// Names that differ only in the case of their letters are one file here.
TEST(RunConversion, RefusesASourceFileNamedInOtherLetterCase) {
    test::TempDir dir;
    test::WriteBytes(dir / "site/titl01.txt", "title\r\n");
    const Result<ConversionSummary> result = RunConversion(dir / "SITE", dir / "site/TITL01.TXT");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, FailureKind::DestinationIsSource);
    EXPECT_EQ(test::ReadBytes(dir / "site/titl01.txt"), "title\r\n");
}

}  // namespace
}  // namespace kj
