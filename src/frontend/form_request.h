// The window's options, as its controls show them or as the settings file keeps them, turned
// into what the generate action takes. The window and the command line's `--settings` share
// these conversions, the generation options and the print options separately.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "common/status.h"
#include "model/generation_options.h"
#include "settings/form_options.h"
#include "settings/sheet_plan.h"
#include "worksheet/generate_action.h"
#include "worksheet/sheet_part.h"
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
// entry, one), the repeats, the pupil line and large print. Fails with an error naming the list
// when a count list has no entry selected and no number is given for it.
Result<WorksheetOptions> WorksheetOptionsFromForm(const settings::FormOptions& form,
                                                  const ListNumbers& given = {});

// Refuses a set of more problems than large print holds (kMaxLargePrintRows), naming both
// numbers; fine for any set without large print.
Status CheckLargePrintRows(const WorksheetOptions& worksheet);

// The form the list picks; the result form with the missing-argument box ticked, as files
// written before the list keep the argument form, is the argument form.
ExerciseForm FormOf(settings::FormOptions form);

// One press of the generate button: refuses with kNoOperationMessage when no operation is
// ticked, before any list is read; then the two conversions above, the generation options first,
// and CheckLargePrintRows. The output place and opening are left to the caller.
Result<GenerateRequest> RequestFromForm(const settings::FormOptions& form);

// One part of a sheet in parts (settings/sheet_plan.h): the generation options of its options
// (GenerationOptionsFromForm), its form, its number of problems, and its instruction: its own,
// or DefaultInstruction of its form when it has none. An empty instruction stays empty: the part
// is printed without an instruction line. Refuses with kNoOperationMessage when no operation is
// ticked, and when the number of problems is not from 1 to kMaxRowsPerSet.
Result<SheetPart> SheetPartFromForm(const settings::PartOptions& part,
                                    const ListNumbers& given = {});

// A sheet of `parts`, in that order: the print options of `sheet` (WorksheetOptionsFromForm;
// the problems of a set are the parts' together, whatever its list says), with the generation
// options and the form of the first part as the request's own. Refuses no parts, more than
// kMaxSheetParts, and parts whose problems add up to more than MaxRowsPerSet of the sheet's
// large print.
Result<GenerateRequest> RequestFromParts(const settings::FormOptions& sheet,
                                         std::vector<SheetPart> parts,
                                         const ListNumbers& given = {});

// A whole sheet, as the window holds it or a sheet file gives it: RequestFromForm for a sheet
// without parts; otherwise each part by SheetPartFromForm, its refusal led by the part's place
// ("Część 2: …"), and then RequestFromParts.
Result<GenerateRequest> RequestFromPlan(const settings::SheetPlan& plan);

}  // namespace dudedur
