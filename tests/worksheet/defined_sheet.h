// A sheet made as every front end makes one: its definition checked, its catalogues indexed and
// every version drawn from them; and where it is written.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "common/status.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_catalogues.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/write_sheet.h"

namespace dudedur::testing {

// The sheet of `draft` (through SheetDefinitionFrom) and `draw`, dated `documentTime`; or the
// refusal of the definition or of its catalogues.
inline Result<MadeSheet> DefinedSheet(SheetDefinition draft, const SheetDraw& draw = {},
                                      std::time_t documentTime = 0) {
    Result<SheetDefinition> spec = SheetDefinitionFrom(std::move(draft));
    if (!spec.ok()) return spec.status();
    Result<SheetCatalogues> catalogues = SheetCatalogues::Index(spec.value());
    if (!catalogues.ok()) return catalogues.status();
    return MakeSheet(spec.value(), draw,
                     std::make_shared<const SheetCatalogues>(std::move(catalogues).value()),
                     documentTime);
}

// A sheet's output: the document at `path`, or one under a time-stamped name in `folder`.
inline SheetOutput AtPath(std::string path) {
    SheetOutput output;
    output.path = std::move(path);
    return output;
}
inline SheetOutput InFolder(std::string folder) {
    SheetOutput output;
    output.folder = std::move(folder);
    return output;
}

}  // namespace dudedur::testing
