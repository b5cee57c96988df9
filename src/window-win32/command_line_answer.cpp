#include "window-win32/command_line_answer.h"

#include "form/command_line_answer.h"
#include "window-win32/windows_api.h"

namespace kj::win32 {
namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

// A file or pipe the program's starter handed it, or a console it shares.
bool HasOutput(HANDLE out) {
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return false;
    const DWORD kind = ::GetFileType(out);
    return kind == FILE_TYPE_DISK || kind == FILE_TYPE_PIPE || IsConsole(out);
}

// Joins the console of the program that started this one (a command prompt),
// which then takes the standard output and error.
bool AttachStartersConsole() {
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return false;
    ::SetStdHandle(STD_OUTPUT_HANDLE, console);
    ::SetStdHandle(STD_ERROR_HANDLE, console);
    return true;
}

// A device such as NUL, which the output was sent to on purpose.
bool IsDevice(HANDLE out) {
    return out != nullptr && out != INVALID_HANDLE_VALUE && ::GetFileType(out) == FILE_TYPE_CHAR;
}

}  // namespace

int AnswerOnCommandLine(const std::u16string& answer, MessageBoxes& boxes) {
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (HasOutput(out) || AttachStartersConsole() || IsDevice(out)) {
        return form::WriteAnswer(answer);
    }
    // Started from Explorer or a shortcut: nowhere to write but the screen.
    boxes.Show(answer, kStyleOkOnly | kStyleInformation, kApplicationTitle);
    return 0;
}

}  // namespace kj::win32
