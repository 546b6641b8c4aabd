// What the saved state costs: reads in the frame step (target under 20 ns, no allocation), and writes
// that reach the file before they return (target: median under 30 us), alone and from two threads as
// the ad SDK's reward events do. The lookup-under-lock cases are why the memory copy uses a spinlock.
//
//   build/bench/citydrive_bench --benchmark_filter=Store
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchDir.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "platform/store/KeyMap.h"
#include "platform/store/SpinLock.h"
#include "platform/store/SqliteStore.h"

namespace cd::bench {
namespace {

// Every key a save holds after a while of play, so lookups probe a map of the real size.
template <class Sink>
void WriteAPlayedSave(Sink&& write) {
    for (std::string_view key :
         {keys::ilkacilis, keys::ilkekran, keys::DilAyari, keys::kalite, keys::kontrol, keys::FPSsayaci,
          keys::DahiliPara, keys::reklamkaldir, keys::renk, keys::spoiler, keys::ArabaSatinAlindimi,
          keys::ArabaSatinSecildimi, keys::GorevSistemi, keys::ParkSistemi, keys::gorev, keys::parkgorev})
        write(key, 1);
    for (std::string_view key : keys::kDensityKeys)
        write(key, 1);
    for (int car : keys::kCarNumbers) {
        write(keys::GolfSatinAlindimi(car), 1);
        write(keys::GolfSec(car), 0);
    }
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        write(keys::GorevKilit(n), 1);
        write(keys::ParkGorevKilit(n), 1);
    }
}

SqliteStore& Store() {
    static BenchDir dir;
    static const std::unique_ptr<SqliteStore> store = [] {
        auto opened = SqliteStore::Open(dir.path(), nullptr);
        opened->BeginBatch();
        WriteAPlayedSave([&](std::string_view key, int32_t value) { opened->WriteInt(key, value); });
        opened->WriteText(keys::plaka, "34 CD 2026");
        opened->WriteText(keys::oyuncuadi, "Ayşe");
        opened->EndBatch();
        return opened;
    }();
    return *store;
}

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                     benchmark::Counter::kAvgIterations);
}

// Reads go through SavedState, the virtual call included, as the frame step makes them.
class Installed {
  public:
    Installed() : previous_(SavedState::Installed()) { SavedState::Install(&Store()); }
    ~Installed() { SavedState::Install(previous_); }

  private:
    KeyValueStore* previous_;
};

void BM_StoreReadInt(benchmark::State& state) {
    Installed installed;
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedState::ReadInt(keys::DahiliPara));
    ReportAllocations(state, before);
}
BENCHMARK(BM_StoreReadInt);

void BM_StoreReadText(benchmark::State& state) {
    Installed installed;
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedState::ReadText(keys::plaka).size());
    ReportAllocations(state, before);
}
BENCHMARK(BM_StoreReadText);

// Each write is timed on its own, so the counters give the median and the tail (a write now and
// then also checkpoints the log into the main file), not just the mean.
void BM_StoreWriteInt(benchmark::State& state) {
    SqliteStore& store = Store();
    const std::string_view key = state.thread_index() == 0 ? keys::DahiliPara : keys::reklamkaldir;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.WriteInt(key, ++value);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double fraction) {
        return micros[static_cast<std::size_t>(fraction * (micros.size() - 1))];
    };
    // Averaged over threads: with two writers, each figure is what one writer sees.
    state.counters["p50_us"] = benchmark::Counter(at(0.5), benchmark::Counter::kAvgThreads);
    state.counters["p99_us"] = benchmark::Counter(at(0.99), benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_StoreWriteInt)->UseManualTime();
BENCHMARK(BM_StoreWriteInt)->UseManualTime()->Threads(2);

struct NoLock {
    void lock() {}
    void unlock() {}
};

// The read path without the store around it: one lookup in a save-sized map, under each lock.
template <class Lock>
void BM_StoreLookupUnderLock(benchmark::State& state) {
    KeyMap<int32_t> values;
    WriteAPlayedSave([&](std::string_view key, int32_t value) { values.emplace(key, value); });
    Lock lock;
    for (auto _ : state) {
        std::lock_guard guard(lock);
        benchmark::DoNotOptimize(values.find(keys::DahiliPara)->second);
    }
}
BENCHMARK_TEMPLATE(BM_StoreLookupUnderLock, NoLock);
BENCHMARK_TEMPLATE(BM_StoreLookupUnderLock, SpinLock);
BENCHMARK_TEMPLATE(BM_StoreLookupUnderLock, std::mutex);

}  // namespace
}  // namespace cd::bench
