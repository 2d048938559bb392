// The size of the catalogue that IndexCatalogue would index, found without indexing it: for a
// live count shown while the user changes the options. Touches no shared state, so it may run on
// any thread.
#pragma once

#include <cstdint>

#include "model/generation_options.h"

namespace dudedur {

// The number of problems of the options' catalogue; 0 when no operation is chosen.
int64_t CountCatalogue(const GenerationOptions& options);

}  // namespace dudedur
