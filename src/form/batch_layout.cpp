/*
 * Keeps the batch dialog's controls and columns in two constant tables and words what a row shows
 * in them. The spans and references handed out point into those tables, so they stay valid for the
 * whole run.
 */
#include "form/batch_layout.h"

#include <array>

#include "wording/batch_window_texts.h"

namespace kj::form {
namespace {

using enum BatchControl;

// Left, top, width and height. The right margin is 240 like the left: the close button ends at
// 9825 + 1935 = 11760 of 12000.
constexpr std::array<BatchControlLayout, 8> kLayout = {{
    {Heading, "BatchHeading", {240, 180, 11520, 315}, u""},
    {Rows, "BatchRows", {240, 600, 11520, 4200}, u""},
    {ProgressBar, "BatchProgress", {240, 4980, 9600, 300}, u""},
    {Count, "BatchCount", {9960, 4980, 1800, 315}, u""},
    {Summary, "BatchSummary", {240, 5400, 11520, 315}, u""},
    {CopyButton, "BatchCopy", {240, 5850, 2400, 555}, u"失敗をコピー"},
    {StopButton, "BatchStop", {7680, 5850, 1935, 555}, u"中  止"},
    {CloseButton, "BatchClose", {9825, 5850, 1935, 555}, u"閉じる"},
}};

// The order fixes the column numbers BatchCellText switches on. The widths add up to 14550, more
// than the list's 11520.
constexpr std::array<BatchColumn, 4> kColumns = {{
    {u"フォルダ", 1800},
    {u"変換先ファイル", 2400},
    {u"状態", 1350},
    {u"結果", 9000},
}};

}  // namespace

std::span<const BatchControlLayout> BatchLayout() {
    return kLayout;
}

const BatchControlLayout& BatchLayoutOf(BatchControl role) {
    for (const BatchControlLayout& control : kLayout) {
        if (control.role == role) return control;
    }
    // A role without an entry gets the heading's layout, so a new control needs its line in the
    // table.
    return kLayout.front();
}

std::u16string BatchAccessibleName(BatchControl role) {
    switch (role) {
        case Rows:
            return kBatchRowsName;
        case ProgressBar:
            return kBatchProgressName;
        case CopyButton:
        case StopButton:
        case CloseButton: {
            std::u16string name = BatchLayoutOf(role).caption;
            // Removes every blank: "中  止" becomes "中止", while "閉じる" stays as it is.
            std::erase(name, u' ');
            return name;
        }
        default:
            return {};
    }
}

std::span<const BatchColumn> BatchColumns() {
    return kColumns;
}

std::u16string BatchCellText(const BatchRow& row, std::size_t column) {
    switch (column) {
        case 0:
            return row.folder;
        case 1:
            return row.destination;
        case 2:
            return RowStateText(row.state);
        // Any column from 3 on shows the result.
        default: {
            std::u16string text = row.result;
            // After the counts as on convert-all's line.
            for (const std::u16string& line : row.notice) text += line;
            return text;
        }
    }
}

std::u16string BatchRowDetail(const BatchRow& row) {
    std::u16string text = row.result;
    for (const std::u16string& line : row.notice) text += u"\n" + line;
    return text;
}

}  // namespace kj::form
