// many_writers: many convert runs replacing one destination at once, some
// killed outright at random moments, while readers read it in a loop; every
// read must find one whole file the destination may hold (the old one or one
// a writer makes), and no run may fail but the killed ones. bench/many-writers
// runs it on a disk and in memory.
//
//   many_writers CLI DESTINATION SECONDS WRITERS KILL_PERCENT WORK_FOLDER
//                OLD_FILE (SOURCE_FOLDER EXPECTED_FILE)...
//
// WRITERS runs are kept going at once, each converting one of the source
// folders (picked at random) into DESTINATION, which starts as OLD_FILE;
// KILL_PERCENT of them get a SIGKILL at a random moment within the time a run
// takes. Two threads read DESTINATION with plain reads, and one process runs
// `CLI show DESTINATION` in a loop. Each run's messages go to WORK_FOLDER,
// never beside the destination. At the end one more run, not killed, must
// leave nothing but the destination in its folder. Prints the counts; exits
// 1 when a read was not whole, a run failed without being killed, or a name
// was left behind.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Starts `args` with its standard output thrown away and its standard error
// into `err_file`; its process number.
pid_t Start(const std::vector<std::string>& args, const fs::path& err_file) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open("/dev/null", O_WRONLY);
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// A run's outcome, by its messages.
bool IsWrongRefusal(const std::string& message) {
    return message.find("液状化判定ﾌｧｲﾙではないので") != std::string::npos;
}

struct ReadCounts {
    std::atomic<long> reads{0};
    std::atomic<long> empty{0};
    std::atomic<long> torn{0};
    std::atomic<long> missing{0};
};

// Reads the destination whole, again and again, until told to stop.
void ReadLoop(const fs::path& destination, const std::vector<std::string>& allowed,
              const std::atomic<bool>& stop, ReadCounts& counts) {
    std::string bytes(1 << 16, '\0');
    while (!stop.load()) {
        const int fd = ::open(destination.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            ++counts.missing;
            ++counts.reads;
            continue;
        }
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got <= 0) break;
            filled += static_cast<std::size_t>(got);
        }
        ::close(fd);
        ++counts.reads;
        const std::string_view read(bytes.data(), filled);
        bool whole = false;
        for (const std::string& file : allowed) whole = whole || read == file;
        if (whole) continue;
        if (filled == 0) {
            ++counts.empty;
        } else {
            ++counts.torn;
        }
    }
}

