/*
 * Writes one or several worksheet versions into a single PDF through a TRolePDF. A single
 * worksheet becomes a one-element span, so both entry points share WriteVersionsDocument. That
 * function checks the font, sets the file name and paper from the first version, then calls
 * BeginDoc, draws each page with DrawDocumentPage and ends with EndDoc. Failures of BeginDoc and
 * EndDoc become user messages through WriteFailedMessage.
 */
#include "worksheet/worksheet_writer.h"

#include "pdf/Pdfhdr.h"
#include "worksheet/output_file.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_font.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur {
namespace {

constexpr const char* kNoFontMessage =
    "Nie znaleziono czcionki, którą można zapisać arkusz.\n\nZainstaluj czcionki DejaVu "
    "(pakiet fonts-dejavu-core) i spróbuj ponownie.";

}  // namespace

Result<std::string> WriteWorksheetDocument(TRolePDF& pdf, const Worksheet& worksheet,
                                           const WorksheetFile& file) {
    return WriteVersionsDocument(pdf, std::span(&worksheet, 1), file);
}

Result<std::string> WriteVersionsDocument(TRolePDF& pdf, std::span<const Worksheet> versions,
                                          const WorksheetFile& file) {
    // Checked before the document begins: without the font the pages would be empty boxes.
    pdf.GetCanvas().font.name = kWorksheetFontName;
    if (!pdf.GetCanvas().CanShow(kWorksheetCharacters)) {
        return Status::Error(kNoFontMessage);
    }

    const Paper paper = WorksheetPaper(versions.front());
    // The path returned at the end is read back from pdf.FileName rather than file.path, because
    // with KeepExistingFile set the document can take the next free name.
    pdf.FileName = file.path;
    pdf.KeepExistingFile = file.keepExisting;
    pdf.Author = DocumentAuthor();
    pdf.SetPageSize(paper.size);
    pdf.SetOrientation(paper.orientation);
    if (const Status begun = pdf.BeginDoc(); !begun.ok()) {
        return Status::Error(WriteFailedMessage(file.path, begun.message()));
    }
    const int32_t pages = DocumentPageCount(versions);
    for (int32_t page = 1; page <= pages; ++page) {
        // A failure to start a page stays with the document and is reported when it ends.
        if (page > 1) static_cast<void>(pdf.NewPage());
        DrawDocumentPage(pdf.GetCanvas(), versions, page, pdf.GetPageWidth(), pdf.GetPageHeight());
    }
    if (const Status ended = pdf.EndDoc(); !ended.ok()) {
        return Status::Error(WriteFailedMessage(file.path, ended.message()));
    }
    return pdf.FileName;
}

}  // namespace dudedur
