// The window's options, as its controls show them or as the settings file keeps them, turned
// into a sheet's definition. The window, the command line and a sheet file share these conversions.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"
#include "model/generation_options.h"
#include "settings/form_options.h"
#include "settings/sheet_plan.h"
#include "worksheet/sheet_definition.h"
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

// The form the list picks; the result form with the missing-argument box ticked, as files
// written before the list keep the argument form, is the argument form.
ExerciseForm FormOf(settings::FormOptions form);

// How the sheet of `sheet` draws its blanks (WorksheetOptions::DrawnBlanks): boxes in large print
// or with "Puste miejsca: okienka", else lines.
BlankStyle DrawnBlanksOf(const settings::FormOptions& sheet);

// The instruction `part` prints on a sheet whose blanks look as `drawnBlanks`: its own, or the
// default of its form (DefaultInstruction).
std::string PartInstructionOf(const settings::PartOptions& part, BlankStyle drawnBlanks);

// One part of a sheet in parts as the definition would hold it, checked by CheckSheetPart: its
// generation options, form, problems and instruction (PartInstructionOf).
Result<SheetPart> SheetPartFrom(const settings::PartOptions& part, BlankStyle drawnBlanks,
                                const ListNumbers& given = {});

// The definition of a whole sheet, as the window holds it, a sheet file gives it or the command
// line reads it: a sheet without parts is one part of its options; a sheet in parts has each part's
// options, problems and instruction (its own, or DefaultInstruction of its form when it has none;
// the empty instruction prints no line, as PartInstructionOf), and the sheet's print options.
// `sheetNumbers` and `partNumbers` (by the parts' places) stand in for list entries. The lists of a
// sheet or part without an operation are not read, so that the refusal says what is missing. Every
// rule is the core's SheetDefinitionFrom (worksheet/sheet_definition.h); the errors of this mapping
// name the list, and a part's are led by its place ("Część 2: …"); `fault` is as the core's.
Result<SheetDefinition> SheetDefinitionFrom(const settings::SheetPlan& plan,
                                            const SheetAudience& audience = {},
                                            const ListNumbers& sheetNumbers = {},
                                            std::span<const ListNumbers> partNumbers = {},
                                            DefinitionFault* fault = nullptr);

}  // namespace dudedur
