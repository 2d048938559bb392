// The window's options, as its controls show them or as the settings file keeps them, turned
// into what the generate action takes. The window and the command line's `--settings` share
// these conversions, the generation options and the print options separately.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "common/status.h"
#include "model/generation_options.h"
#include "settings/form_options.h"
#include "worksheet/generate_action.h"
#include "worksheet/worksheet_options.h"

namespace dudedur {

// Numbers that stand in for the entries of pick lists, by the lists' keys: the command line takes
// any number in a range where the window offers a few.
using ListNumbers = std::map<std::string_view, int32_t>;

// The ticked boxes, the two ranges, the crossing, the smallest argument and result and the times
// tables. Fails with an error naming the list when a
// range list has no entry selected and no number is given for it:
// `Lista "Mnożenie i dzielenie w zakresie" nie ma wybranej pozycji`.
Result<GenerationOptions> GenerationOptionsFromForm(const settings::FormOptions& form,
                                                    const ListNumbers& given = {});

// The missing-argument box, the three print lists ("2" sets per page means two; a list with no
// entry, one), the repeats and the pupil line. Fails with an error naming the list when a count
// list has no entry selected and no number is given for it.
Result<WorksheetOptions> WorksheetOptionsFromForm(const settings::FormOptions& form,
                                                  const ListNumbers& given = {});

// One press of the generate button: refuses with kNoOperationMessage when no operation is
// ticked, before any list is read; then the two conversions above, the generation options first.
// The output place and opening are left to the caller.
Result<GenerateRequest> RequestFromForm(const settings::FormOptions& form);

}  // namespace dudedur
