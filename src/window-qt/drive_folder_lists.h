#pragma once

// A drive list and its folder list as the shared form events see them.

#include "form/form_events.h"
#include "window-qt/drive_list.h"
#include "window-qt/folder_list.h"

namespace kj {

using QtDriveFolderLists = form::DriveFolderListsOf<DriveList, FolderList>;

}  // namespace kj
