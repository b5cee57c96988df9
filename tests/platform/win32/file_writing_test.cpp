#include "platform/file_writing.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// A file that cannot be queried gives INVALID_FILE_ATTRIBUTES, which has every bit set. Testing
// one bit therefore means something only when the file exists, which the callers establish by
// reading its bytes first.
DWORD Attributes(const fs::path& file) {
    return ::GetFileAttributesW(file.c_str());
}

// Counts hidden files and subfolders too, one level deep; the iterator itself leaves out the . and
// .. entries.
std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Wine's ntdll exports this function and the one in Windows does not, so finding it tells the two
// apart.
bool UnderWine() {
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST(FileWritingOnWindows, AReplacedFileKeepsItsAttributes) {
    if (UnderWine()) GTEST_SKIP() << "Wine's ReplaceFileW does not carry the attributes over";
    test::TempDir dir;
    const fs::path file = dir / "out.dat";
    test::WriteBytes(file, "old");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(test::ReadBytes(file), "new");
    EXPECT_TRUE(Attributes(file) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(Entries(dir.path()), 1u);
}

TEST(FileWritingOnWindows, AReadOnlyDestinationIsRefusedAndKept) {
    test::TempDir dir;
    const fs::path file = dir / "out.dat";
    test::WriteBytes(file, "old");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(WriteFileAtomically(file, "new"), WritingRefusal::ReadOnlyFile);
    EXPECT_EQ(test::ReadBytes(file), "old");
    EXPECT_TRUE(Attributes(file) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Entries(dir.path()), 1u) << "no temporary file is left";
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A link stays a link, and the file it leads to is the one replaced.
TEST(FileWritingOnWindows, ALinkIsFollowedAndStays) {
    test::TempDir dir;
    test::WriteBytes(dir / "real.dat", "old");
    // Allowed without privileges where the developer mode is on; Wine says
    // it made the link and makes none.
    ::CreateSymbolicLinkW((dir / "link.dat").c_str(), L"real.dat",
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    if (!fs::is_symlink(dir / "link.dat")) GTEST_SKIP() << "no symbolic link could be made here";
    EXPECT_FALSE(WriteFileAtomically(dir / "link.dat", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_EQ(test::ReadBytes(dir / "real.dat"), "new");
    // The two are link.dat and real.dat.
    EXPECT_EQ(Entries(dir.path()), 2u) << "no temporary file is left";
}

// A process of its own that does nothing until it is ended: this test
// program, started suspended, so that nothing but the process table is asked.
PROCESS_INFORMATION StartIdleProcess() {
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = std::wstring(L"\"") + self + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                                 CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                                 &process))
        << "system error " << ::GetLastError();
    return process;
}

void End(const PROCESS_INFORMATION& process) {
    ::TerminateProcess(process.hProcess, 0);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

// A writer ended outright leaves its temporary name; the next replacement in
// the same folder removes it once that writer is gone, and nothing else.
TEST(FileWritingOnWindows, AReplacementRemovesTheNamesOfEndedWriters) {
    test::TempDir dir;
    const PROCESS_INFORMATION ended = StartIdleProcess();
    const std::wstring dead = std::to_wstring(ended.dwProcessId);
    End(ended);
    const PROCESS_INFORMATION running = StartIdleProcess();
    const std::wstring alive = std::to_wstring(running.dwProcessId);
    struct Case {
        std::wstring name;
        bool removed;
    } cases[] = {
        {L".kj-" + dead + L"-0.tmp", true},
        {L".kj-" + alive + L"-0.tmp", false},      // its writer may still rename it
        {L".kj-" + dead + L"-0.tmp.keep", false},  // not a name a writer makes
    };
    for (const Case& c : cases) test::WriteBytes(dir / c.name, "x");
    test::WriteBytes(dir / "out.dat", "old");
    EXPECT_FALSE(WriteFileAtomically(dir / "out.dat", "new"));
    End(running);
    EXPECT_EQ(test::ReadBytes(dir / "out.dat"), "new");
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << fs::path(c.name).string();
    }
}

// Which of the marks a file being written carries this folder keeps (Wine
// keeps the hidden mark, not the temporary one).
DWORD KeptMarks(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    test::WriteBytes(probe, "");
    ::SetFileAttributesW(probe.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY);
    const DWORD kept = Attributes(probe) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY);
    ::SetFileAttributesW(probe.c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove(probe);
    return kept;
}

// The new file is hidden and temporary while it is written, since a leading
// dot hides nothing in Explorer, and the destination, new or replaced, never
// carries either mark.
TEST(FileWritingOnWindows, TheNewFileIsHiddenWhileWrittenAndTheDestinationNever) {
    test::TempDir dir;
    const DWORD kept = KeptMarks(dir.path());
    if (kept == 0) GTEST_SKIP() << "this folder keeps neither mark";
    // Long enough to be seen being written.
    const std::string bytes(64 << 20, 'x');
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "new");
        const fs::path file = dir / "out.dat";
        if (replaced) test::WriteBytes(file, "old");
        std::atomic<bool> done{false};
        std::thread writer([&] {
            EXPECT_FALSE(WriteFileAtomically(file, bytes));
            done.store(true);
        });
        // The marks the new file was seen with, over the whole write: a look
        // may come between the file's making and its marking under Wine.
        bool seen = false;
        DWORD while_written = 0;
        const std::wstring pattern = (dir / L".kj-*.tmp").native();
        while (!done.load()) {
            WIN32_FIND_DATAW found;
            const HANDLE listing = ::FindFirstFileW(pattern.c_str(), &found);
            if (listing == INVALID_HANDLE_VALUE) continue;
            seen = true;
            while_written |= found.dwFileAttributes;
            ::FindClose(listing);
        }
        writer.join();
        ASSERT_TRUE(seen) << "the new file was never seen";
        EXPECT_EQ(while_written & kept, kept);
        EXPECT_EQ(Attributes(file) & kept, 0u);
        EXPECT_EQ(Entries(dir.path()), 1u);
        fs::remove(file);
    }
}

}  // namespace
}  // namespace kj
