#include "serve/making_turn.h"

#include <algorithm>
#include <semaphore>
#include <thread>

namespace dudedur::serve {
namespace {

constexpr std::ptrdiff_t kMostTurns = 64;

std::counting_semaphore<kMostTurns>& Turns() {
    static std::counting_semaphore<kMostTurns> turns(
        std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency(), 1, kMostTurns));
    return turns;
}

}  // namespace

MakingTurn::MakingTurn() { Turns().acquire(); }

MakingTurn::~MakingTurn() { Turns().release(); }

}  // namespace dudedur::serve
