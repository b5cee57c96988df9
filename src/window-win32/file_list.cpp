/*
 * Fills a list box with the names of a folder's regular files that are not hidden, gathering and
 * sorting them before the box is touched.
 */
#include "window-win32/file_list.h"

#include <system_error>
#include <vector>

#include "platform/file_system.h"
#include "window-win32/folder_entries.h"

namespace kj::win32 {

FileList::FileList(HWND parent, int id)
    : window_(::CreateWindowExW(
          WS_EX_CLIENTEDGE, L"LISTBOX", L"",
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | LBS_NOINTEGRALHEIGHT,
          0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
          nullptr)) {}

void FileList::SetFolder(const std::filesystem::path& folder) {
    std::vector<std::wstring> names;
    std::error_code error;
    // Errors end the loop instead of throwing: a folder that cannot be read gives an empty list,
    // one that fails midway the names found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind_error;
        if (it->is_regular_file(kind_error) && !IsHiddenFile(it->path())) {
            names.push_back(it->path().filename().native());
        }
    }
    // The box has no LBS_SORT style, so the order of insertion is the order shown.
    SortByName(names);
    ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(window_, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& name : names) {
        ::SendMessageW(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace kj::win32
