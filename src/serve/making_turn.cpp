#include "serve/making_turn.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace dudedur::serve {
namespace {

// A ticket for each request, admitted in the tickets' order while fewer than `turns` are busy.
struct Turns {
    std::mutex lock;
    std::condition_variable changed;
    uint64_t nextTicket = 0;
    uint64_t admitted = 0;
    unsigned busy = 0;
    const unsigned turns = std::max(std::thread::hardware_concurrency(), 1u);
};

Turns& TheTurns() {
    static Turns turns;
    return turns;
}

}  // namespace

MakingTurn::MakingTurn() {
    Turns& turns = TheTurns();
    std::unique_lock hold(turns.lock);
    const uint64_t ticket = turns.nextTicket++;
    turns.changed.wait(hold, [&] { return ticket == turns.admitted && turns.busy < turns.turns; });
    ++turns.admitted;
    ++turns.busy;
    // The next ticket may have a free turn too.
    turns.changed.notify_all();
}

MakingTurn::~MakingTurn() {
    Turns& turns = TheTurns();
    {
        const std::lock_guard hold(turns.lock);
        --turns.busy;
    }
    turns.changed.notify_all();
}

}  // namespace dudedur::serve
