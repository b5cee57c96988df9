/*
 * Runs a program through CreateProcessW with its output sent to two files in a temporary folder,
 * waits for it without a time limit and reads the files back. The UTF-8 arguments are widened,
 * quoted and joined, because Windows hands a child one command line and not a list. A child that
 * cannot be started leaves exit_code at -1 and a note in err.
 */
#include "support/run_program.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// GetProcessMemoryInfo, which needs windows.h before it.
#include <psapi.h>

#include <string>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

// wchar_t has 16 bits on Windows, so the UTF-16 units carry over one by one, surrogate pairs
// included.
std::wstring Wide(const std::string& utf8) {
    const std::u16string text = FromUtf8(utf8);
    return std::wstring(text.begin(), text.end());
}

// One argument as the C runtime's parser reads it back: in quotes when it
// holds blanks or quotes, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    // An empty argument gets quotes too, as it would otherwise vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows what they mean. Before a quote,
        // one becomes 1 * 2 + 1 = 3, the last of which escapes the quote; before other characters
        // they stay as they are.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote comes next, so trailing backslashes are doubled, or the last would escape
    // it.
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// A file the child writes its output to.
HANDLE InheritableFile(const std::filesystem::path& file) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    TempDir dir;
    const std::filesystem::path out_file = dir / "out";
    const std::filesystem::path err_file = dir / "err";
    const std::wstring application = Wide(program);
    std::wstring command_line = Quoted(application);
    for (const std::string& arg : args) command_line += L" " + Quoted(Wide(arg));

    ProgramRun run;
    const HANDLE out = InheritableFile(out_file);
    const HANDLE err = InheritableFile(err_file);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION child{};
    DWORD not_started = 0;
    // The command line is passed as a writable buffer because CreateProcessW may change it.
    if (::CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                         nullptr, nullptr, &startup, &child)) {
        ::WaitForSingleObject(child.hProcess, INFINITE);
        DWORD exit_code = 0;
        if (::GetExitCodeProcess(child.hProcess, &exit_code)) {
            run.exit_code = static_cast<int>(exit_code);
        }
        PROCESS_MEMORY_COUNTERS memory{};
        if (::GetProcessMemoryInfo(child.hProcess, &memory, sizeof(memory))) {
            run.max_rss_kib = static_cast<long>(memory.PeakWorkingSetSize / 1024);
        }
        ::CloseHandle(child.hThread);
        ::CloseHandle(child.hProcess);
    } else {
        // Taken at once, before the CloseHandle calls can replace the error.
        not_started = ::GetLastError();
    }
    ::CloseHandle(out);
    ::CloseHandle(err);
    run.out = ReadBytes(out_file);
    run.err = ReadBytes(err_file);
    // A failing test then tells a child that never ran from one that ended badly.
    if (not_started != 0)
        run.err += "(not started: system error " + std::to_string(not_started) + ")";
    return run;
}

}  // namespace kj::test
