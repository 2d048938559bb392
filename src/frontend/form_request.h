// The window's options, as its controls show them or as the settings file keeps them, turned
// into what the generate action takes. The window and the command line's `--settings` share
// these conversions, the generation options and the print options separately.
#pragma once

#include "common/status.h"
#include "model/generation_options.h"
#include "settings/form_options.h"
#include "worksheet/generate_action.h"
#include "worksheet/worksheet_options.h"

namespace dudedur {

// The ticked boxes and the two ranges. Fails with an error naming the list when a range list
// has no entry selected: `Lista "Mnożenie i dzielenie w zakresie" nie ma wybranej pozycji`.
Result<GenerationOptions> GenerationOptionsFromForm(const settings::FormOptions& form);

// The missing-argument box and the three print lists ("2" sets per page means two; a list with
// no entry, one). Fails with an error naming the list when a count list has no entry selected.
Result<WorksheetOptions> WorksheetOptionsFromForm(const settings::FormOptions& form);

// One press of the generate button: refuses with kNoOperationMessage when no operation is
// ticked, before any list is read; then the two conversions above, the generation options first.
// The output place and opening are left to the caller.
Result<GenerateRequest> RequestFromForm(const settings::FormOptions& form);

}  // namespace dudedur
