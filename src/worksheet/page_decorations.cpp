#include "worksheet/page_decorations.h"

#include "common/build_info.h"
#include "pdf/page_canvas.h"
#include "worksheet/expression_drawing.h"
#include "worksheet/worksheet_font.h"

namespace dudedur {
namespace {

constexpr int32_t kHeaderTextTop = 26;
constexpr int32_t kHeaderRuleY = 40;
constexpr int32_t kFooterTextFromBottom = 45;
constexpr int32_t kFrameFontSize = 8;
constexpr int32_t kSmallestCodeSize = 5;
constexpr int32_t kFooterGap = 10;  // at least between the footer's texts

}  // namespace

std::string DocumentDateText(std::time_t documentTime) {
    std::tm local{};
    localtime_r(&documentTime, &local);
    char text[32];
    const bool midnight = local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0;
    std::strftime(text, sizeof text, midnight ? "%d-%m-%Y" : "%d-%m-%Y %H:%M:%S", &local);
    return text;
}

void DrawPageDecorations(PageCanvas& canvas, int32_t width, int32_t height, int32_t pageNumber,
                         bool answers, std::time_t documentTime, const std::string& code) {
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = kFrameFontSize;
    canvas.font.charset = kCharsetCentralEuropean;

    canvas.MoveTo(kPageMargin, height - kFooterRuleFromBottom);
    canvas.LineTo(width - kPageMargin, height - kFooterRuleFromBottom);
    const std::string program = "Dudedur - " + ProgramPageUrl();
    canvas.TextOut(kPageMargin, height - kFooterTextFromBottom, program);
    const std::string page = "Strona: " + NumberText(pageNumber);
    const int32_t pageLeft = width - kPageMargin - canvas.TextWidth(page);
    canvas.TextOut(pageLeft, height - kFooterTextFromBottom, page);
    if (!code.empty()) {
        // In the middle of the room between the program's address and the page number, in a
        // smaller font when a long code needs it.
        const std::string codeText = "Kod arkusza: " + code;
        const int32_t roomLeft = kPageMargin + canvas.TextWidth(program) + kFooterGap;
        const int32_t room = pageLeft - kFooterGap - roomLeft;
        while (canvas.font.size > kSmallestCodeSize && canvas.TextWidth(codeText) > room) {
            --canvas.font.size;
        }
        canvas.TextOut(roomLeft + (room - canvas.TextWidth(codeText)) / 2,
                       height - kFooterTextFromBottom, codeText);
        canvas.font.size = kFrameFontSize;
    }

    const std::string date = DocumentDateText(documentTime);
    const int32_t dateWidth = canvas.TextWidth(date);
    canvas.TextOut(kPageMargin, kHeaderTextTop,
                   answers ? "Odpowiedzi do zadań" : "Zestawy Dudedur");
    canvas.TextOut(width - kPageMargin - dateWidth, kHeaderTextTop, date);

    canvas.font.color = kBlack;
    canvas.MoveTo(kPageMargin, kHeaderRuleY);
    canvas.LineTo(width - kPageMargin, kHeaderRuleY);
}

}  // namespace dudedur
