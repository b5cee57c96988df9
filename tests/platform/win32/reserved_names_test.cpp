/*
 * Pins down which names IsReservedName reports, with one list that must match and one of near
 * misses that must not.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/file_system.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

TEST(ReservedNames, DeviceNamesWithAnyExtensionAndNamesEndingInAPointOrABlank) {
    for (const wchar_t* name :
         {L"CON", L"con", L"Nul", L"AUX", L"PRN", L"COM1", L"com9", L"LPT1", L"lpt9", L"CON.dat",
          L"nul.tar.gz", L"NUL .dat", L"COM1.txt", L"a.", L"b ", L"site. ", L"..."}) {
        EXPECT_TRUE(IsReservedName(name)) << fs::path(name).string();
    }
    // COM0 and COM10 lie outside the digits 1 to 9, and NULL.dat merely begins like a device name.
    // The entries . and .. pass although they end in a point, unlike the three points above.
    for (const wchar_t* name :
         {L"CONSOLE", L"ACON", L"COM", L"COM0", L"COM10", L"LPT", L"LPTX", L"NULL.dat", L"con_a",
          L"a.dat", L".dat", L".", L"..", L"", L"データ", L" a"}) {
        EXPECT_FALSE(IsReservedName(name)) << fs::path(name).string();
    }
    EXPECT_TRUE(IsReservedName(L"C:\\out\\CON.dat"));  // the last name counts
    EXPECT_FALSE(IsReservedName(L"C:\\CON\\a.dat"));
}

}  // namespace
}  // namespace kj
