// A phone kills a backgrounded game without warning. Here a writer process is killed with SIGKILL at
// random moments, again and again, on the same folder; after each kill the store must open without
// complaint and hold exactly the writes the writer had seen return, plus perhaps the one in flight.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "StoreTestSupport.h"

namespace cd::test {
namespace {

constexpr int kKills = 1000;
/// The rounds stop here even if not all are done (a sanitizer build on a slow machine): about 20 s is
/// what the thousand take in a Release build.
constexpr std::chrono::seconds kMostTime{180};
constexpr int kMaxWrites = 1 << 20;

/// What the file should hold: every key the writer uses, with never-written ones at 0 and "".
struct Model {
    Model() {
        for (int i = 0; i < 64; ++i)
            ints[Numbered("n", i)] = 0;
        for (int i = 0; i < 16; ++i)
            texts[Numbered("t", i)] = "";
        ints["batchA"] = ints["batchB"] = 0;
        texts["batchText"] = "";
    }
    void WriteInt(const std::string& key, int32_t value) { ints[key] = value; }
    void WriteText(const std::string& key, const std::string& value) { texts[key] = value; }
    void BeginBatch() {}
    void EndBatch() {}

    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> texts;
};

// Texts of many sizes, some spanning several pages, some with NUL bytes.
std::string TextFor(int32_t value, int write) {
    std::string text(static_cast<std::size_t>(write * 37 % 3000), static_cast<char>('a' + write % 26));
    if (write % 4 == 0) text += '\0';
    return text + std::to_string(value);
}

// Write number `write` of a round: the one sequence that drives both the writer and the model. Every
// write stores a value no earlier write stored, so the file shows exactly which writes reached it.
template <class Store>
void ApplyWrite(Store& store, int round, int write) {
    const int32_t value = (write % 2 ? -1 : 1) * (round * 100000 + write + 1);
    if (write % 10 == 9) {
        // One purchase: the three keys must never be seen apart.
        store.BeginBatch();
        store.WriteInt("batchA", value);
        store.WriteText("batchText", Numbered("batch ", value));
        store.WriteInt("batchB", value);
        store.EndBatch();
    } else if (write % 3 == 0) {
        store.WriteText(Numbered("t", write % 16), TextFor(value, write));
    } else {
        store.WriteInt(Numbered("n", write % 64), value);
    }
}

// Runs in the forked child: writes until killed, telling the parent of each write that returned.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int round, int reportFd) {
    auto store = SqliteStore::Open(dir, nullptr);
    for (int write = 0; write < kMaxWrites; ++write) {
        ApplyWrite(*store, round, write);
        if (::write(reportFd, &write, sizeof write) != sizeof write) _exit(3);
    }
    pause();
    _exit(0);
}

int CountReports(int fd) {
    std::size_t bytes = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0)
            bytes += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    return static_cast<int>(bytes / sizeof(int));
}

bool Holds(const SqliteStore& store, const Model& model) {
    for (const auto& [key, value] : model.ints)
        if (store.ReadInt(key) != value) return false;
    for (const auto& [key, value] : model.texts)
        if (store.ReadText(key) != value) return false;
    return true;
}

TEST(SqliteStoreCrash, KilledWriterLosesNoReturnedWrite) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(Numbered("random seed ", seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    ScratchDir dir;
    Model onDisk;

    const auto deadline = std::chrono::steady_clock::now() + kMostTime;
    int round = 0;
    for (; round < kKills && std::chrono::steady_clock::now() < deadline; ++round) {
        // The parent holds no open store here: the child must not inherit a live SQLite connection.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(dir.path(), round, fds[1]);
        }
        close(fds[1]);
        // Every fifth kill comes early, while the writer may still be opening or creating the file.
        const int delay = delayUs(random);
        std::this_thread::sleep_for(std::chrono::microseconds(round % 5 == 0 ? delay / 40 : delay));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer ended by itself: " << status;
        const int returned = CountReports(fds[0]);
        close(fds[0]);

        Model returnedOnly = onDisk;
        for (int write = 0; write < returned; ++write)
            ApplyWrite(returnedOnly, round, write);
        Model withInFlight = returnedOnly;
        ApplyWrite(withInFlight, round, returned);

        LogLines log;
        auto store = SqliteStore::Open(dir.path(), log.Sink());
        ASSERT_TRUE(store->persistent()) << "round " << round;
        ASSERT_EQ(log.lines(), std::vector<std::string>{}) << "round " << round;
        const bool holdsReturned = Holds(*store, returnedOnly);
        ASSERT_TRUE(holdsReturned || Holds(*store, withInFlight))
            << "round " << round << ": the file does not hold the " << returned << " writes that returned";
        onDisk = holdsReturned ? returnedOnly : withInFlight;
    }
    std::printf("%d SIGKILL rounds, no returned write lost\n", round);
    RecordProperty("rounds", round);
}

}  // namespace
}  // namespace cd::test
