// Kills a process that writes settings through the file store at random moments, hundreds of
// times, and checks that the file always loads and holds every value whose write had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/sim/file_key_value_store.hpp"

namespace {

namespace fs = std::filesystem;

enum class Durability { WriteThrough, Synchronize };

std::string keyFor(std::int64_t i) {
    std::string key = std::to_string(i % 7);
    key.insert(key.begin(), 'k');  // (not "k" + …: g++ 12 warns falsely on that at -O2)
    return key;
}

/// The child: writes key "k<i % 7>" = i (a float, an int or a bool by turn) and reports each
/// returned write on the pipe, until killed.
[[noreturn]] void writer(const std::string& path, int fd, Durability mode) {
    platform::SystemLog log;
    platform::sim::FileKeyValueStore store(path, log);
    for (std::int64_t i = 1;; ++i) {
        const std::string key = keyFor(i);
        if (i % 3 == 0)
            store.set(key, static_cast<float>(i));
        else if (i % 3 == 1)
            store.set(key, i);
        else
            store.set(key, (i % 2) == 0);
        if (mode == Durability::Synchronize) store.synchronize();
        if (write(fd, &i, sizeof i) != sizeof i) _exit(3);
    }
}

platform::StoredValue expectedFor(std::int64_t i) {
    if (i % 3 == 0) return static_cast<float>(i);
    if (i % 3 == 1) return i;
    return (i % 2) == 0;
}

struct CrashStats {
    int runs = 0;
    int checkedValues = 0;
    int acknowledgedRuns = 0;  // runs in which the child had reported at least one write
};

CrashStats crashMany(Durability mode, int runs, std::uint32_t seed) {
    CrashStats stats;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 6000);
    const fs::path dir = fs::temp_directory_path() / ("velkor-crash-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "settings.txt").string();
    for (int run = 0; run < runs; ++run) {
        int fds[2];
        if (pipe(fds) != 0) ADD_FAILURE() << "pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            writer(path, fds[1], mode);
        }
        close(fds[1]);
        // Every other run is killed only once a first write has returned, so that however slow
        // the machine, half the runs check acknowledged values; the others may die before the
        // first write (a missing or a whole file, never a mix).
        std::int64_t last = 0, value = 0;
        if (run % 2 == 1 && read(fds[0], &value, sizeof value) == sizeof value) last = value;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Every write the child reported had returned before it died.
        while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
        close(fds[0]);
        if (last > 0) ++stats.acknowledgedRuns;

        platform::SystemLog log;
        std::string complaints;
        log.setSink([&](std::string_view l) { complaints += std::string(l) + "\n"; });
        platform::sim::FileKeyValueStore reopened(path, log);
        EXPECT_EQ(complaints, "") << "run " << run << ": the file did not load cleanly";
        // The newest acknowledged write of each key must be there (a later, unacknowledged one
        // may be too: the child can die after the rename and before reporting it).
        for (std::int64_t i = std::max<std::int64_t>(1, last - 6); i <= last; ++i) {
            const std::string key = keyFor(i);
            const auto got = reopened.get(key);
            if (!got.has_value()) {
                ADD_FAILURE() << "run " << run << ": lost " << key << " written as #" << i;
                continue;
            }
            if (*got != expectedFor(i)) {
                // Allowed only if the one write after `last` (never reported) landed on this key.
                const std::int64_t next = last + 1;
                EXPECT_TRUE(next % 7 == i % 7 && *got == expectedFor(next))
                    << "run " << run << ": " << key << " does not hold write #" << i;
            }
            ++stats.checkedValues;
        }
        ++stats.runs;
    }
    fs::remove_all(dir);
    return stats;
}

TEST(SettingsDurability, SurvivesHundredsOfKillsDuringWriteThrough) {
    const CrashStats s = crashMany(Durability::WriteThrough, 300, 20261218);
    std::printf(
        "[ figures  ] write-through: %d kills survived, %d acknowledged values checked (%d runs with one), "
        "none lost\n",
        s.runs, s.checkedValues, s.acknowledgedRuns);
    // Kills that all land before the first write returns would check nothing.
    EXPECT_GE(s.acknowledgedRuns, s.runs / 2) << s.acknowledgedRuns << " runs had an acknowledged write";
}

TEST(SettingsDurability, SurvivesHundredsOfKillsAroundSynchronize) {
    const CrashStats s = crashMany(Durability::Synchronize, 200, 7);
    std::printf(
        "[ figures  ] synchronize: %d kills survived, %d acknowledged values checked (%d runs with one), "
        "none lost\n",
        s.runs, s.checkedValues, s.acknowledgedRuns);
    EXPECT_GE(s.acknowledgedRuns, s.runs / 2) << s.acknowledgedRuns << " runs had an acknowledged write";
}

}  // namespace
