// The options of the `catalogue` and `generate` subcommands, read from the command line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/status.h"
#include "model/generation_options.h"
#include "settings/form_options.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/write_sheet.h"

namespace dudedur::cli {

enum class Command { kCatalogue, kGenerate };

struct CommandOptions {
    // What `catalogue` lists.
    GenerationOptions generation;
    // The sheet `generate` makes, checked by SheetDefinitionFrom, and where it goes. A sheet made
    // from its code (`--code`) has the draw the code holds.
    SheetDefinition spec;
    std::optional<SheetDraw> codedDraw;
    SheetOutput output;
    // Open the finished document in the desktop's viewer.
    bool open = false;
    bool help = false;
    // catalogue
    bool tsv = false;
    bool list = false;
    // generate
    std::optional<uint64_t> seed;
    // Where every page is also written as a PNG picture; empty for none.
    std::string pngFolder;
};

// Where `--settings` takes its values from: the options stored by the window.
using StoredFormLoader = std::function<settings::FormOptions()>;

// Reads the arguments after the subcommand, in order. The flags of the option table set the
// window's options (a number given for a list stands in for its entries); `--settings` takes
// every option from the settings file, and the options after it override single values. The
// result comes through the window's own conversions (for `catalogue` only the generation
// options, so a print list without an entry does not matter there). Without any operation given,
// addition alone. Fails with one line naming the option and what it accepts.
//
// For `generate`, `--part` starts a part (sheet_arguments.h): each part's options are read as
// above on their own, `--problems` gives the part's number of problems (6 when not given) and
// `--instruction` its instruction line (its form's own when not given, none when empty), and the
// request's `parts` are filled. A part's option before the first `--part`, a sheet's option in a
// part, `--settings` with parts, an empty part, more than four parts and parts of more than 18
// problems together are refused. `--plan FILE` takes the whole sheet from a sheet file
// (settings/sheet_plan_file.h); only `--seed`, `-o`, `--open` and `--png` go with it, and a bad
// file is refused with the message that names its line and key.
Result<CommandOptions> ParseCommandOptions(Command command, const std::vector<std::string>& args,
                                           const StoredFormLoader& loadStored);

// The `--help` text of a subcommand: the option table's flags under their headings, then the
// subcommand's own.
std::string CommandHelp(Command command);

}  // namespace dudedur::cli
