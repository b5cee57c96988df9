#include "window-win32/kept_folders.h"

#include <gtest/gtest.h>

#include <string>

#include "window-win32/windows_api.h"

namespace kj::win32 {
namespace {

namespace fs = std::filesystem;

// A key of this test's own, removed with everything below it.
class TestKey {
  public:
    TestKey()
        : name_(L"Software\\kalvor-judge-tests\\kept-" + std::to_wstring(::GetCurrentProcessId())) {
    }
    ~TestKey() { ::RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str()); }
    const std::wstring& name() const { return name_; }

  private:
    std::wstring name_;
};

// What one run keeps, the next reads; an empty folder is forgotten.
TEST(RegistryFolderKeeper, KeepsTheFoldersForTheNextRun) {
    TestKey key;
    EXPECT_EQ(RegistryFolderKeeper(key.name()).Read(), form::KeptFolders{});

    const form::KeptFolders kept{fs::path(L"D:\\現場\\No.1"), fs::path(L"\\\\server\\share\\判定")};
    RegistryFolderKeeper(key.name()).Write(kept);
    EXPECT_EQ(RegistryFolderKeeper(key.name()).Read(), kept);

    RegistryFolderKeeper(key.name()).Write({kept.source, {}});
    EXPECT_EQ(RegistryFolderKeeper(key.name()).Read(), (form::KeptFolders{kept.source, {}}));
}

}  // namespace
}  // namespace kj::win32
