/*
 * Carries one batch from plan to summary: construction sorts the folders into rows already decided
 * and a work list, Start gives that list to a worker, and Poll turns the worker's events into row
 * states, the tally and the count. Rows, work list entries and event folders share one index, the
 * folder's position in the plan. Stop only asks the worker to finish; the run is over when Poll
 * meets the Ended event, so the window has to keep polling after a stop or a close request.
 */
#include "form/batch_dialog.h"

#include <algorithm>
#include <utility>

#include "batch/batch_messages.h"
#include "platform/native_path.h"
#include "wording/batch_texts.h"
#include "wording/conversion_notice.h"
#include "wording/written_counts.h"

namespace kj::form {

const char16_t* RowStateText(RowState state) {
    switch (state) {
        case RowState::Waiting:
            return kRowWaiting;
        case RowState::Converting:
            return kRowConverting;
        case RowState::Done:
            return kRowDone;
        case RowState::Failed:
            return kRowFailed;
        case RowState::Skipped:
            return kRowSkipped;
    }
    // Reached only by a value that is none of the enumerators.
    return u"";
}

BatchDialogModel::BatchDialogModel(BatchPlan plan, OtherFiles other_files, ShowPath show_path,
                                   std::u16string destination_folder, unsigned jobs)
    : plan_(std::move(plan)),
      show_path_(std::move(show_path)),
      destination_folder_(std::move(destination_folder)),
      jobs_(jobs) {
    PlanRows(other_files);
}

// The worker goes first: it reads the plan until its conversions end.
BatchDialogModel::~BatchDialogModel() {
    worker_.reset();
}

// Every folder has its row from the start; those the plan already decided
// show their end at once.
void BatchDialogModel::PlanRows(OtherFiles other_files) {
    // Indexed by folder, so the loop below finds a folder's other file without searching; the
    // pointers lead into plan_, which stays unchanged meanwhile.
    std::vector<const OtherFile*> other_file(plan_.folders.size(), nullptr);
    for (const OtherFile& file : plan_.other_files) other_file[file.folder] = &file;
    rows_.reserve(plan_.folders.size());
    for (std::size_t i = 0; i < plan_.folders.size(); ++i) {
        const BatchFolder& folder = plan_.folders[i];
        BatchRow row{PathText(folder.name), PathText(folder.destination.filename())};
        // The order of these tests decides the row: a refused folder fails even when it has no
        // sources, and an unreadable destination fails even under Replace. Only what passes them
        // all is converted.
        if (const MaybeFailure refused = RefusedFolder(folder)) {
            row.state = RowState::Failed;
            row.result = DescribeFailure(*refused, show_path_);
            ++tally_.failed;
        } else if (!folder.has_sources) {
            row.state = RowState::Skipped;
            row.result = kSkippedNoSources;
            ++tally_.skipped;
        } else if (other_file[i] != nullptr && other_file[i]->unreadable) {
            // Kept with the reason, as a single conversion keeps it.
            row.state = RowState::Failed;
            row.result = DescribeFailure(OtherFileFailure(folder, *other_file[i]), show_path_);
            ++tally_.failed;
        } else if (other_file[i] != nullptr && other_files == OtherFiles::Keep) {
            row.state = RowState::Skipped;
            row.result = kSkippedOtherFile;
            ++tally_.kept_other_files;
        } else {
            // Each pass adds exactly one row, so i is the row's index too. Of five folders with 1
            // and 3 already decided, the work list is 0, 2, 4.
            work_.push_back(i);
        }
        rows_.push_back(std::move(row));
    }
}

void BatchDialogModel::Start(BatchView& view) {
    view_ = &view;
    // A repeated call changes the view but never begins a second run.
    if (worker_ != nullptr || ended_) return;
    // Without a worker no Ended event would arrive, so the batch is ended here and the summary is
    // there at once.
    if (work_.empty()) {
        End();
        view_->StateChanged();
        return;
    }
    worker_ = std::make_unique<BatchWorker>(plan_.folders, work_, jobs_);
}

void BatchDialogModel::Poll() {
    if (worker_ == nullptr || ended_) return;
    std::vector<BatchEvent> events = worker_->TakeEvents();
    if (events.empty()) return;
    // An empty range to begin with, so progress alone redraws no rows. Changes to rows 2 and 5
    // widen it to [2, 6), which takes in the rows between.
    std::size_t first = rows_.size();
    std::size_t end = 0;
    for (BatchEvent& event : events) Apply(event, first, end);
    if (first < end) view_->RowsChanged(first, end);
    view_->StateChanged();
    // Closing waits until every event is applied and the view has been told; nothing of the model
    // is touched afterwards.
    if (ended_ && close_when_ended_) view_->Close();
}

void BatchDialogModel::Apply(BatchEvent& event, std::size_t& first, std::size_t& end) {
    const auto changed = [&](std::size_t row) {
        first = std::min(first, row);
        end = std::max(end, row + 1);
    };
    switch (event.kind) {
        case BatchEvent::Kind::Started:
            rows_[event.folder].state = RowState::Converting;
            changed(event.folder);
            break;
        case BatchEvent::Kind::Converted:
            Converted(event.folder, *event.result);
            changed(event.folder);
            break;
        case BatchEvent::Kind::Progress:
            // The event carries the running total, so it is assigned, not added.
            done_ = event.done;
            break;
        case BatchEvent::Kind::Ended:
            // End reports no rows itself, so those it may turn to Skipped are marked here. With 12
            // of 40 done, work list positions 12 to 39 are marked.
            for (std::size_t k = event.done; k < work_.size(); ++k) changed(work_[k]);
            End();
            break;
    }
}

void BatchDialogModel::Converted(std::size_t folder, const Result<ConversionSummary>& result) {
    BatchRow& row = rows_[folder];
    if (result.ok()) {
        row.state = RowState::Done;
        row.result = DescribeWrittenTotals(result.value());
        // An empty notice is left out, otherwise the row's detail would end in a blank line.
        if (std::u16string notice = ShortNotice(result.value()); !notice.empty()) {
            row.notice.push_back(std::move(notice));
        }
        ++tally_.converted;
    } else {
        row.state = RowState::Failed;
        row.result = DescribeFailure(result.failure(), show_path_);
        ++tally_.failed;
    }
}

// What never began was stopped; every conversion begun has been told.
void BatchDialogModel::End() {
    // Done and Failed rows keep their result and are not counted again; with an empty work list
    // only the flags change.
    for (const std::size_t i : work_) {
        BatchRow& row = rows_[i];
        if (row.state != RowState::Waiting && row.state != RowState::Converting) continue;
        row.state = RowState::Skipped;
        row.result = kSkippedStopped;
        ++tally_.stopped;
    }
    ended_ = true;
    stopping_ = false;
}

void BatchDialogModel::Stop() {
    // CanStop implies a worker, which only Start makes after setting view_, so both pointers can
    // be used unchecked below.
    if (!CanStop()) return;
    stopping_ = true;
    worker_->Stop();
    view_->StateChanged();
}

void BatchDialogModel::CloseRequested() {
    // Also true before Start, when there may be no view yet.
    if (!Running()) {
        if (view_ != nullptr) view_->Close();
        return;
    }
    // Set before Stop, which returns early if the run is already stopping; the dialog then still
    // closes when Poll sees the end.
    close_when_ended_ = true;
    Stop();
}

void BatchDialogModel::CopyFailures() {
    std::u16string text;
    for (const BatchRow& row : rows_) {
        // Failures known from the plan are copied along with those of the run, in row order. With
        // none, the clipboard is left alone.
        if (row.state == RowState::Failed) text += row.folder + u": " + row.result + u"\n";
    }
    if (!text.empty() && view_ != nullptr) view_->CopyText(text);
}

std::u16string BatchDialogModel::Heading() const {
    return BatchHeadingText(destination_folder_);
}

std::u16string BatchDialogModel::CountText() const {
    return BatchCountText(done_, work_.size());
}

int BatchDialogModel::ProgressRange() const {
    // Never 0: an empty batch gets range 1 and value 1, a full bar.
    return std::max(static_cast<int>(work_.size()), 1);
}

int BatchDialogModel::ProgressValue() const {
    return work_.empty() ? 1 : static_cast<int>(done_);
}

std::u16string BatchDialogModel::Summary() const {
    return ended_ ? BatchSummaryText(tally_) : std::u16string();
}

std::u16string BatchDialogModel::StatusLine() const {
    if (ended_) return Summary();
    return stopping_ ? std::u16string(kBatchStopping) : std::u16string();
}

}  // namespace kj::form
