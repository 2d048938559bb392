// The pages of a worksheet as pictures: for a preview, or as PNG files to paste into a document.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/status.h"
#include "pdf/page_picture.h"

namespace dudedur {

struct Worksheet;

// The resolution of the PNG files of `dudedur generate --png`.
inline constexpr double kPngDotsPerInch = 150;

// Page `page` (from 1 to PageCount) of the worksheet as a picture at `dotsPerInch`.
PagePicture DrawWorksheetPicture(PictureDrawer& drawer, const Worksheet& worksheet, int32_t page,
                                 double dotsPerInch);

// Page `page` (from 1 to DocumentPageCount) of the document of a class sheet's versions
// (DrawDocumentPage, worksheet_pages.h) as a picture at `dotsPerInch`.
PagePicture DrawDocumentPicture(PictureDrawer& drawer, std::span<const Worksheet> versions,
                                int32_t page, double dotsPerInch);

// The name of page `page`'s PNG file: "strona_1.png", "strona_2.png", …
std::string PageFileName(int32_t page);

// Writes every page of the worksheet as a PNG file at kPngDotsPerInch into `folder`, which is
// created with its missing parents; files of the same names are replaced. Returns the paths
// written, or the first failure with the message to show the user; the pages written before it
// stay.
Result<std::vector<std::string>> WriteWorksheetPictures(const Worksheet& worksheet,
                                                        const std::string& folder);

// The same for the document of a class sheet's versions (DrawDocumentPage, worksheet_pages.h):
// every page of every version, then the answers pages, numbered through.
Result<std::vector<std::string>> WriteDocumentPictures(std::span<const Worksheet> versions,
                                                       const std::string& folder);

}  // namespace dudedur