struct Slot {
    pid_t pid = 0;
    Clock::time_point kill_at = Clock::time_point::max();
    bool killed = false;
    fs::path err_file;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 10 || (argc - 8) % 2 != 0) {
        std::cerr << "usage: many_writers CLI DESTINATION SECONDS WRITERS KILL_PERCENT "
                     "WORK_FOLDER OLD_FILE (SOURCE_FOLDER EXPECTED_FILE)...\n";
        return 2;
    }
    const std::string cli = argv[1];
    const fs::path destination = argv[2];
    const auto seconds = std::chrono::seconds(std::atoi(argv[3]));
    const int writers = std::atoi(argv[4]);
    const int kill_percent = std::atoi(argv[5]);
    const fs::path work = argv[6];
    std::vector<std::string> allowed{ReadAll(argv[7])};
    std::vector<std::string> sources;
    for (int i = 8; i + 1 < argc; i += 2) {
        sources.emplace_back(argv[i]);
        allowed.push_back(ReadAll(argv[i + 1]));
    }
    fs::copy_file(argv[7], destination, fs::copy_options::overwrite_existing);

    // A run's length, the longest of a few, for the moments of the kills.
    auto run_length = Clock::duration::zero();
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        int status = 0;
        ::waitpid(Start({cli, "convert", sources[0], destination.string()}, work / "timing.err"),
                  &status, 0);
        run_length = std::max(run_length, Clock::now() - start);
    }

    std::atomic<bool> stop{false};
    ReadCounts read_counts;
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) {
        readers.emplace_back(ReadLoop, destination, std::cref(allowed), std::cref(stop),
                             std::ref(read_counts));
    }

    std::mt19937_64 random(std::random_device{}());
    std::vector<Slot> slots(static_cast<std::size_t>(writers));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].err_file = work / ("writer-" + std::to_string(i) + ".err");
    }
    Slot show{0, Clock::time_point::max(), false, work / "show.err"};
    long started = 0, finished = 0, killed = 0, wrong_refusals = 0, other_failures = 0;
    long shows = 0, show_failures = 0;
    std::map<std::string, long> messages;

    auto start_writer = [&](Slot& slot) {
        const std::string& source = sources[random() % sources.size()];
        slot.pid = Start({cli, "convert", source, destination.string()}, slot.err_file);
        slot.killed = false;
        slot.kill_at = Clock::time_point::max();
        if (static_cast<int>(random() % 100) < kill_percent) {
            const auto delay = std::chrono::nanoseconds(
                random() %
                static_cast<std::uint64_t>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(run_length).count() + 1));
            slot.kill_at = Clock::now() + delay;
        }
        ++started;
    };
    auto reap = [&](Slot& slot, int status) {
        slot.pid = 0;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && slot.killed) {
            ++killed;
            return;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++finished;
            return;
        }
        const std::string message = ReadAll(slot.err_file);
        ++messages[message.substr(0, message.find('\n'))];
        if (IsWrongRefusal(message)) {
            ++wrong_refusals;
        } else {
            ++other_failures;
        }
    };

    const auto end = Clock::now() + seconds;
    bool ending = false;
    while (true) {
        const auto now = Clock::now();
        ending = ending || now >= end;
        bool running = false;
        for (Slot& slot : slots) {
            if (slot.pid == 0 && !ending) start_writer(slot);
            if (slot.pid != 0 && !slot.killed && now >= slot.kill_at) {
                ::kill(slot.pid, SIGKILL);
                slot.killed = true;
            }
            running = running || slot.pid != 0;
        }
        if (show.pid == 0 && !ending) {
            show.pid = Start({cli, "show", destination.string()}, show.err_file);
            ++shows;
        }
        running = running || show.pid != 0;
        if (!running) break;
        int status = 0;
        const pid_t done = ::waitpid(-1, &status, WNOHANG);
        if (done <= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        if (done == show.pid) {
            show.pid = 0;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                ++show_failures;
                const std::string message = ReadAll(show.err_file);
                ++messages["show: " + message.substr(0, message.find('\n'))];
            }
            continue;
        }
        for (Slot& slot : slots) {
            if (slot.pid == done) reap(slot, status);
        }
    }
    stop.store(true);
    for (std::thread& reader : readers) reader.join();

    // What the last read sees, then one run that is not killed, which sweeps
    // the names killed writers left.
    bool last_whole = false;
    const std::string last = ReadAll(destination);
    for (const std::string& file : allowed) last_whole = last_whole || last == file;
    int status = 0;
    ::waitpid(Start({cli, "convert", sources[0], destination.string()}, work / "last.err"), &status,
              0);
    long left_behind = 0;
    for (const auto& entry : fs::directory_iterator(destination.parent_path())) {
        if (entry.path().filename() != destination.filename()) ++left_behind;
    }

    std::printf(
        "%d writers: %ld runs, %ld finished, %ld killed, %ld wrongly refused, %ld failed "
        "otherwise; %ld reads, %ld empty, %ld torn, %ld missing; %ld show runs, %ld failed; "
        "last file %s; %ld names left behind\n",
        writers, started, finished, killed, wrong_refusals, other_failures,
        read_counts.reads.load(), read_counts.empty.load(), read_counts.torn.load(),
        read_counts.missing.load(), shows, show_failures, last_whole ? "whole" : "NOT WHOLE",
        left_behind);
    for (const auto& [message, count] : messages) {
        std::printf("  %ld× %s\n", count, message.c_str());
    }
    const bool sound = wrong_refusals + other_failures + show_failures == 0 &&
                       read_counts.empty + read_counts.torn + read_counts.missing == 0 &&
                       last_whole && left_behind == 0 && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    return sound ? 0 : 1;
}
