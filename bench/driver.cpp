// Runs two programs alternately, N times each, and prints the median time
// from start to shown and the largest peak memory of each, and their ratios.
// A program reports the moment it is shown on descriptor 3 (see shown.h)
// and ends there.
// usage: bench_driver RUNS LABEL PROGRAM BASELINE_LABEL BASELINE_PROGRAM [REFERENCE_LABEL
//        REFERENCE_PROGRAM [ARGUMENT]]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run
{
    double seconds;
    long peakKiB;
};

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Run runOnce(const char *program, const char *argument)
{
    int shown[2];
    if (pipe(shown) != 0) {
        std::perror("bench_driver: pipe");
        std::exit(1);
    }
    const double start = monotonicMs();
    const pid_t pid = fork();
    if (pid == 0) {
        // The programs' own chatter would bury the figures.
        if (std::freopen("/dev/null", "w", stderr) == nullptr || dup2(shown[1], 3) != 3)
            _exit(126);
        execl(program, program, argument, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(shown[1]);
    double shownAt = 0;
    const bool reported = read(shown[0], &shownAt, sizeof shownAt) == sizeof shownAt;
    close(shown[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_driver: %s failed or never showed its window\n", program);
        std::exit(1);
    }
    return {(shownAt - start) / 1000.0, usage.ru_maxrss};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6 && argc != 8 && argc != 9) {
        std::fprintf(stderr, "usage: bench_driver RUNS LABEL PROGRAM BASE_LABEL BASE_PROGRAM "
                             "[REFERENCE_LABEL REFERENCE_PROGRAM [ARGUMENT]]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    struct Subject
    {
        const char *label;
        const char *program;
        const char *argument;
        std::vector<double> times;
        long peak = 0;
    };
    std::vector<Subject> subjects = {{argv[2], argv[3], nullptr, {}, 0},
                                     {argv[4], argv[5], nullptr, {}, 0}};
    if (argc >= 8)
        subjects.push_back({argv[6], argv[7], argc == 9 ? argv[8] : nullptr, {}, 0});
    for (const Subject &subject : subjects)
        runOnce(subject.program, subject.argument); // warms the file cache
    for (int i = 0; i < runs; ++i) {
        for (Subject &subject : subjects) {
            const Run run = runOnce(subject.program, subject.argument);
            subject.times.push_back(run.seconds);
            subject.peak = std::max(subject.peak, run.peakKiB);
        }
    }
    const double base = median(subjects[1].times);
    for (const Subject &subject : subjects) {
        std::printf("%-28s %8.1f ms  %8.1f MiB  (%.2f)\n", subject.label,
                    median(subject.times) * 1000, subject.peak / 1024.0,
                    median(subject.times) / base);
    }
    std::printf("start-up ratio %.2f (goal <= 1.5), peak memory ratio %.2f (goal <= 1.5)\n",
                median(subjects[0].times) / base,
                double(subjects[0].peak) / double(subjects[1].peak));
    return 0;
}
