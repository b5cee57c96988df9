// window_batch_bench.exe PARENT: converts every site folder under PARENT
// through the Windows window as a user does, into PARENT\..\out: Execute on
// PARENT, Yes to the question, the batch dialog until its end, then 閉じる.
// Prints how long that took from Execute (pressed once the form has been
// idle for half a second) to the end, and the longest time between two
// ticks of a 10 ms timer meanwhile: how long an event waited at most; then
// how long the form took to read its lists again after the dialog closed. Run under Wine on a
// display (bench/window-batch runs it under Xvfb).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "execute/message_boxes.h"
#include "platform/command_line.h"
#include "platform/drives.h"
#include "platform/native_path.h"
#include "window-win32/control_ids.h"
#include "window-win32/form1.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every box answered as its default button, as a user pressing Enter.
class DefaultAnswers : public kj::MessageBoxes {
  public:
    kj::MessageBoxAnswer Show(const std::u16string&, int style, const std::u16string&) override {
        return kj::DefaultAnswer(style);
    }
};

struct Watch {
    HWND form = nullptr;
    HWND execute = nullptr;
    int warm_up_ticks = 50;  // the form drawn and idle before Execute
    Clock::time_point start{};
    Clock::time_point last_tick{};
    Clock::duration longest_wait{};
    Clock::duration took{};
    Clock::duration back{};  // from the end to the form taking input again
    bool ended = false;
    bool closing = false;
};
Watch watch;

// Each tick: how long since the one before; the dialog's 閉じる pressed once
// it can be; the form closed once the dialog has gone.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    const Clock::time_point now = Clock::now();
    if (watch.warm_up_ticks > 0) {
        if (--watch.warm_up_ticks == 0) {
            watch.start = watch.last_tick = now;
            ::PostMessageW(watch.execute, BM_CLICK, 0, 0);
        }
        return;
    }
    const HWND dialog = ::FindWindowW(L"KalvorJudgeBatch", nullptr);
    if (watch.ended) {
        if ((dialog == nullptr || !::IsWindowVisible(dialog)) && !watch.closing) {
            watch.closing = true;
            watch.back = now - watch.start - watch.took;
            ::PostMessageW(watch.form, WM_CLOSE, 0, 0);
        }
        return;
    }
    watch.longest_wait = std::max(watch.longest_wait, now - watch.last_tick);
    watch.last_tick = now;
    if (dialog == nullptr) return;
    const HWND close = ::FindWindowExW(dialog, nullptr, L"BUTTON", L"閉じる");
    if (close == nullptr || !::IsWindowEnabled(close)) return;
    watch.ended = true;
    watch.took = now - watch.start;
    ::PostMessageW(close, BM_CLICK, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = kj::CommandLineArguments(argc, argv);
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: window_batch_bench PARENT\n");
        return 2;
    }
    const fs::path parent = fs::absolute(kj::PathFromArgument(arguments[0]));
    const fs::path out = parent.parent_path() / "out";
    fs::create_directories(out);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    DefaultAnswers boxes;
    kj::Drives drives = kj::Drives::FromSystem();
    kj::form::StartFolders start;
    start.source = parent;
    start.destination = out;
    kj::win32::Form1 form(::GetModuleHandleW(nullptr), drives, boxes, start);
    if (form.window() == nullptr) return 1;
    watch.form = form.window();
    ::ShowWindow(form.window(), SW_SHOW);
    ::UpdateWindow(form.window());
    watch.execute =
        ::GetDlgItem(::GetDlgItem(form.window(), kj::win32::kPicture1), kj::win32::kCommand1);
    ::SetTimer(nullptr, 0, 10, Tick);

    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.TakeKey(message)) continue;
        if (::IsDialogMessageW(form.window(), &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(out)) files += entry.is_regular_file();
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    };
    std::printf(
        "%zu files through the window in %.3f s; the longest wait between 10 ms ticks %lld ms; "
        "closed and the lists read again %lld ms later\n",
        files, static_cast<double>(ms(watch.took)) / 1000.0,
        static_cast<long long>(ms(watch.longest_wait)), static_cast<long long>(ms(watch.back)));
    return watch.ended ? 0 : 1;
}
