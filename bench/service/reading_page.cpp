// Time to build the reading page, and its JSON form, for complete draws as
// the board's shuffle makes them: the interpretation is built afresh for
// every request, so its cost is paid on every reading.
//
//   bench_reading_page [pages]

#include "views/pages.hpp"
#include "views/reading_json.hpp"
#include "wording/interpretation.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

using namespace tessarine::service;

namespace {

std::vector<Reading> draws(int count)
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> card(1, 360);
    std::vector<Reading> out;
    for (int n = 0; n < count; ++n) {
        std::vector<int> indices;
        int sum = 0;
        for (int i = 0; i < kSlotCount; ++i) {
            indices.push_back(card(random));
            sum += indices.back();
        }
        out.push_back(readingOfCards("bench-" + std::to_string(n), indices, sum / kSlotCount,
                                     cards::Language::English));
    }
    return out;
}

template <typename Build>
double microsecondsPerPage(const std::vector<Reading> &readings, Build build, std::size_t &bytes)
{
    // Processor time, not wall time: the machine is shared, and a page is
    // built on one thread without waiting for anything.
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    for (const Reading &r : readings) {
        bytes += build(r).size();
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    const double took = (end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3;
    return took / static_cast<double>(readings.size());
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4000;
    const std::vector<Reading> readings = draws(count);
    std::size_t bytes = 0;
    // A first pass builds the tables that are made once per process.
    microsecondsPerPage(
        readings,
        [](const Reading &r) {
            return renderReading({Lang::French, "fr"}, r, std::nullopt);
        },
        bytes);
    bytes = 0;
    for (const auto &[lang, folder] :
         {std::pair{Lang::French, "fr"}, std::pair{Lang::English, "en"}}) {
        const PageContext ctx{lang, folder};
        std::size_t pageBytes = 0;
        std::size_t jsonBytes = 0;
        const double page = microsecondsPerPage(
            readings, [&](const Reading &r) { return renderReading(ctx, r, std::nullopt); },
            pageBytes);
        const double json = microsecondsPerPage(
            readings, [&](const Reading &r) { return readingJson(interpret(r, lang), folder); },
            jsonBytes);
        std::printf("%s: page %.1f us (%zu bytes), json %.1f us (%zu bytes), %d complete draws\n",
                    folder, page, pageBytes / readings.size(), json, jsonBytes / readings.size(),
                    count);
    }
    return 0;
}
