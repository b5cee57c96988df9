#pragma once

// The command behind the Execute button.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_plan.h"
#include "conversion/run_conversion.h"
#include "execute/message_boxes.h"
#include "output/existing_destination.h"
#include "platform/drives.h"
#include "wording/failure_messages.h"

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
    // Runs `work` off the window's thread and returns once it has ended,
    // the window painting meanwhile and taking no input, so that a long look
    // at the disk keeps no event waiting. What `work` throws is thrown here.
    // A view that cannot wait so runs it at once.
    virtual void WaitFor(const std::function<void()>& work) { work(); }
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

// Many folders to convert at once, as the user agreed: the subfolders of a
// chosen folder that held no source file itself, or folders chosen
// together; into the folder the destination box names, which exists now.
// `source_folder` is where they are, to be kept for the next start.
struct BatchWanted {
    std::vector<BatchFolder> folders;
    std::filesystem::path source_folder;
    std::filesystem::path destination_folder;
};

// What one press of Execute came to: a judgement file written, with the
// success text showing and the file written under it; a batch for the form
// to run; or neither.
struct ExecuteOutcome {
    std::optional<Converted> converted;
    std::optional<BatchWanted> batch;
};

// A path as the window shows it ("C:\OUT\r.dat"); a bare file name stays as
// it is.
std::u16string ShownPath(const Drives& drives, const std::filesystem::path& path);
// The same, as failures word their paths.
ShowPath PathsAsShown(const Drives& drives);

// Folders chosen together (dropped on the source side): asks whether to
// convert them at once, as Execute asks for a project's folder, and on Yes
// checks the destination box's folder as Execute does.
ExecuteOutcome OfferFolders(ExecuteView& view, MessageBoxes& boxes, Drives& drives,
                            const std::vector<std::filesystem::path>& folders);

// Runs the Execute command once.
ExecuteOutcome ExecuteCommand(ExecuteView& view, MessageBoxes& boxes, Drives& drives,
                              const DestinationExaminer& examine = ExamineDestination);

}  // namespace kj
