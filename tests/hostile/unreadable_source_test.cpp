// Source folders whose files cannot be told: a folder that cannot be searched
// or listed, and a source name that is a loop of symbolic links. Each is a
// failure naming it and the system's reason, in convert and in convert-all,
// and a good file at the destination stays as it was. A permission bites only
// a user without root's privileges: the program runs as "nobody".

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace kj::test {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
struct Outcome {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs the command line as `nobody` when this process may switch users, else
// as this user; nullopt when neither can show a permission biting.
std::optional<Outcome> RunUnprivileged(const std::vector<std::string>& args, const fs::path& dir) {
    const passwd* nobody = getpwnam("nobody");
    const bool switch_user = geteuid() == 0;
    if (switch_user && nobody == nullptr) return std::nullopt;
    std::vector<char*> argv{const_cast<char*>(KJ_CLI_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const fs::path out_file = dir / "out.txt";
    const fs::path err_file = dir / "err.txt";
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (switch_user && (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
                            setuid(nobody->pw_uid) != 0)) {
            _exit(126);
        }
        execv(KJ_CLI_PATH, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 126) return std::nullopt;
    return Outcome{WEXITSTATUS(status), ReadBytes(out_file), ReadBytes(err_file)};
}

struct Site {
    TempDir dir;
    fs::path parent = dir / "parent";
    fs::path site = parent / "site";
    fs::path target = dir / "target";
    fs::path destination = target / "site.dat";
    std::string good_file;

    Site() {
        fs::create_directories(parent);
        fs::copy(SourceDir() / "examples" / "sample-site", site, fs::copy_options::recursive);
        fs::create_directories(target);
        // Reachable by anyone: the program may run as another user.
        for (const fs::path& folder : {dir.path(), parent, site, target}) {
            fs::permissions(folder, fs::perms::all);
        }
        good_file = ReadBytes(SourceDir() / "examples" / "sample-site.expected.dat");
        WriteBytes(destination, good_file);
        fs::permissions(destination, fs::perms::all);
    }
};

TEST(UnreadableSource, IsAFailureNamingItNeverAnEmptyFolder) {
    struct Case {
        const char* name;
        void (*spoil)(const Site&);
        bool folder_named;   // the folder is named, none of its files
        const char* reason;  // the system's reason, in words
    };
    const Case cases[] = {
        {"a folder no one may enter",
         [](const Site& s) { fs::permissions(s.site, fs::perms::none); }, true,
         "アクセスが拒否されました"},
        {"a folder that may be listed but not entered",
         [](const Site& s) {
             fs::permissions(
                 s.site, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         true, "アクセスが拒否されました"},
        {"a folder that may be entered but not listed",
         [](const Site& s) {
             fs::rename(s.site / "X5.txt", s.site / "x5.TXT");
             fs::permissions(
                 s.site, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
         },
         true, "アクセスが拒否されました"},
        {"a source name that is a loop of links",
         [](const Site& s) {
             fs::remove(s.site / "X5.txt");
             fs::create_symlink("X5.txt", s.site / "X5.txt");
         },
         false, "循環"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site site;
        c.spoil(site);
        const auto convert =
            RunUnprivileged({"convert", Utf8(site.site), Utf8(site.destination)}, site.dir.path());
        if (!convert) GTEST_SKIP() << "no unprivileged user to run as";
        EXPECT_EQ(convert->exit_code, 1);
        const std::string named =
            c.folder_named ? "変換元フォルダ「" + Utf8(site.site) + "」の中を調べられません"
                           : Utf8(site.site / "X5.txt");
        EXPECT_NE(convert->err.find(named), std::string::npos) << convert->err;
        if (c.folder_named) {
            EXPECT_EQ(convert->err.find(".txt"), std::string::npos) << convert->err;
        }
        EXPECT_NE(convert->err.find(c.reason), std::string::npos) << convert->err;
        EXPECT_EQ(ReadBytes(site.destination), site.good_file);

        const auto all =
            RunUnprivileged({"convert-all", Utf8(site.parent), Utf8(site.target)}, site.dir.path());
        ASSERT_TRUE(all);
        EXPECT_EQ(all->exit_code, 1);
        EXPECT_NE(all->err.find(c.reason), std::string::npos) << all->err;
        EXPECT_EQ(all->out.find("スキップ 1"), std::string::npos) << all->out;
        EXPECT_EQ(ReadBytes(site.destination), site.good_file);
    }
}

// A parent folder that cannot be listed fails convert-all before anything.
TEST(UnreadableSource, AParentThatCannotBeListed) {
    Site site;
    fs::permissions(site.parent, fs::perms::none);
    const auto all =
        RunUnprivileged({"convert-all", Utf8(site.parent), Utf8(site.target)}, site.dir.path());
    if (!all) GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_EQ(all->exit_code, 1);
    EXPECT_NE(all->err.find("アクセスが拒否されました"), std::string::npos) << all->err;
    EXPECT_EQ(ReadBytes(site.destination), site.good_file);
}
#endif

}  // namespace
}  // namespace kj::test
