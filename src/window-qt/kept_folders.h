#pragma once

// The kept folders in the user's settings (QSettings: on Linux
// ~/.config/kalvor-judge/kalvor-judge.ini).

#include <QSettings>
#include <QString>

#include "form/kept_folders.h"

namespace kj {

class SettingsFolderKeeper : public form::FolderKeeper {
  public:
    // The user's own settings of the program.
    SettingsFolderKeeper();
    // Settings in a file of the caller's choosing (tests).
    explicit SettingsFolderKeeper(const QString& file);

    form::KeptFolders Read() const override;
    void Write(const form::KeptFolders& folders) override;

  private:
    mutable QSettings settings_;
};

}  // namespace kj
