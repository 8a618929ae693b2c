#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "support/scripted_host.h"

namespace support {

// Runs a program so that a test can stop it in any wait and go on later. The thread only lends the program a
// stack of its own: test and program never run at the same time.
class ProgramThread {
public:
    ProgramThread(ScriptedHost& scriptedHost, std::function<int()> program);
    ~ProgramThread();
    ProgramThread(const ProgramThread&) = delete;
    ProgramThread& operator=(const ProgramThread&) = delete;

    // Both return early when the program ends, and rethrow what it lets escape.
    void runUntil(platform::Duration time);
    void runUntilIdle();

    bool hasEnded() const { return ended; }
    std::optional<int> exitStatus() const { return status; }

private:
    enum class Turn { test, program };

    void runProgram(const std::function<int()>& program);
    void sleep(platform::Duration deadline, platform::Waiting reason);
    void resume();
    void giveTurnTo(Turn next);
    void awaitTurn(Turn own);

    ScriptedHost& host;
    std::mutex mutex;
    std::condition_variable turnChanged;
    Turn turn = Turn::test;
    platform::Duration pauseAt{};
    bool pauseWhenIdle = false;
    bool abandoned = false;
    bool ended = false;
    std::optional<int> status;
    std::exception_ptr escaped;
    std::thread thread;
};

}  // namespace support
