// The catalogue a worksheet draws from, indexed as the generate action indexes it.
#pragma once

#include <gtest/gtest.h>

#include "model/catalogue.h"
#include "model/catalogue_index.h"

namespace dudedur::testing {

// The options' catalogue; the empty one, after a failure, when no operation is chosen.
inline Dudedur IndexedCatalogue(const GenerationOptions& options) {
    const Result<Dudedur> catalogue = IndexCatalogue(options);
    EXPECT_TRUE(catalogue.ok());
    return catalogue.ok() ? catalogue.value() : Dudedur();
}

// Two-argument problems of the four operations with every argument 2 or more, sums and
// differences up to 8, products and quotients up to 8 of the table of 2: four groups, of 28, 15,
// 5 and 4 problems, so that draws vary.
inline GenerationOptions FourSmallGroups() {
    GenerationOptions options;
    options.addition = options.subtraction = options.multiplication = options.division = true;
    options.addRange = options.mulRange = 8;
    options.minArgument = 2;
    options.tables = 1u << 2;
    return options;
}

}  // namespace dudedur::testing
