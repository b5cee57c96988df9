#pragma once

// A drive list: one entry per drive of the table, "c: [name]" as users know
// drives, the name being the last part of the drive's native root.

#include <QComboBox>

#include "platform/drives.h"

namespace kj {

class DriveList : public QComboBox {
    Q_OBJECT

  public:
    DriveList(const Drives& drives, QWidget* parent);

    // The drive letter of the selected entry, upper case.
    char Letter() const;
    // The entry of a drive, or -1.
    int IndexOf(char letter) const;
    // Selects a drive's entry without raising the Change event.
    void ShowQuietly(char letter);
};

}  // namespace kj
