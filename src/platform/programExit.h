#pragma once

#include <functional>
#include <memory>

// "Ends the program at once": runs the registered clean-ups (receive threads
// stopped, ports released), then leaves the process with the given status.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void endProgram(int status) = 0;
};

ProgramExit& programExit();

// Installs another implementation (tests record the call); returns the previous one.
std::unique_ptr<ProgramExit> setProgramExit(std::unique_ptr<ProgramExit> exit);

// Clean-ups run by the default implementation before the process ends, newest first.
int addExitCleanup(std::function<void()> cleanup);
void removeExitCleanup(int id);
void runExitCleanups();
