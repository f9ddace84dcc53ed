// parvenix-cli from process start to exit, against C programs that make only the system calls its work
// needs: `show` against reading the two files, `write` into one folder against SAVE's floor (the calls of
// SaveBench.cpp's reference), and one `write` into fifty folders against fifty writes into one. Each pair
// of figures is measured in alternating order, in a folder on tmpfs. Then slow cards, whose every flush
// takes 200 ms (SLOW_FLUSH, a library loaded with LD_PRELOAD): one `write` into 10 and into 50 of them
// against one `write` into one. Printed as
//   RESULT <name> <median> <min> <max> us
//
// cli_bench RUNS PARVENIX_CLI READ_TWO_FILES SAVE_FLOOR SLOW_FLUSH

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Microseconds from just before the spawn to the child's exit; its output goes to /dev/null. `environment`
// is the child's, or this program's own.
double Run(const std::vector<std::string>& command, char** environment = environ)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environment) != 0) {
        std::perror(arguments[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = Clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s\n", command[0].c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::micro>(end - start).count();
}

struct TFigure
{
    double median;
    double min;
    double max;
};

TFigure Summary(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

void Print(const char* name, const TFigure& figure)
{
    std::printf("RESULT %s %.3f %.3f %.3f us\n", name, figure.median, figure.min, figure.max);
}

// Runs both commands `runs` times each, alternating which goes first, after a warm-up.
void Compare(const char* name, int runs, const std::vector<std::string>& program,
             const std::vector<std::string>& reference, TFigure* programFigure = nullptr)
{
    std::vector<double> programTimes;
    std::vector<double> referenceTimes;
    (void)Run(program);
    (void)Run(reference);
    for (int n = 0; n < runs; ++n) {
        if (n % 2) {
            programTimes.push_back(Run(program));
            referenceTimes.push_back(Run(reference));
        } else {
            referenceTimes.push_back(Run(reference));
            programTimes.push_back(Run(program));
        }
    }
    const TFigure figure = Summary(programTimes);
    Print((std::string(name) + ".program").c_str(), figure);
    Print((std::string(name) + ".reference").c_str(), Summary(referenceTimes));
    if (programFigure)
        *programFigure = figure;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: cli_bench RUNS PARVENIX_CLI READ_TWO_FILES SAVE_FLOOR SLOW_FLUSH\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string cli = argv[2];
    const char* const base = std::getenv("BENCH_TMPFS") ? std::getenv("BENCH_TMPFS") : "/dev/shm";
    std::string pattern = std::string(base) + "/parvenix-cli-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror(base);
        return 1;
    }
    const std::filesystem::path root = pattern;
    std::vector<std::string> folders;
    for (int n = 0; n < 50; ++n) {
        folders.push_back((root / ("card" + std::to_string(n))).string());
        std::filesystem::create_directory(folders.back());
    }

    (void)Run({cli, "write", "--model", "velmo", folders[0]});
    Compare("cli.show", runs, {cli, "show", folders[0]}, {argv[3], folders[0]});
    TFigure one{};
    Compare("cli.write", runs, {cli, "write", "--model", "velmo", folders[1]}, {argv[4], folders[2]}, &one);

    std::vector<std::string> fifty = {cli, "write", "--model", "velmo"};
    fifty.insert(fifty.end(), folders.begin(), folders.end());
    std::vector<double> times;
    for (int n = 0; n < std::max(runs / 5, 5); ++n)
        times.push_back(Run(fifty));
    Print("cli.write50.program", Summary(times));
    Print("cli.write50.reference", {50 * one.median, 50 * one.min, 50 * one.max});

    // Slow cards: 10 and 50 at once, in turn with one, each figure a few rounds of over half a second.
    std::vector<std::string> slowEnvironment;
    for (char** variable = environ; *variable; ++variable)
        slowEnvironment.emplace_back(*variable);
    slowEnvironment.push_back(std::string("LD_PRELOAD=") + argv[5]);
    slowEnvironment.emplace_back("SLOW_FLUSH_MS=200");
    std::vector<char*> slow;
    for (std::string& variable : slowEnvironment)
        slow.push_back(variable.data());
    slow.push_back(nullptr);
    const std::vector<std::string> write = {cli, "write", "--model", "velmo"};
    std::vector<double> slowOne;
    std::vector<double> slowTen;
    std::vector<double> slowFifty;
    for (int n = 0; n < std::max(runs / 40, 5); ++n) {
        slowOne.push_back(Run({cli, "write", "--model", "velmo", folders[0]}, slow.data()));
        std::vector<std::string> ten = write;
        ten.insert(ten.end(), folders.begin(), folders.begin() + 10);
        slowTen.push_back(Run(ten, slow.data()));
        slowFifty.push_back(Run(fifty, slow.data()));
    }
    const TFigure slowFigure = Summary(slowOne);
    Print("cli.slow10.program", Summary(slowTen));
    Print("cli.slow10.reference", slowFigure);
    Print("cli.slow50.program", Summary(slowFifty));
    Print("cli.slow50.reference", slowFigure);

    std::filesystem::remove_all(root);
    return 0;
}
