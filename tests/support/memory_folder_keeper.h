#pragma once

// Kept folders held in memory, counting how often they were written.

#include "form/kept_folders.h"

namespace kj::test {

class MemoryFolderKeeper : public form::FolderKeeper {
  public:
    form::KeptFolders Read() const override { return folders; }
    void Write(const form::KeptFolders& written) override {
        folders = written;
        ++writes;
    }

    form::KeptFolders folders;
    int writes = 0;
};

}  // namespace kj::test
