// The size of the catalogue that the sweep would build, found without building it: for a live
// count shown while the user changes the options. Touches no shared state, so it may run on any
// thread.
#pragma once

#include <cstdint>

#include "model/catalogue.h"
#include "model/generation_options.h"

namespace dudedur {

// The number of problems the sweep files for one operation pair of the options.
int64_t CountPairProblems(const GenerationOptions& options, OperType pair);

// The number of problems BuildCatalogue files for the options; 0 when no operation is chosen.
int64_t CountCatalogue(const GenerationOptions& options);

}  // namespace dudedur
