#pragma once

// The batch dialog below both windows: a row for every folder of the batch
// with its destination file, its state and its result in convert-all's
// words, the count of conversions ended, 中止, closing, the summary and the
// failures to copy. The conversions run off the window's thread; the window
// calls Poll from its own timer and draws what the model tells its
// BatchView, so that it keeps painting and answering while sites convert.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "batch/batch_plan.h"
#include "batch/batch_worker.h"
#include "wording/batch_window_texts.h"
#include "wording/failure_messages.h"

namespace kj::form {

enum class RowState { Waiting, Converting, Done, Failed, Skipped };

struct BatchRow {
    std::u16string folder;       // the folder's name
    std::u16string destination;  // the file's name in the destination folder
    RowState state = RowState::Waiting;
    // The counts written, the failure or why the folder was skipped.
    std::u16string result{};
    // What the conversion left out, in few words, a line each; empty when
    // nothing was.
    std::vector<std::u16string> notice{};
};

// The state's word ("待機", "変換中", ...).
const char16_t* RowStateText(RowState state);

// What a window's batch dialog does for the model.
class BatchView {
  public:
    virtual ~BatchView() = default;
    // Rows [first, end) changed.
    virtual void RowsChanged(std::size_t first, std::size_t end) = 0;
    // The count, the buttons or the summary changed.
    virtual void StateChanged() = 0;
    // The dialog closes.
    virtual void Close() = 0;
    // The text goes to the clipboard.
    virtual void CopyText(const std::u16string& text) = 0;
};

// How often a window's batch dialog calls Poll: often enough that the rows
// move as they end, rarely enough to cost nothing.
constexpr int kBatchPollMilliseconds = 30;

// How the plan's destinations that are files of other programs are treated.
enum class OtherFiles { Keep, Replace };

class BatchDialogModel {
  public:
    // `plan` may run (no clashes). Its other programs' files are replaced or
    // kept as `other_files` says; a destination that cannot be read to tell
    // is kept, its row failing with the reason. `show_path` words paths as
    // the window shows them; `destination_folder` is where the files go, as
    // shown.
    BatchDialogModel(BatchPlan plan, OtherFiles other_files, ShowPath show_path,
                     std::u16string destination_folder, unsigned jobs = 0);
    ~BatchDialogModel();
    BatchDialogModel(const BatchDialogModel&) = delete;
    BatchDialogModel& operator=(const BatchDialogModel&) = delete;

    // The dialog is showing: the conversions begin.
    void Start(BatchView& view);
    // The window's timer: takes what the conversions did since the last call.
    void Poll();
    // 中止: no further site begins; those in hand end and are told.
    void Stop();
    // The close control, Escape or the form's closing: during the run it
    // stops the run and closes the dialog once the sites in hand have ended.
    void CloseRequested();
    // The failures' lines, "folder: message", to the clipboard.
    void CopyFailures();

    const std::vector<BatchRow>& Rows() const { return rows_; }
    // "変換先：C:\判定".
    std::u16string Heading() const;
    std::size_t Done() const { return done_; }
    std::size_t Total() const { return work_.size(); }
    // "12 / 40".
    std::u16string CountText() const;
    bool Running() const { return worker_ != nullptr && !ended_; }
    bool Stopping() const { return stopping_; }
    // 中止 does something: the run goes on and has not been told to stop.
    bool CanStop() const { return Running() && !stopping_; }
    // The progress bar goes from 0 to ProgressRange and stands at
    // ProgressValue; a batch with nothing to convert shows it full.
    int ProgressRange() const;
    int ProgressValue() const;
    bool Ended() const { return ended_; }
    bool HasFailures() const { return tally_.failed > 0; }
    // convert-all's closing count, once the batch has ended; empty before.
    std::u16string Summary() const;
    // The line under the count: the summary at the end, while stopping that
    // it stops, else nothing.
    std::u16string StatusLine() const;
    const BatchTally& Tally() const { return tally_; }

  private:
    void PlanRows(OtherFiles other_files);
    void Apply(BatchEvent& event, std::size_t& first, std::size_t& end);
    void Converted(std::size_t folder, const Result<ConversionSummary>& result);
    void End();

    BatchPlan plan_;
    ShowPath show_path_;
    std::u16string destination_folder_;
    unsigned jobs_;
    std::vector<BatchRow> rows_;
    std::vector<std::size_t> work_;
    BatchTally tally_;
    std::size_t done_ = 0;
    bool stopping_ = false;
    bool ended_ = false;
    bool close_when_ended_ = false;
    BatchView* view_ = nullptr;
    std::unique_ptr<BatchWorker> worker_;
};

}  // namespace kj::form
