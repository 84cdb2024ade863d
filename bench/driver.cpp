// Runs two programs alternately, N times each, and prints the median wall
// time and the largest peak memory of each and their ratios.
// usage: bench_driver RUNS LABEL PROGRAM BASELINE_LABEL BASELINE_PROGRAM

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run
{
    double seconds;
    long peakKiB;
};

Run runOnce(const char *program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The programs' own chatter would bury the figures.
        if (std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_driver: %s failed\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_driver RUNS LABEL PROGRAM BASE_LABEL BASE_PROGRAM\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> times[2];
    long peak[2] = {0, 0};
    runOnce(argv[3]); // warm the file cache for both
    runOnce(argv[5]);
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            const Run run = runOnce(argv[which == 0 ? 3 : 5]);
            times[which].push_back(run.seconds);
            peak[which] = std::max(peak[which], run.peakKiB);
        }
    }
    const double t0 = median(times[0]);
    const double t1 = median(times[1]);
    std::printf("%-28s %8.1f ms  %8.1f MiB\n", argv[2], t0 * 1000, peak[0] / 1024.0);
    std::printf("%-28s %8.1f ms  %8.1f MiB\n", argv[4], t1 * 1000, peak[1] / 1024.0);
    std::printf("start-up ratio %.2f (goal <= 1.5), peak memory ratio %.2f (goal <= 1.5)\n",
                t0 / t1, double(peak[0]) / double(peak[1]));
    return 0;
}
