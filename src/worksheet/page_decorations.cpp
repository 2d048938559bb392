/*
 * Draws the frame around each worksheet page and formats its date. The footer rule and text are
 * placed relative to the page's bottom edge, and the header's are placed relative to its top. The
 * page number and date are right-aligned by measuring their width, and a sheet's code is centred
 * in the footer.
 */
#include "worksheet/page_decorations.h"

#include "common/build_info.h"
#include "pdf/page_canvas.h"
#include "worksheet/expression_drawing.h"
#include "worksheet/worksheet_font.h"

namespace dudedur {
namespace {

constexpr int32_t kMargin = 50;
constexpr int32_t kHeaderTextTop = 26;
constexpr int32_t kHeaderRuleY = 40;
constexpr int32_t kFooterRuleFromBottom = 50;
constexpr int32_t kFooterTextFromBottom = 45;

}  // namespace

std::string DocumentDateText(std::time_t documentTime) {
    std::tm local{};
    localtime_r(&documentTime, &local);
    char text[32];
    // Only exactly 00:00:00 drops the time, which suits a documentTime given as a bare date.
    const bool midnight = local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0;
    std::strftime(text, sizeof text, midnight ? "%d-%m-%Y" : "%d-%m-%Y %H:%M:%S", &local);
    return text;
}

void DrawPageDecorations(PageCanvas& canvas, int32_t width, int32_t height, int32_t pageNumber,
                         bool answers, std::time_t documentTime, const std::string& code) {
    canvas.font.name = kWorksheetFontName;
    canvas.font.size = 8;
    canvas.font.charset = kCharsetCentralEuropean;

    // Footer positions follow the page height. For example, a height of 1123 puts the rule at 1073
    // and the text at 1078.
    canvas.MoveTo(kMargin, height - kFooterRuleFromBottom);
    canvas.LineTo(width - kMargin, height - kFooterRuleFromBottom);
    canvas.TextOut(kMargin, height - kFooterTextFromBottom, "Dudedur - " + ProgramPageUrl());
    const std::string page = "Strona: " + NumberText(pageNumber);
    // The page number is right-aligned so that its right edge sits at the right margin.
    canvas.TextOut(width - kMargin - canvas.TextWidth(page), height - kFooterTextFromBottom, page);
    if (!code.empty()) {
        const std::string codeText = "Kod arkusza: " + code;
        // The code is centred across the full page width, not between the margins.
        canvas.TextOut((width - canvas.TextWidth(codeText)) / 2, height - kFooterTextFromBottom,
                       codeText);
    }

    const std::string date = DocumentDateText(documentTime);
    const int32_t dateWidth = canvas.TextWidth(date);
    canvas.TextOut(kMargin, kHeaderTextTop, answers ? "Odpowiedzi do zadań" : "Zestawy Dudedur");
    canvas.TextOut(width - kMargin - dateWidth, kHeaderTextTop, date);

    // Black is set only here, after all the text, so the font ends black before the header rule is
    // drawn.
    canvas.font.color = kBlack;
    canvas.MoveTo(kMargin, kHeaderRuleY);
    canvas.LineTo(width - kMargin, kHeaderRuleY);
}

}  // namespace dudedur
