#pragma once

// The kept folders in the user's registry hive, as two strings under
// HKEY_CURRENT_USER\Software\kalvor-judge.

#include <string>

#include "form/kept_folders.h"

namespace kj::win32 {

class RegistryFolderKeeper : public form::FolderKeeper {
  public:
    // `key`: below HKEY_CURRENT_USER; another one for tests.
    explicit RegistryFolderKeeper(std::wstring key = L"Software\\kalvor-judge");

    form::KeptFolders Read() const override;
    void Write(const form::KeptFolders& folders) override;

  private:
    std::wstring key_;
};

}  // namespace kj::win32
