#include "platform/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace kj {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Sorted(std::vector<fs::path> names) {
    std::sort(names.begin(), names.end(), NameBefore);
    return names;
}

// Case aside and numbers read as numbers, on every system; names that differ
// only in case still have one order, so that two runs list them alike.
TEST(NameOrder, IgnoresCaseAndReadsNumbers) {
    EXPECT_EQ(Sorted({"site10", "Site2", "site1", "b", "A"}),
              (std::vector<fs::path>{"A", "b", "site1", "Site2", "site10"}));
    EXPECT_NE(NameBefore("Site", "site"), NameBefore("site", "Site"));
    EXPECT_FALSE(NameBefore("site", "site"));
    EXPECT_TRUE(NameBefore("No.9", "No.10"));
    EXPECT_TRUE(NameBefore("a", "a1"));
}

}  // namespace
}  // namespace kj
