// What the command line does when its output cannot be written or its input
// is no judgement file of any size: a Japanese message and exit 1, at once,
// never a cut or empty output reported as done, never the library's words.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "cli/top_level.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kj::test {
namespace {

namespace fs = std::filesystem;

// Every escape is one Japanese message and exit 1.
TEST(TopLevel, AnythingThatEscapesIsAJapaneseMessage) {
    const std::function<int()> commands[] = {
        []() -> int { throw std::bad_alloc(); },
        []() -> int { throw std::runtime_error("English words"); },
        []() -> int { throw std::system_error(std::make_error_code(std::errc::io_error)); },
        []() -> int { throw 42; },
    };
    for (const auto& command : commands) {
        std::ostringstream err;
        EXPECT_EQ(cli::RunGuarded(command, err), 1);
        EXPECT_NE(err.str().find("予期しないエラー"), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("English"), std::string::npos);
    }
    std::ostringstream err;
    EXPECT_EQ(cli::RunGuarded([] { return 2; }, err), 2);
    EXPECT_EQ(err.str(), "");
}

// Inputs of any size are refused from their first bytes, in the memory of a
// small file.
TEST(ShowRefuses, WhatIsLongerThanAnyJudgementFile) {
    TempDir dir;
    const fs::path sparse = dir / "sparse.dat";
    {
        WriteBytes(sparse, "");
        fs::resize_file(sparse, std::uintmax_t{1} << 30);  // a gigabyte that takes no disk
    }
    WriteBytes(dir / "one-more.dat", std::string(8241, ' '));
    std::vector<fs::path> inputs{sparse, dir / "one-more.dat"};
#ifndef _WIN32
    inputs.push_back("/dev/zero");
    inputs.push_back("/dev/urandom");
#endif
    const CliRun small = RunCli({"show", Utf8(dir / "one-more.dat")});
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(Utf8(input));
        const CliRun run = RunCli({"show", Utf8(input)});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("8240 バイト"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // Compared where both peaks were told (an emulator may not tell them).
        if (small.max_rss_kib > 0 && run.max_rss_kib > 0) {
            EXPECT_LE(run.max_rss_kib, small.max_rss_kib + 1024);
        }
    }
}

#ifndef _WIN32
// Runs the command line with its standard output on `out_fd` (-1: closed)
// and its standard error into a file; the exit code and what it said.
struct Outcome {
    int exit_code = -1;
    std::string err;
};

Outcome RunWithOutput(const std::vector<std::string>& args, int out_fd, const fs::path& err_file) {
    std::vector<char*> argv{const_cast<char*>(KJ_CLI_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, STDERR_FILENO);
        // As a shell starts it, whatever this test's own process does.
        signal(SIGPIPE, SIG_DFL);
        if (out_fd == -1) {
            close(STDOUT_FILENO);
        } else {
            dup2(out_fd, STDOUT_FILENO);
        }
        execv(KJ_CLI_PATH, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(err_file)};
}

TEST(StandardOutput, AWriteThatFailsIsAFailure) {
    TempDir dir;
    const fs::path judgement = dir / "j.dat";
    ASSERT_EQ(RunCli({"convert", Utf8(SourceDir() / "examples" / "sample-site"), Utf8(judgement)})
                  .exit_code,
              0);
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_NE(full, -1);
    // A pipe whose reader has gone, as after `| head`.
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    close(pipe_ends[0]);
    const int closed_pipe = pipe_ends[1];
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int out_fd;
        const char* reason;
    };
    const Case cases[] = {
        {"table to a full disk", {"show", Utf8(judgement)}, full, "空き領域"},
        {"CSV to a full disk", {"show", "--csv", Utf8(judgement)}, full, "空き領域"},
        {"a report, longer than one write, to a full disk",
         {"show", "--html", Utf8(judgement)},
         full,
         "空き領域"},
        {"table to a pipe whose reader has gone",
         {"show", Utf8(judgement)},
         closed_pipe,
         "受け取る側が終了しました"},
        {"table to a closed output", {"show", Utf8(judgement)}, -1, "閉じられています"},
        {"the result line of a conversion",
         {"convert", Utf8(SourceDir() / "examples" / "sample-site"), Utf8(dir / "k.dat")},
         full,
         "空き領域"},
        {"help", {"--help"}, full, "空き領域"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunWithOutput(c.args, c.out_fd, dir / "err.txt");
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_NE(outcome.err.find("標準出力に書き込めません"), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    }
    close(full);
    close(closed_pipe);
}

// An output that closes never stops convert-all: every folder is converted,
// then the run says the output could not be written and exits 1.
TEST(StandardOutput, ConvertAllConvertsEveryFolderWhenItsOutputCloses) {
    TempDir dir;
    constexpr int kFolders = 40;
    fs::create_directory(dir / "sites");
    for (int i = 0; i < kFolders; ++i) {
        fs::copy(SourceDir() / "examples" / "sample-site",
                 dir / "sites" / ("site" + std::to_string(i)), fs::copy_options::recursive);
    }
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    close(pipe_ends[0]);
    const Outcome outcome =
        RunWithOutput({"convert-all", "-j", "2", Utf8(dir / "sites"), Utf8(dir / "out")},
                      pipe_ends[1], dir / "err.txt");
    close(pipe_ends[1]);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_NE(outcome.err.find("標準出力に書き込めません（受け取る側が終了しました）"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()),
              kFolders);
}
#endif

}  // namespace
}  // namespace kj::test
