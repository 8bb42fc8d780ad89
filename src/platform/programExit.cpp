/*
 * Keeps the replaceable way the program ends and a registry of clean-ups for it. The default runs
 * the clean-ups, flushes every stdio stream and calls _exit, which skips static destructors and
 * atexit handlers. Ids only grow, so walking the map in reverse runs the newest clean-up first.
 */
#include "platform/programExit.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>

namespace {

std::mutex cleanupMutex;
std::map<int, std::function<void()>> cleanups;
int nextCleanupId = 1;

class ProcessExit final : public ProgramExit {
public:
    void endProgram(int status) override {
        runExitCleanups();
        std::fflush(nullptr);
        ::_exit(status);
    }
};

std::unique_ptr<ProgramExit>& current() {
    static std::unique_ptr<ProgramExit> exit = std::make_unique<ProcessExit>();
    return exit;
}

}  // namespace

ProgramExit& programExit() { return *current(); }

std::unique_ptr<ProgramExit> setProgramExit(std::unique_ptr<ProgramExit> exit) {
    std::unique_ptr<ProgramExit> previous = std::move(current());
    // A null argument reinstalls the default, so programExit() always has an object.
    current() = exit ? std::move(exit) : std::make_unique<ProcessExit>();
    return previous;
}

int addExitCleanup(std::function<void()> cleanup) {
    std::lock_guard<std::mutex> lock(cleanupMutex);
    const int id = nextCleanupId++;
    cleanups.emplace(id, std::move(cleanup));
    return id;
}

void removeExitCleanup(int id) {
    std::lock_guard<std::mutex> lock(cleanupMutex);
    cleanups.erase(id);
}

void runExitCleanups() {
    std::map<int, std::function<void()>> pending;
    {
        std::lock_guard<std::mutex> lock(cleanupMutex);
        // Running them outside the lock lets a clean-up add or remove others; each registration
        // runs at most once.
        pending.swap(cleanups);
    }
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) it->second();
}
