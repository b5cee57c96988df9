#pragma once

// The window's controls by their names in the layout table. Numbers 1 and 2
// are the dialog manager's OK and Cancel, so the ids start well above them.

namespace kj::win32 {

enum ControlId : int {
    kPicture1 = 1000,
    kFrame1,
    kFrame2,
    kFrame3,
    kDir1,
    kDrive1,
    kFile1,
    kDir2,
    kDrive2,
    kCommand1,
    kCommand2,
    kText1,
    kText2,
    kLabel1,
    kLabel2,
    kLabel3,
};

}  // namespace kj::win32
