// Sheets made at once by the server: as many as the machine has cores. More would only share the
// cores and hold more memory, while the workers that read and write connections need none. Turns
// are given in the order they were asked for, so that no request waits behind later ones: the
// slowest answers under load stay close to the typical.
#pragma once

namespace dudedur::serve {

// Waits for a turn while it lives; the turn is given back when it ends.
class MakingTurn {
  public:
    MakingTurn();
    ~MakingTurn();
    MakingTurn(const MakingTurn&) = delete;
    MakingTurn& operator=(const MakingTurn&) = delete;
};

}  // namespace dudedur::serve
