/*
 * Each canvas call becomes a DrawCall stamped with the current page and font, and the library
 * writes into a Record that the test owns. BeginDocument sets the page to 1 and NewPage advances
 * it, so later calls are tagged with their page.
 */
#include "recording_pdf.h"

namespace dudedur::testing {

int32_t CharacterCount(std::string_view text) {
    int32_t count = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "ę" is 0xC4 0x99 and
    // counts once.
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

void RecordingCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    calls.push_back({DrawCall::Kind::kText, page, x, y, std::string(text), font});
}

int32_t RecordingCanvas::TextWidth(std::string_view text) {
    // Integer division truncates: at size 10, "ab" is 2*10*6/10 = 12 units; at size 11, one
    // character is 66/10 = 6.
    return CharacterCount(text) * font.size * 6 / 10;
}

int32_t RecordingCanvas::TextHeight(std::string_view) { return font.size * 16 / 10; }

void RecordingCanvas::MoveTo(int32_t x, int32_t y) {
    calls.push_back({DrawCall::Kind::kMoveTo, page, x, y, "", font});
}

void RecordingCanvas::LineTo(int32_t x, int32_t y) {
    calls.push_back({DrawCall::Kind::kLineTo, page, x, y, "", font});
}

void RecordingCanvas::StrokeRectangle(int32_t left, int32_t top, int32_t width, int32_t height) {
    calls.push_back({DrawCall::Kind::kRectangle, page, left, top, "", font, width, height});
}

std::vector<DrawCall> RecordingCanvas::Rectangles(std::optional<int32_t> onPage) const {
    std::vector<DrawCall> rectangles;
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::kRectangle && (!onPage || call.page == *onPage)) {
            rectangles.push_back(call);
        }
    }
    return rectangles;
}

std::vector<DrawCall> RecordingCanvas::Texts(std::optional<int32_t> onPage) const {
    std::vector<DrawCall> texts;
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::kText && (!onPage || call.page == *onPage)) {
            texts.push_back(call);
        }
    }
    return texts;
}

Status RecordingPdfLibrary::BeginDocument(const char* fileName, const char* title,
                                          const char* author, const char* subject,
                                          const char* keywords, const char* creator,
                                          int32_t widthPoints, int32_t heightPoints) {
    // A null argument becomes nullopt, so a test can tell it from an empty string.
    auto text = [](const char* value) -> std::optional<std::string> {
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    record_.documents.push_back({text(fileName), text(title), text(author), text(subject),
                                 text(keywords), text(creator), widthPoints, heightPoints});
    // Each new document restarts the page count, while `documents` keeps every earlier one.
    record_.pages = 1;
    record_.canvas.page = 1;
    return Status::Ok();
}

Status RecordingPdfLibrary::NewPage() {
    ++record_.pages;
    record_.canvas.page = record_.pages;
    return Status::Ok();
}

Status RecordingPdfLibrary::EndDocument() {
    // Counted even when the end then fails.
    ++record_.endedDocuments;
    if (!record_.failEndWith.empty()) return Status::Error(record_.failEndWith);
    return Status::Ok();
}

}  // namespace dudedur::testing
