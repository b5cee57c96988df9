#pragma once

// The batch dialog's layout table, which both windows lay their dialog out
// from: every control by its role, its place in twips and its caption; and
// the row list's columns with what each shows of a row.

#include <span>
#include <string>

#include "form/batch_dialog.h"
#include "form/form_layout.h"

namespace kj::form {

enum class BatchControl {
    Heading,      // where the files go
    Rows,         // a row for every folder
    ProgressBar,  // the conversions ended of those to run
    Count,        // "12 / 40"
    Summary,      // the closing count, or that the batch is stopping
    CopyButton,   // the failures to the clipboard
    StopButton,   // 中止
    CloseButton,  // 閉じる
};

struct BatchControlLayout {
    BatchControl role;
    const char* name;  // the control's name, for tests and scripts
    TwipsPlace place;  // inside the dialog's client area
    const char16_t* caption;
};

// The dialog's client area, in twips.
inline constexpr int kBatchWidthTwips = 12000;
inline constexpr int kBatchHeightTwips = 6600;

// Every control, in tab order.
std::span<const BatchControlLayout> BatchLayout();
const BatchControlLayout& BatchLayoutOf(BatchControl role);

// The name a screen reader says for the control: a button's caption without
// the blanks that space its letters ("中止"), the list and the progress bar
// by what they show; none for a label, which is read by what it says.
std::u16string BatchAccessibleName(BatchControl role);

// The row list's columns.
struct BatchColumn {
    const char16_t* caption;
    int width;  // twips
};
std::span<const BatchColumn> BatchColumns();

// What a row shows in a column: the folder, its file, its state, its result
// with the notice after it on the same line, as convert-all's line has them.
std::u16string BatchCellText(const BatchRow& row, std::size_t column);
// The whole of a row's result and notice, a line each, for its tooltip.
std::u16string BatchRowDetail(const BatchRow& row);

}  // namespace kj::form
