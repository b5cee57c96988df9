#pragma once

// The command behind the Execute button.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/run_conversion.h"
#include "execute/message_boxes.h"
#include "output/existing_destination.h"
#include "platform/drives.h"

namespace kj {

// The mouse pointer over the window: busy while a conversion runs.
enum class Pointer { Default, Busy };

// What the command needs of the window.
class ExecuteView {
  public:
    virtual ~ExecuteView() = default;
    virtual std::u16string DestinationText() const = 0;  // the destination box
    virtual std::u16string SourceText() const = 0;       // the source folder the user chose
    virtual void SetStatusText(const std::u16string& text) = 0;
    // Whether a line of the status text fits the status line's width.
    virtual bool FitsStatusLine(std::u16string_view line) const = 0;
    // The destination box takes the focus with its whole text selected.
    virtual void FocusDestinationWithAllSelected() = 0;
    // The source folder list takes the focus (the source box is disabled).
    virtual void FocusSourceFolderList() = 0;
    virtual void SetPointer(Pointer pointer) = 0;
};

// How the command learns what stands at the destination; tests hand in
// their own answer.
using DestinationExaminer = std::function<ExaminedDestination(const std::filesystem::path&)>;

// What a finished conversion read and wrote, as native paths, and what it
// left out.
struct Converted {
    std::filesystem::path source_folder;
    std::filesystem::path destination;
    ConversionSummary summary;
};

// Runs the Execute command once. What was converted when a judgement file was
// written and the success text is showing, with the file written under it;
// nothing otherwise.
std::optional<Converted> ExecuteCommand(ExecuteView& view, MessageBoxes& boxes, Drives& drives,
                                        const DestinationExaminer& examine = ExamineDestination);

}  // namespace kj
