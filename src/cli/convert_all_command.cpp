#include "cli/convert_all_command.h"

#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "batch/batch_messages.h"
#include "batch/batch_plan.h"
#include "batch/batch_run.h"
#include "cli/cli.h"
#include "cli/printed_line.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "wording/batch_texts.h"
#include "wording/conversion_notice.h"
#include "wording/failure_messages.h"
#include "wording/written_counts.h"

namespace kj::cli {
namespace {

namespace fs = std::filesystem;

// A progress line is worth showing only when a batch takes a while.
constexpr std::size_t kFoldersForProgress = 300;

// The lines of a running batch. The progress line, when shown, stays below
// the others: it is wiped before each line and drawn again after it.
class BatchPrinter {
  public:
    BatchPrinter(std::ostream& err, bool progress_line, std::size_t total)
        : err_(err), total_(total), progress_line_(progress_line && total > kFoldersForProgress) {}

    // A folder's name may hold a line end or an escape: shown, so that each
    // folder keeps its one line and the terminal obeys none of it.
    void Line(std::ostream& stream, const std::u16string& text) {
        Wipe();
        PrintLine(stream, text);
        stream.flush();
        Draw();
    }

    void Progress(std::size_t done) {
        done_ = done;
        Wipe();
        Draw();
    }

    void Finish() { Wipe(); }

  private:
    void Draw() {
        if (!progress_line_ || done_ == total_) return;
        err_ << '\r' << ToUtf8(BatchProgressText(done_, total_));
        err_.flush();
        shown_ = true;
    }
    void Wipe() {
        if (!shown_) return;
        err_ << '\r' << std::string(40, ' ') << '\r';
        err_.flush();
        shown_ = false;
    }

    std::ostream& err_;
    std::size_t total_;
    bool progress_line_;
    std::size_t done_ = 0;
    bool shown_ = false;
};

struct Tally {
    std::size_t converted = 0;
    std::size_t failed = 0;
    std::size_t skipped = 0;
};

// Prints the folders up to `end` that come before the next converted one:
// skipped, or failed for a name the system reserves.
void ReportSkipped(const BatchPlan& plan, std::size_t& next, std::size_t end, BatchPrinter& printer,
                   std::ostream& out, std::ostream& err, Tally& tally) {
    for (; next < end; ++next) {
        const BatchFolder& folder = plan.folders[next];
        if (const MaybeFailure refused = RefusedFolder(folder)) {
            printer.Line(err, PathText(folder.name) + u": " + DescribeFailure(*refused));
            ++tally.failed;
            continue;
        }
        if (folder.has_sources) continue;
        printer.Line(out, PathText(folder.name) + u": " + kSkippedNoSources);
        ++tally.skipped;
    }
}

[[nodiscard]] MaybeFailure MakeFolder(const fs::path& folder, bool& made) {
    std::error_code error;
    // Another batch into the same new folder may remove it between the two
    // steps, when it wrote nothing: the folder is then made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        made = fs::create_directories(folder, error);
        if (!error && fs::is_directory(folder, error)) return std::nullopt;
    }
    Failure failure{FailureKind::FolderNotCreated, folder};
    failure.error = error ? error : std::make_error_code(std::errc::not_a_directory);
    return failure;
}

int Fail(const std::u16string& message, std::ostream& err) {
    PrintLine(err, message);
    return kExitFailed;
}

int Refuse(const BatchPlan& plan, std::ostream& err) {
    const auto shown = [](const fs::path& path) { return PathText(path); };
    for (const BatchClash& clash : plan.clashes) PrintLine(err, DescribeClash(plan, clash, shown));
    return Fail(kClashRefusal, err);
}

int RefuseOtherFiles(const BatchPlan& plan, std::ostream& err) {
    for (const OtherFile& other : plan.other_files) {
        const BatchFolder& folder = plan.folders[other.folder];
        PrintLine(err,
                  PathText(folder.name) + u": " + DescribeFailure(OtherFileFailure(folder, other)));
    }
    PrintLine(err, ForceHint());
    return Fail(kOtherFilesRefusal, err);
}

// Converts the planned folders and prints a line for every subfolder.
Tally RunBatch(const BatchPlan& plan, const std::vector<std::size_t>& to_convert,
               const ConvertAllOptions& options, std::ostream& out, std::ostream& err) {
    BatchPrinter printer(err, options.progress_line, to_convert.size());
    Tally tally;
    std::size_t next = 0;
    BatchReports reports;
    reports.progress = [&](std::size_t done) { printer.Progress(done); };
    reports.converted = [&](std::size_t index, const Result<ConversionSummary>& result) {
        ReportSkipped(plan, next, index, printer, out, err, tally);
        const BatchFolder& folder = plan.folders[index];
        if (result.ok()) {
            printer.Line(out, PathText(folder.name) + u": " + PathText(folder.destination) + u": " +
                                  DescribeWrittenTotals(result.value()) +
                                  ShortNotice(result.value()));
            ++tally.converted;
        } else {
            printer.Line(err, PathText(folder.name) + u": " + DescribeFailure(result.failure()));
            ++tally.failed;
        }
        next = index + 1;
    };
    ConvertFolders(plan.folders, to_convert, options.jobs, reports, {.strict = options.strict});
    ReportSkipped(plan, next, plan.folders.size(), printer, out, err, tally);
    printer.Finish();
    return tally;
}

}  // namespace

int ConvertAllCommand(const fs::path& parent, const fs::path& destination_folder,
                      const ConvertAllOptions& options, std::ostream& out, std::ostream& err) {
    const Result<BatchPlan> planned = PlanBatch(parent, destination_folder);
    if (!planned.ok()) return Fail(DescribeFailure(planned.failure()), err);
    const BatchPlan& plan = planned.value();
    if (!plan.clashes.empty()) return Refuse(plan, err);
    if (!options.force && !plan.other_files.empty()) return RefuseOtherFiles(plan, err);

    const std::vector<std::size_t> to_convert = FoldersToConvert(plan.folders);
    bool made_folder = false;
    if (!to_convert.empty()) {
        if (MaybeFailure failure = MakeFolder(destination_folder, made_folder)) {
            return Fail(DescribeFailure(*failure), err);
        }
    }
    const Tally tally = RunBatch(plan, to_convert, options, out, err);
    // A folder made for a batch of which nothing was written is not left behind.
    if (made_folder && tally.converted == 0) {
        std::error_code error;
        fs::remove(destination_folder, error);
    }
    PrintLine(out, BatchSummaryText(tally.converted, tally.failed, tally.skipped));
    return tally.failed > 0 ? kExitFailed : kExitOk;
}

}  // namespace kj::cli
