/*
 * Renders worksheet pages as pictures and writes a document's pages as numbered PNG files. Both
 * Draw functions size the page from the paper of a worksheet, the first version for a document.
 * They hand the PictureDrawer a lambda that it calls with a canvas and its pixel size; the page
 * itself is drawn by DrawWorksheetPage or DrawDocumentPage. A single worksheet becomes a
 * one-element span, so both writers share WriteDocumentPictures, which makes the folder first and
 * then draws and saves the pages one by one with one drawer.
 */
#include "worksheet/worksheet_pictures.h"

#include "platform/user_folders.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur {

PagePicture DrawWorksheetPicture(PictureDrawer& drawer, const Worksheet& worksheet, int32_t page,
                                 double dotsPerInch) {
    const Paper paper = WorksheetPaper(worksheet);
    return drawer.Draw(NamedPageSize(paper.size, paper.orientation), dotsPerInch,
                       [&](PageCanvas& canvas, int32_t width, int32_t height) {
                           DrawWorksheetPage(canvas, worksheet, page, width, height);
                       });
}

PagePicture DrawDocumentPicture(PictureDrawer& drawer, std::span<const Worksheet> versions,
                                int32_t page, double dotsPerInch) {
    // versions.front() needs a non-empty span, and every version is drawn on the first one's
    // paper.
    const Paper paper = WorksheetPaper(versions.front());
    return drawer.Draw(NamedPageSize(paper.size, paper.orientation), dotsPerInch,
                       [&](PageCanvas& canvas, int32_t width, int32_t height) {
                           DrawDocumentPage(canvas, versions, page, width, height);
                       });
}

std::string PageFileName(int32_t page) { return "strona_" + std::to_string(page) + ".png"; }

Result<std::vector<std::string>> WriteWorksheetPictures(const Worksheet& worksheet,
                                                        const std::string& folder) {
    return WriteDocumentPictures(std::span(&worksheet, 1), folder);
}

Result<std::vector<std::string>> WriteDocumentPictures(std::span<const Worksheet> versions,
                                                       const std::string& folder) {
    const std::string cannotWrite = "Nie można zapisać obrazów stron w folderze " + folder;
    if (const Status made = platform::CreateFolderWithParents(folder); !made.ok()) {
        return Status::Error(cannotWrite + " (" + made.message() + ")");
    }
    // The separator is added only when it is missing, so "out" and "out/" both give
    // "out/strona_1.png".
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    PictureDrawer drawer;
    std::vector<std::string> written;
    // A failed save returns at once: the files of earlier pages stay on disk and later pages are
    // not drawn.
    for (int32_t page = 1; page <= DocumentPageCount(versions); ++page) {
        const std::string path = prefix + PageFileName(page);
        const PagePicture picture = DrawDocumentPicture(drawer, versions, page, kPngDotsPerInch);
        if (const Status saved = picture.WritePng(path); !saved.ok()) {
            return Status::Error("Nie można zapisać obrazu strony " + path + " (" +
                                 saved.message() + ")");
        }
        written.push_back(path);
    }
    return written;
}

}  // namespace dudedur
