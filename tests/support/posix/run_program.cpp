/*
 * Runs a program by fork and execv with its output sent to two files in a temporary folder, and
 * reads them back once the child has ended. With files instead of pipes, a child that prints a lot
 * cannot block on a full pipe.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kj::test {

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    TempDir dir;
    const std::filesystem::path out_file = dir / "out";
    const std::filesystem::path err_file = dir / "err";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    ProgramRun run;
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; _exit leaves the parent's exit handlers and copied stream
        // buffers alone.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.max_rss_kib = usage.ru_maxrss;
        // A child ended by a signal keeps -1.
        if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    }
    run.out = ReadBytes(out_file);
    run.err = ReadBytes(err_file);
    return run;
}

}  // namespace kj::test
