/*
 * Runs the program at KJ_CLI_PATH in a forked child whose standard output and error go to two
 * files in a temporary folder, then reads both files back once the child has ended.
 */
#include "run_cli.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj::test {

CliRun RunCli(const std::vector<std::string>& args) {
    TempDir dir;
    const std::string out_file = (dir / "out").string();
    const std::string err_file = (dir / "err").string();
    std::vector<char*> argv{const_cast<char*>(KJ_CLI_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(KJ_CLI_PATH, argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and unflushed stdio buffers
        // copied from the test process.
        _exit(127);
    }
    CliRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exit_code = WEXITSTATUS(status);
    }
    run.out = ReadBytes(out_file);
    run.err = ReadBytes(err_file);
    return run;
}

}  // namespace kj::test
