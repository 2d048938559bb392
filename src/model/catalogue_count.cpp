/*
 * Sums every candidate cell's count over the whole walk, with no progress reported, to size the
 * catalogue without indexing it.
 */
#include "model/catalogue_count.h"

#include "model/candidate_walk.h"

namespace dudedur {

int64_t CountCatalogue(const GenerationOptions& options) {
    int64_t count = 0;
    const CandidateWalk walk(options, BuildOperationPairs(options));
    walk.ForEachCell(
        {}, [&count](size_t, size_t, const CandidateCell& cell) { count += cell.Count(); });
    return count;
}

}  // namespace dudedur
