#include "platform/command_line.h"

#include <string_view>

#include "platform/utf8.h"
#include "platform/win32/windows_support.h"
// CommandLineToArgvW, which needs windows.h before it.
#include <shellapi.h>

namespace kj {

// argv holds the arguments in the ANSI code page, where a character it cannot
// hold is already lost; the UTF-16 command line keeps every one.
std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr) return {};
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument(arguments[i]);
        utf8.push_back(ToUtf8(std::u16string(argument.begin(), argument.end())));
    }
    ::LocalFree(arguments);
    return utf8;
}

}  // namespace kj
