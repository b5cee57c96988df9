#pragma once

// A drive list and its folder list as the shared form events see them.

#include "form/form_events.h"
#include "window-win32/drive_list.h"
#include "window-win32/folder_list.h"

namespace kj::win32 {

using Win32DriveFolderLists = form::DriveFolderListsOf<DriveList, FolderList>;

}  // namespace kj::win32
