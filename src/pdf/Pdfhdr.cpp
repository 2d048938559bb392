/*
 * Keeps the page size and orientation in points and passes each document call to the PdfLibrary it
 * owns. SetPageSize and SetOrientation only change PageWidth and PageHeight. BeginDoc hands these
 * to the library with the document information, so they must be set before it is called. Page
 * width and height are asked of the library first and are converted from points when it answers 0.
 * EndDoc copies back any file name the library reports.
 */
#include "pdf/Pdfhdr.h"

#include <utility>

namespace dudedur {
namespace {

// nullptr for an empty property, so that the library leaves it out.
const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
    // A zero denominator returns -1 without dividing.
    if (denominator == 0) return -1;
    const int64_t product = int64_t{number} * numerator;
    // The magnitude is rounded and the sign put back afterwards, so halves go away from zero on
    // both sides: 3·1/2 gives 2, and -3·1/2 gives -2.
    const int64_t half = (denominator < 0 ? -int64_t{denominator} : denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const int64_t magnitude = (product < 0 ? -product : product);
    // The denominator is negated in 64 bits, so even the smallest int32_t has a positive
    // magnitude.
    const int64_t divisor = denominator < 0 ? -int64_t{denominator} : denominator;
    const int64_t rounded = (magnitude + half) / divisor;
    return static_cast<int32_t>(negative ? -rounded : rounded);
}

TRolePDF::TRolePDF(std::unique_ptr<PdfLibrary> library) : library_(std::move(library)) {
    // This gives PageWidth and PageHeight the A4 portrait size, the same as the field defaults.
    SetPageSize(psA4);
}

PagePoints NamedPageSize(TPageSize size, TPageOrientation orientation) {
    PagePoints portrait;
    switch (size) {
        case psA4:
            portrait = {595, 842};
            break;
        case psLetter:
            portrait = {612, 792};
            break;
        case psLegal:
            portrait = {612, 1008};
            break;
        case psCustom:
            break;
    }
    // Landscape swaps the portrait pair, so A4 becomes 842 by 595.
    if (orientation == poLandscape) return {portrait.height, portrait.width};
    return portrait;
}

void TRolePDF::SetPageSize(TPageSize size) {
    pageSize_ = size;
    // psCustom keeps whatever width and height the fields hold.
    if (size == psCustom) return;
    // The size is always portrait, and the orientation already set is not applied again, so set
    // the size before the orientation.
    const PagePoints portrait = NamedPageSize(size, poPortrait);
    PageWidth = portrait.width;
    PageHeight = portrait.height;
}

void TRolePDF::SetOrientation(TPageOrientation orientation) {
    orientation_ = orientation;
    // It swaps only on a mismatch, so a repeated call changes nothing and a square page never
    // swaps.
    const bool swap = orientation == poPortrait ? PageWidth > PageHeight : PageWidth < PageHeight;
    if (swap) std::swap(PageWidth, PageHeight);
}

Status TRolePDF::BeginDoc() {
    // The keep choice reaches the library before BeginDocument, which picks the file's name with
    // it.
    library_->KeepExistingFile(KeepExistingFile);
    return library_->BeginDocument(OrNull(FileName), OrNull(Title), OrNull(Author), OrNull(Subject),
                                   OrNull(Keywords), OrNull(Creator), PageWidth, PageHeight);
}

PageCanvas& TRolePDF::GetCanvas() { return library_->CurrentPage(); }

Status TRolePDF::NewPage() { return library_->NewPage(); }

Status TRolePDF::EndDoc() {
    Status ended = library_->EndDocument();
    // A library that reports no written name leaves FileName as it was set.
    if (ended.ok() && !library_->WrittenFileName().empty()) {
        FileName = library_->WrittenFileName();
    }
    return ended;
}

int32_t TRolePDF::GetPageWidth() {
    const int32_t answer = library_->PageWidth();
    // When the library answers 0, the size is converted from points: A4's 595 by 842 points give
    // 793 by 1123 units at 96 per inch.
    return answer != 0 ? answer : PointsToCanvasUnits(PageWidth, DeviceCaps());
}

int32_t TRolePDF::GetPageHeight() {
    const int32_t answer = library_->PageHeight();
    return answer != 0 ? answer : PointsToCanvasUnits(PageHeight, DeviceCaps());
}

int32_t TRolePDF::GetPageCount() { return library_->PageCount(); }

int32_t TRolePDF::AddOutline(const std::string& text, int32_t parent, int32_t page, int32_t y) {
    return library_->AddOutline(text, parent, page, y);
}

}  // namespace dudedur
