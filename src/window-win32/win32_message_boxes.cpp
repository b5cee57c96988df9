#include "window-win32/win32_message_boxes.h"

#include <algorithm>

#include "text/line_breaks.h"
#include "window-win32/wide_text.h"

namespace kj::win32 {
namespace {

// Dialog units a message box's text may be wide before the system breaks
// it itself: 278 since Windows Vista (before, 5/8 of the work area); Wine's
// box is narrower, 176. Taken the narrower, less a little to spare, so that
// the lines hold on both.
constexpr int kTextDialogUnits = 176 - 8;

// Pixels of horizontal dialog units in the font selected in `dc`: a unit is
// a quarter of its average Latin letter, as the dialog manager reckons it.
int DialogUnitsToPixels(HDC dc, int units) {
    constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    ::GetTextExtentPoint32W(dc, kLetters, 52, &size);
    const int average = (size.cx / 26 + 1) / 2;
    return ::MulDiv(units, average, 4);
}

// The text in lines no wider than Windows lets a box's text be, so that
// Windows breaks no line of its own: it would between any two Japanese
// letters. Measured in the font Windows draws a box's text in.
std::u16string InLinesThatFit(const std::u16string& text, HWND owner) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        return text;
    }
    const HFONT font = ::CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = ::GetDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const int work_width = monitor.rcWork.right - monitor.rcWork.left;
    const int width = std::min(DialogUnitsToPixels(dc, kTextDialogUnits), work_width * 5 / 8);
    const std::u16string lines = BreakBetweenWords(text, width, [dc](std::u16string_view line) {
        const std::wstring wide = Wide(line);
        RECT box{0, 0, 0, 0};
        ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
                    DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
        return static_cast<int>(box.right - box.left);
    });
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(font);
    return lines;
}

}  // namespace

MessageBoxAnswer Win32MessageBoxes::Show(const std::u16string& text, int style,
                                         const std::u16string& title) {
    // An empty title stays empty: Windows puts its own word only for a null one.
    const int answer = ::MessageBoxW(owner_, Wide(InLinesThatFit(text, owner_)).c_str(),
                                     Wide(title).c_str(), static_cast<UINT>(style));
    return static_cast<MessageBoxAnswer>(answer);
}

}  // namespace kj::win32
