#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "execute/execute_command.h"

namespace kj::test {

// The window as the Execute command sees it: two box texts set by the test,
// and a record of every status text, focus change and pointer change.
class ScriptedView : public ExecuteView {
  public:
    enum class Focus { None, DestinationAllSelected, SourceFolderList };

    std::u16string destination;  // the destination box
    std::u16string source;       // the source folder chosen

    std::vector<std::u16string> statuses;
    std::vector<Focus> focus_changes;
    std::vector<Pointer> pointers;

    std::u16string DestinationText() const override { return destination; }
    std::u16string SourceText() const override { return source; }
    void SetStatusText(const std::u16string& text) override { statuses.push_back(text); }
    bool FitsStatusLine(std::u16string_view) const override { return true; }
    void FocusDestinationWithAllSelected() override {
        focus_changes.push_back(Focus::DestinationAllSelected);
    }
    void FocusSourceFolderList() override { focus_changes.push_back(Focus::SourceFolderList); }
    void SetPointer(Pointer pointer) override { pointers.push_back(pointer); }

    std::u16string status() const { return statuses.empty() ? u"" : statuses.back(); }
    Focus focus() const { return focus_changes.empty() ? Focus::None : focus_changes.back(); }
    Pointer pointer() const { return pointers.empty() ? Pointer::Default : pointers.back(); }
};

}  // namespace kj::test
