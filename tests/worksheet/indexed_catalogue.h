// The catalogue a worksheet draws from, indexed as the generate action indexes it.
#pragma once

#include <gtest/gtest.h>

#include "model/catalogue.h"
#include "model/catalogue_index.h"

namespace dudedur::testing {

inline Dudedur IndexedCatalogue(const GenerationOptions& options) {
    Dudedur catalogue;
    EXPECT_TRUE(IndexCatalogue(options, catalogue).ok());
    return catalogue;
}

}  // namespace dudedur::testing
