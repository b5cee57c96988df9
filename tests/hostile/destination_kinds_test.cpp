// Whatever stands at the destination of `convert`: a link is followed and the
// file it leads to replaced, the link staying; a device or a pipe is written
// straight through and stays what it is; a block device, a socket and a
// folder are refused. Nothing is ever left beside the destination.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <future>
#include <string>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
fs::path Example() {
    return SourceDir() / "examples" / "sample-site";
}

std::string Expected() {
    return ReadBytes(SourceDir() / "examples" / "sample-site.expected.dat");
}

// A judgement file of no layers and no points, which a conversion replaces.
std::string EmptyJudgementFile() {
    auto record = [](std::string_view start) {
        std::string bytes(start);
        bytes.resize(80, ' ');
        return bytes;
    };
    return record("TITLE") + record(std::string("LAYER        \0\0", 15)) +
           record(std::string("POINT        \0\0", 15));
}

// The names in a folder, to see that nothing was left beside them.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DestinationKinds, LinksAreFollowedAndStay) {
    struct Case {
        const char* name;
        const char* link_to;    // the link's text
        const char* made_file;  // where the file ends up, from the folder
        bool target_exists;
    };
    const Case cases[] = {
        {"a link to a file", "real.dat", "real.dat", true},
        {"a link to a link to a file", "hop.dat", "real.dat", true},
        {"a dangling link", "sub/new.dat", "sub/new.dat", false},
        {"an absolute link", "", "real.dat", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir / "sub");
        if (c.target_exists) WriteBytes(dir / c.made_file, EmptyJudgementFile());
        fs::create_symlink("real.dat", dir / "hop.dat");
        const fs::path link_text = *c.link_to ? fs::path(c.link_to) : dir / "real.dat";
        fs::create_symlink(link_text, dir / "link.dat");
        const auto names_before = Names(dir.path());
        const CliRun run = RunCli({"convert", Utf8(Example()), Utf8(dir / "link.dat")});
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
        EXPECT_EQ(fs::read_symlink(dir / "link.dat"), link_text);
        EXPECT_EQ(ReadBytes(dir / c.made_file), Expected());
        if (c.target_exists) {
            EXPECT_EQ(Names(dir.path()), names_before);
        }
    }
}

TEST(DestinationKinds, DevicesAndPipesAreWrittenThroughOthersRefused) {
    TempDir dir;
    // A pipe with a reader.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    auto read_pipe = std::async(std::launch::async, [&] { return ReadBytes(dir / "pipe"); });
    const CliRun to_pipe = RunCli({"convert", Utf8(Example()), Utf8(dir / "pipe")});
    EXPECT_EQ(to_pipe.exit_code, 0) << to_pipe.err;
    EXPECT_EQ(read_pipe.get(), Expected());

    const CliRun to_null = RunCli({"convert", Utf8(Example()), "/dev/null"});
    EXPECT_EQ(to_null.exit_code, 0) << to_null.err;
    struct stat null_status {};
    ASSERT_EQ(stat("/dev/null", &null_status), 0);
    EXPECT_TRUE(S_ISCHR(null_status.st_mode));

    // Standard output, a file here: the judgement file, then the result line.
    const CliRun to_stdout = RunCli({"convert", Utf8(Example()), "/dev/stdout"});
    EXPECT_EQ(to_stdout.exit_code, 0) << to_stdout.err;
    EXPECT_EQ(to_stdout.out.substr(0, Expected().size()), Expected());
    EXPECT_NE(to_stdout.out.find("件を書き出しました", Expected().size()), std::string::npos);

    // A socket, a folder and, where this user may make one, a block device.
    const int socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = (dir / "socket").string();
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    ASSERT_EQ(bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_directory(dir / "folder");
    std::vector<std::pair<fs::path, const char*>> refused{{dir / "socket", "ファイルとして"},
                                                          {dir / "folder", "フォルダ"}};
    if (mknod((dir / "block").c_str(), S_IFBLK | 0600, makedev(7, 200)) == 0) {
        refused.push_back({dir / "block", "ファイルとして"});
    }
    for (const auto& [destination, reason] : refused) {
        SCOPED_TRACE(destination.filename().string());
        const auto type_before = fs::symlink_status(destination).type();
        const CliRun run = RunCli({"convert", Utf8(Example()), Utf8(destination)});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(fs::symlink_status(destination).type(), type_before);
    }
    close(socket_fd);
    auto names = Names(dir.path());
    names.erase(std::remove(names.begin(), names.end(), "block"), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "pipe", "socket"}));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST(DestinationKinds, ALoopOfLinksIsRefused) {
    TempDir dir;
    fs::create_symlink("b.dat", dir / "a.dat");
    fs::create_symlink("a.dat", dir / "b.dat");
    const CliRun run = RunCli({"convert", Utf8(Example()), Utf8(dir / "a.dat")});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("循環"), std::string::npos) << run.err;
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a.dat", "b.dat"}));
}
// A destination that cannot be read to tell what it is, and one its owner
// marked read-only, are kept, each with its own reason: never "not a
// judgement file", never replaced in silence, root or not.
TEST(DestinationKinds, AFileThatCannotBeReadOrIsReadOnlyIsKept) {
    if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
    struct Case {
        const char* name;
        void (*make)(const fs::path& destination);
        const char* reason;
    };
    const Case cases[] = {
        {"a file whose reading fails",
         [](const fs::path& destination) { fs::create_symlink("/proc/self/mem", destination); },
         "液状化判定ﾌｧｲﾙかどうか確かめられません（入出力エラーが起きました）"},
        {"a judgement file marked read-only",
         [](const fs::path& destination) {
             WriteBytes(destination, Expected());
             fs::permissions(destination, fs::perms::owner_read | fs::perms::group_read |
                                              fs::perms::others_read);
         },
         "に書き込めません（読み取り専用のファイルです）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path destination = dir / "judge.dat";
        c.make(destination);
        const auto names_before = Names(dir.path());
        const CliRun run = RunCli({"convert", Utf8(Example()), Utf8(destination)});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("液状化判定ﾌｧｲﾙではない"), std::string::npos) << run.err;
        EXPECT_EQ(Names(dir.path()), names_before);
    }
}
#endif

}  // namespace
}  // namespace kj::test
