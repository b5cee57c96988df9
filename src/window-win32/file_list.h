#pragma once

// The file list: the names of the files a folder holds, hidden and system
// files left out, in name order. Choosing one has no effect.

#include <filesystem>

#include "window-win32/windows_api.h"

namespace kj::win32 {

class FileList {
  public:
    FileList(HWND parent, int id);

    HWND window() const { return window_; }
    void SetFolder(const std::filesystem::path& folder);

  private:
    HWND window_;
};

}  // namespace kj::win32
