// The PDF library on cairo's PDF surface. The document streams into a platform::FileReplacement,
// which gives it its name only when it is complete: a failure never leaves a truncated PDF under
// the real name, and an old file of that name stays until the new one is whole. Or it streams into
// a string in memory, for a front end that hands the document on and keeps no file.
#include <cairo-pdf.h>
#include <cairo.h>

#include <optional>
#include <string>

#include "pdf/Pdfhdr.h"
#include "pdf/pango_canvas.h"
#include "pdf/pdf_library.h"
#include "platform/file_replacement.h"

namespace dudedur {
namespace {

class CairoPdfLibrary : public PdfLibrary {
  public:
    // Into files; or, with `memory`, into that string and never into a file.
    explicit CairoPdfLibrary(std::string* memory = nullptr) : memory_(memory) {}
    ~CairoPdfLibrary() override { Abandon(); }

    Status BeginDocument(const char* fileName, const char* title, const char* author,
                         const char* subject, const char* keywords, const char* creator,
                         int32_t widthPoints, int32_t heightPoints) override {
        Abandon();
        if (memory_ != nullptr) {
            memory_->clear();
        } else {
            if (fileName == nullptr) return Status::Error("nie podano nazwy pliku");
            Result<platform::FileReplacement> file = platform::FileReplacement::Begin(
                fileName, keepExisting_ ? platform::ExistingTarget::kNextFreeName
                                        : platform::ExistingTarget::kReplace);
            if (!file.ok()) return file.status();
            file_.emplace(std::move(file).value());
        }
        writeFailure_ = Status::Ok();
        writtenFileName_.clear();
        surface_ = cairo_pdf_surface_create_for_stream(&CairoPdfLibrary::Write, this, widthPoints,
                                                       heightPoints);
        const struct {
            cairo_pdf_metadata_t key;
            const char* value;
        } metadata[] = {{CAIRO_PDF_METADATA_TITLE, title},
                        {CAIRO_PDF_METADATA_AUTHOR, author},
                        {CAIRO_PDF_METADATA_SUBJECT, subject},
                        {CAIRO_PDF_METADATA_KEYWORDS, keywords},
                        {CAIRO_PDF_METADATA_CREATOR, creator}};
        for (const auto& entry : metadata) {
            if (entry.value != nullptr) {
                cairo_pdf_surface_set_metadata(surface_, entry.key, entry.value);
            }
        }
        context_ = cairo_create(surface_);
        // Canvas units are 1/96 inch; the surface counts in points.
        cairo_scale(context_, 72.0 / kCanvasUnitsPerInch, 72.0 / kCanvasUnitsPerInch);
        canvas_.Bind(context_);
        pages_ = 1;
        PaintPaper();
        return Failure();
    }

    PageCanvas& CurrentPage() override { return canvas_; }

    Status NewPage() override {
        if (context_ == nullptr) return Status::Error("dokument nie został rozpoczęty");
        cairo_show_page(context_);
        ++pages_;
        PaintPaper();
        return Failure();
    }

    Status EndDocument() override {
        if (surface_ == nullptr) return Status::Error("dokument nie został rozpoczęty");
        canvas_.Bind(nullptr);
        cairo_destroy(context_);
        context_ = nullptr;
        cairo_surface_finish(surface_);
        Status status = Failure();
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        if (memory_ != nullptr) {
            if (!status.ok()) memory_->clear();  // no half document
            return status;
        }
        if (status.ok()) status = file_->Commit();
        if (status.ok() && keepExisting_) writtenFileName_ = file_->target();
        file_.reset();  // a file that was not committed goes with it
        return status;
    }

    void KeepExistingFile(bool keep) override { keepExisting_ = keep; }
    std::string WrittenFileName() const override { return writtenFileName_; }

    int32_t PageWidth() override { return 0; }  // the component converts the size in points
    int32_t PageHeight() override { return 0; }
    int32_t PageCount() override { return pages_; }

    int32_t AddOutline(const std::string& text, int32_t parent, int32_t page, int32_t y) override {
        if (surface_ == nullptr) return 0;
        const std::string link = "page=" + std::to_string(page) + " pos=[0 " +
                                 std::to_string(y * 72.0 / kCanvasUnitsPerInch) + "]";
        return cairo_pdf_surface_add_outline(surface_, parent, text.c_str(), link.c_str(),
                                             CAIRO_PDF_OUTLINE_FLAG_OPEN);
    }

  private:
    static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<CairoPdfLibrary*>(closure);
        if (self->memory_ != nullptr) {
            self->memory_->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        }
        Status written =
            self->file_->Write(std::string_view(reinterpret_cast<const char*>(data), length));
        if (written.ok()) return CAIRO_STATUS_SUCCESS;
        if (self->writeFailure_.ok()) self->writeFailure_ = std::move(written);
        return CAIRO_STATUS_WRITE_ERROR;
    }

    // The document's failure so far, with the system's reason where there is one.
    Status Failure() const {
        if (!writeFailure_.ok()) return writeFailure_;
        if (surface_ != nullptr && cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
            return Status::Error(cairo_status_to_string(cairo_surface_status(surface_)));
        }
        if (context_ != nullptr && cairo_status(context_) != CAIRO_STATUS_SUCCESS) {
            return Status::Error(cairo_status_to_string(cairo_status(context_)));
        }
        return Status::Ok();
    }

    // Paints the new page white from edge to edge, before anything else on it. The page looks
    // the same, but writing it gets cheaper: before cairo writes a page, it checks each drawing
    // operation's extents against the area already drawn natively, which it keeps as a region
    // (to know what it would have to rasterise). Hundreds of separate pieces of text make that
    // region hundreds of rectangles, and each check costs its size; once the paper covers the
    // page, the region stays a single rectangle.
    void PaintPaper() {
        cairo_save(context_);
        cairo_set_source_rgb(context_, 1, 1, 1);
        cairo_paint(context_);
        cairo_restore(context_);
    }

    // Drops a document that was begun and never ended, with its temporary file.
    void Abandon() {
        canvas_.Bind(nullptr);
        if (context_ != nullptr) cairo_destroy(context_);
        if (surface_ != nullptr) cairo_surface_destroy(surface_);
        context_ = nullptr;
        surface_ = nullptr;
        file_.reset();
    }

    std::string* memory_;
    PangoCanvas canvas_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* context_ = nullptr;
    std::optional<platform::FileReplacement> file_;
    Status writeFailure_ = Status::Ok();
    bool keepExisting_ = false;
    std::string writtenFileName_;
    int32_t pages_ = 0;
};

}  // namespace

std::unique_ptr<PdfLibrary> MakeCairoPdfLibrary() { return std::make_unique<CairoPdfLibrary>(); }

std::unique_ptr<PdfLibrary> MakeCairoPdfMemoryLibrary(std::string& bytes) {
    return std::make_unique<CairoPdfLibrary>(&bytes);
}

}  // namespace dudedur
