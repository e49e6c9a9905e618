// Figures for the weekly portion: a Hebrew year's Sabbaths with their
// readings in each schedule (the dialog computes a year on opening), the
// dialog's year of rows from a date, and a Hebrew date from a civil one.
#include <benchmark/benchmark.h>

#include "portions/hebrew_calendar.h"
#include "portions/weekly_schedule.h"

namespace {
void HebrewYearSchedule(benchmark::State& state) {
    const auto schedule = PortionSchedule(state.range(0));
    int32_t year = 5700;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SabbathsOfHebrewYear(year, schedule));
        year = year == 5960 ? 5700 : year + 1;
    }
}
BENCHMARK(HebrewYearSchedule)->Arg(0)->Arg(1)->ArgName("israel");

void FiftyThreeSabbathsFromADate(benchmark::State& state) {
    const int32_t friday = FixedFromCivil({2026, 12, 11});
    for (auto _ : state) benchmark::DoNotOptimize(SabbathsFrom(friday, 53, PortionSchedule::Diaspora));
}
BENCHMARK(FiftyThreeSabbathsFromADate);

void HebrewDateOfACivilDate(benchmark::State& state) {
    int32_t day = FixedFromCivil({1900, 1, 1});
    for (auto _ : state) {
        benchmark::DoNotOptimize(HebrewFromFixed(day));
        day = day > FixedFromCivil({2200, 1, 1}) ? FixedFromCivil({1900, 1, 1}) : day + 37;
    }
}
BENCHMARK(HebrewDateOfACivilDate);
}  // namespace

BENCHMARK_MAIN();
