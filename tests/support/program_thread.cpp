/*
 * Runs a program on a thread of its own, but never at the same time as the test: a turn passes
 * between the two, and each waits for its own. The program gives up its turn inside the host's
 * sleep, which moves a simulated clock instead of really waiting. Because of the turns, the clock
 * and the other shared fields need no lock of their own.
 */
#include "support/program_thread.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace support {
namespace {

// Not a std::exception, so that no program mistakes it for an error of its own.
struct Abandoned {};

// Simulated time, so reaching it takes no real hour.
constexpr std::chrono::hours longestBusySpell{1};

}  // namespace

ProgramThread::ProgramThread(ScriptedHost& scriptedHost, std::function<int()> program)
    : host(scriptedHost), thread(&ProgramThread::runProgram, this, std::move(program)) {
    // The new thread first waits for its turn, so the handler is in place before the program can
    // sleep.
    host.onSleep = [this](platform::Duration deadline, platform::Waiting reason) { sleep(deadline, reason); };
}

ProgramThread::~ProgramThread() {
    abandoned = true;
    // The program wakes inside sleep(), which throws Abandoned and unwinds it. If it has already
    // ended, the turn changes nothing and join() returns at once.
    giveTurnTo(Turn::program);
    thread.join();
    host.onSleep = nullptr;
}

void ProgramThread::runUntil(platform::Duration time) {
    pauseAt = time;
    pauseWhenIdle = false;
    resume();
}

void ProgramThread::runUntilIdle() {
    pauseAt = host.time + longestBusySpell;
    pauseWhenIdle = true;
    resume();
    if (host.time >= pauseAt) {
        throw std::runtime_error("the program never waits for input");
    }
}

void ProgramThread::runProgram(const std::function<int()>& program) {
    awaitTurn(Turn::program);
    try {
        status = program();
    } catch (const Abandoned&) {
        status.reset();
    } catch (...) {
        // An exception must not leave the thread, so it is kept for resume() to throw in the test.
        escaped = std::current_exception();
    }
    ended = true;
    giveTurnTo(Turn::test);
}

void ProgramThread::sleep(platform::Duration deadline, platform::Waiting reason) {
    if (!abandoned) {
        const bool isIdle = pauseWhenIdle && reason == platform::Waiting::forInput;
        if (!isIdle) {
            // The clock stops at whichever comes first and never runs backwards. With a pause at
            // 30, a sleep until 20 moves it to 20 and the program goes on; a sleep until 50 moves
            // it to 30 and the test takes over.
            host.time = std::max(host.time, std::min(deadline, pauseAt));
        }
        if (isIdle || deadline > pauseAt) {
            giveTurnTo(Turn::test);
            awaitTurn(Turn::program);
        }
    }
    // Checked again, as the destructor may have set it while this thread waited for its turn.
    if (abandoned) {
        throw Abandoned{};
    }
}

void ProgramThread::resume() {
    if (!ended) {
        giveTurnTo(Turn::program);
        awaitTurn(Turn::test);
    }
    if (escaped) {
        // Emptied as it is thrown, so the same error is reported only once.
        std::rethrow_exception(std::exchange(escaped, nullptr));
    }
}

void ProgramThread::giveTurnTo(Turn next) {
    const std::lock_guard lock(mutex);
    turn = next;
    turnChanged.notify_one();
}

void ProgramThread::awaitTurn(Turn own) {
    std::unique_lock lock(mutex);
    // The condition also covers a turn that was given before this wait began.
    turnChanged.wait(lock, [&] { return turn == own; });
}

}  // namespace support
