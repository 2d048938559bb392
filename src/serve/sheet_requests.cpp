/*
 * Handles the server's sheet requests. A form request or a sheet code is checked field by field,
 * turned into a definition and a draw, and made into a sheet. The sheet is answered as a PDF, as a
 * PNG page, or as JSON that describes its first version. Failures become refusals: 400 for wrong
 * fields, 404 for an unreadable code or a page that is not there, and 500 when the document or
 * picture cannot be written. CodeRedraw remakes a coded sheet with one more redrawn row and
 * answers with the new code.
 */
#include "serve/sheet_requests.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <memory>
#include <vector>

#include "frontend/form_request.h"
#include "frontend/plan_fit.h"
#include "model/random.h"
#include "pdf/page_picture.h"
#include "serve/json_text.h"
#include "serve/sheet_description.h"
#include "settings/class_list.h"
#include "settings/message_quote.h"
#include "settings/sheet_plan_file.h"
#include "worksheet/coded_sheet.h"
#include "worksheet/make_sheet.h"
#include "worksheet/output_file.h"
#include "worksheet/row_redraw.h"
#include "worksheet/sheet_code.h"
#include "worksheet/sheet_promises.h"
#include "worksheet/worksheet_pages.h"
#include "worksheet/worksheet_pictures.h"
#include "worksheet/write_sheet.h"

namespace dudedur::serve {
namespace {

// The names of the request's fields in the refusals, as the command line names its options.
constexpr std::string_view kGroupsField = "grupy";
constexpr std::string_view kPupilsField = "uczniowie";
constexpr std::string_view kSeedField = "seed";
constexpr std::string_view kRedrawsField = "przelosuj";

// A whole number from `least` to `most` given as `text`, or the refusal naming `field`.
Result<int64_t> NumberField(std::string_view field, const std::string& text, int64_t least,
                            int64_t most) {
    // from_chars accepts neither leading spaces nor a plus sign and stops at the first character
    // that is not a digit. With the end check, "12a", " 12" and an empty text are all refused. The
    // bounds are inclusive: with least 1 and most 5, both 1 and 5 are taken.
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end || value < least || value > most) {
        return Status::Refusal(std::string(field) + ": oczekiwano liczby od " +
                               std::to_string(least) + " do " + std::to_string(most) + ", podano " +
                               settings::QuotedInput(text));
    }
    return value;
}

Result<uint64_t> SeedField(const std::string& text) {
    // The unsigned parse refuses a minus sign and anything above the largest uint64_t; 0 is a
    // valid seed.
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end) {
        return Status::Refusal(std::string(kSeedField) + ": oczekiwano liczby naturalnej, podano " +
                               settings::QuotedInput(text));
    }
    return value;
}

// The redraws "S.R,S.R" of the first version, at most as many as a code holds; a row that is not
// there, or whose kind has no other exercise, is passed over when the sheet is made.
Result<std::vector<RowRedraw>> RedrawsField(const std::string& text) {
    const auto refused = [&text] {
        return Status::Refusal(std::string(kRedrawsField) +
                               ": oczekiwano par zestaw.wiersz rozdzielonych przecinkami, "
                               "najwyżej " +
                               std::to_string(kMaxCodedRedraws) + ", podano " +
                               settings::QuotedInput(text));
    };
    // An empty text gives no redraws. "1.2,0.3" is read as set 1 row 2, then, after the comma, set
    // 0 row 3. A trailing comma, a missing point or a negative number is refused.
    std::vector<RowRedraw> redraws;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at != end) {
        if (!redraws.empty() && *at++ != ',') return refused();
        RowRedraw redraw;
        auto [afterSet, setError] = std::from_chars(at, end, redraw.set);
        if (setError != std::errc() || afterSet == end || *afterSet != '.') return refused();
        auto [afterRow, rowError] = std::from_chars(afterSet + 1, end, redraw.row);
        if (rowError != std::errc() || redraw.set < 0 || redraw.row < 0) return refused();
        redraws.push_back(redraw);
        // The count is checked after each push, so exactly kMaxCodedRedraws pairs are still taken
        // and one more is refused.
        if (redraws.size() > static_cast<std::size_t>(kMaxCodedRedraws)) return refused();
        at = afterRow;
    }
    return redraws;
}

Result<SheetAudience> AudienceOf(const SheetRequest& request) {
    // Groups and a class list exclude each other; when neither is given, the default SheetAudience
    // is used.
    if (request.groups && request.pupils) {
        return Status::Refusal(std::string(kGroupsField) + ": nie działa razem z " +
                               std::string(kPupilsField));
    }
    if (request.groups) {
        const Result<int64_t> groups =
            NumberField(kGroupsField, *request.groups, kLeastGroups, kMostGroups);
        if (!groups.ok()) return groups.status();
        return SheetAudience{.audience = Audience::kGroups,
                             .groups = static_cast<int32_t>(groups.value()),
                             .pupils = {}};
    }
    if (request.pupils) {
        Result<std::vector<std::string>> pupils = settings::ParseClassList(*request.pupils);
        if (!pupils.ok()) {
            return Status::Refusal(std::string(kPupilsField) + ": " + pupils.message());
        }
        return SheetAudience{.audience = Audience::kPupils,
                             .groups = kLeastGroups,
                             .pupils = std::move(pupils).value()};
    }
    return SheetAudience{};
}

// A sheet made from its definition and draw, or the refusal of its catalogues.
Result<MadeSheet> Made(const SheetDefinition& spec, const SheetDraw& draw, std::time_t now) {
    // The catalogues go into a shared pointer to const that the made sheet keeps. CodeRedraw
    // passes that pointer on, so it can remake a sheet without indexing again.
    Result<SheetCatalogues> catalogues = SheetCatalogues::Index(spec);
    if (!catalogues.ok()) return catalogues.status();
    return MakeSheet(spec, draw,
                     std::make_shared<const SheetCatalogues>(std::move(catalogues).value()), now);
}

// The sheet a request asks for, made as `generate --plan` makes it.
Result<MadeSheet> MadeForRequest(const SheetRequest& request, std::time_t now) {
    // The fields are checked in a fixed order (plan, audience, seed, redraws, then the
    // definition), and the first refusal is the answer.
    const Result<settings::SheetPlan> plan = settings::ParseSheetPlan(request.plan);
    if (!plan.ok()) return plan.status();
    const Result<SheetAudience> audience = AudienceOf(request);
    if (!audience.ok()) return audience.status();
    std::optional<uint64_t> seed;
    if (request.seed) {
        const Result<uint64_t> given = SeedField(*request.seed);
        if (!given.ok()) return given.status();
        seed = given.value();
    }
    std::vector<RowRedraw> redraws;
    if (request.redraws) {
        Result<std::vector<RowRedraw>> given = RedrawsField(*request.redraws);
        if (!given.ok()) return given.status();
        redraws = std::move(given).value();
    }
    const Result<SheetDefinition> spec = SheetDefinitionFrom(plan.value(), audience.value());
    if (!spec.ok()) return spec.status();
    // Without a seed field, the draw is seeded from the clock. The redraws are set on the draw
    // after it has been made from that seed.
    SheetDraw draw = DrawForRunSeed(spec.value(), seed ? *seed : SeedRandomFromClock());
    draw.redraws = std::move(redraws);
    return Made(spec.value(), draw, now);
}

// The version of a code, made as `generate --code` makes it; a code that does not read is not
// found.
struct CodedMade {
    CodedSheet coded;
    MadeSheet made;
};
Result<CodedMade> MadeFromCode(std::string_view code, std::time_t now, int* status) {
    *status = kNotFound;
    Result<CodedSheet> coded = SheetFromCode(code);
    if (!coded.ok()) return coded.status();
    *status = kBadRequest;
    Result<MadeSheet> made = Made(coded.value().spec, coded.value().draw, now);
    if (!made.ok()) return made.status();
    return CodedMade{std::move(coded).value(), std::move(made).value()};
}

// A paragraph of BrokenPromises to each entry.
std::vector<std::string> Warnings(const MadeSheet& made) {
    // The text is split into paragraphs at each blank line: "a\n\nb" gives ["a","b"], and an empty
    // text gives no warnings.
    const std::string broken = BrokenPromises(made);
    std::vector<std::string> warnings;
    for (std::size_t start = 0; start < broken.size();) {
        const std::size_t end = std::min(broken.find("\n\n", start), broken.size());
        warnings.push_back(broken.substr(start, end - start));
        start = end + 2;
    }
    return warnings;
}

std::string JoinedCodes(const std::vector<std::string>& codes) {
    std::string joined;
    // The codes are joined with commas, and an empty list gives nothing: {x, y} gives "x,y".
    for (const std::string& code : codes) joined += (joined.empty() ? "" : ",") + code;
    return joined;
}

WebAnswer PdfAnswer(const MadeSheet& made, std::time_t now) {
    // The same time is passed to the document and to its file name. A failure to write the
    // document is the server's fault (500), not the request's.
    const Result<std::string> bytes = SheetDocumentBytes(made, now);
    if (!bytes.ok()) return Refused(kServerFault, bytes.message());
    return {
        .status = kOk,
        .contentType = kPdfType,
        .body = bytes.value(),
        .headers = {{"Content-Disposition", "inline; filename=\"" + DocumentFileName(now) + "\""},
                    {"X-Kod-Arkusza", JoinedCodes(made.codes)}}};
}

}  // namespace

WebAnswer SheetPdf(const SheetRequest& request) {
    // The time is read once, so that making the sheet and writing it use the same moment.
    const std::time_t now = std::time(nullptr);
    const Result<MadeSheet> made = MadeForRequest(request, now);
    // Any refusal while checking or making the request is a 400.
    if (!made.ok()) return Refused(kBadRequest, made.message());
    return PdfAnswer(made.value(), now);
}

WebAnswer SheetJson(const SheetRequest& request) {
    const Result<MadeSheet> made = MadeForRequest(request, std::time(nullptr));
    if (!made.ok()) return Refused(kBadRequest, made.message());
    const MadeSheet& sheet = made.value();
    // With no codes, the code member is an empty string. The description covers only the first
    // version and is left open for the kody array of every code.
    const std::string code = sheet.codes.empty() ? std::string() : sheet.codes.front();
    return JsonAnswer(DescribeVersion(sheet.versions.front(), code, Warnings(sheet), true) +
                      ",\"kody\":" + JsonStrings(sheet.codes) + '}');
}

WebAnswer CountJson(std::string_view plan, const std::optional<std::string>& versions) {
    // Options with no operation ticked have a count, as in the window, though they make no sheet.
    const Result<settings::SheetPlan> parsed = settings::ParseSheetOptions(plan);
    if (!parsed.ok()) return Refused(kBadRequest, parsed.message());
    // Without a wersje field the fit is counted for one version; when given, it must lie from 1 to
    // kMostPupils.
    int64_t count = 1;
    if (versions) {
        const Result<int64_t> given = NumberField("wersje", *versions, 1, kMostPupils);
        if (!given.ok()) return Refused(kBadRequest, given.message());
        count = given.value();
    }
    const Result<PlanFit> fit = FitOfPlan(parsed.value(), static_cast<int32_t>(count));
    if (!fit.ok()) return Refused(kBadRequest, fit.message());
    const settings::SheetPlan& options = parsed.value();
    std::string parts;
    // Each part of the fit gives its exercise count and its report. The instruction is added only
    // at places where the parsed options have a part, because fit parts and plan parts are matched
    // by index.
    for (std::size_t place = 0; place < fit.value().parts.size(); ++place) {
        const PlanFit::Part& part = fit.value().parts[place];
        if (!parts.empty()) parts += ',';
        parts += "{\"liczba\":" + std::to_string(part.exercises) +
                 ",\"tekst\":" + JsonQuoted(part.report.text) +
                 ",\"ostrzezenie\":" + (part.report.warning ? "true" : "false");
        // The instruction the part prints, its own or its form's, which the window's box shows.
        if (place < options.parts.size()) {
            parts += ",\"polecenie\":" + JsonQuoted(PartInstructionOf(
                                             options.parts[place], DrawnBlanksOf(options.options)));
        }
        parts += '}';
    }
    const FitReport& sheet = fit.value().sheet;
    // The sheet's text always goes in tekst, and it also goes in ostrzezenia when the fit flags it
    // as a warning.
    const std::vector<std::string> warnings =
        sheet.warning ? std::vector<std::string>{sheet.text} : std::vector<std::string>{};
    // Why such options make no sheet, for the page that opens a sheet file as the window does.
    const Result<settings::SheetPlan> strict = settings::ParseSheetPlan(plan);
    // odmowaArkusza appears only when the strict parse refuses the options.
    const std::string noSheet =
        strict.ok() ? std::string() : ",\"odmowaArkusza\":" + JsonQuoted(strict.message());
    return JsonAnswer("{\"tekst\":" + JsonQuoted(sheet.text) + ",\"ostrzezenia\":" +
                      JsonStrings(warnings) + ",\"czesci\":[" + parts + "]" + noSheet + '}');
}

WebAnswer CodePdf(std::string_view code) {
    const std::time_t now = std::time(nullptr);
    int status = kNotFound;
    const Result<CodedMade> made = MadeFromCode(code, now, &status);
    if (!made.ok()) return Refused(status, made.message());
    return PdfAnswer(made.value().made, now);
}

WebAnswer CodePicture(std::string_view code, std::string_view page) {
    int status = kNotFound;
    const Result<CodedMade> made = MadeFromCode(code, std::time(nullptr), &status);
    if (!made.ok()) return Refused(status, made.message());
    const std::vector<Worksheet>& versions = made.value().made.versions;
    const int32_t pages = DocumentPageCount(versions);
    // Pages are numbered from 1 to the document's page count. Any other page, including text that
    // is not a number, is not found (404) rather than a bad request: in a four-page document,
    // pages 0 and 5 are refused.
    const Result<int64_t> number = NumberField("strona", std::string(page), 1, pages);
    if (!number.ok()) return Refused(kNotFound, number.message());
    PictureDrawer drawer;
    // The page is drawn at kPngDotsPerInch and encoded as PNG; an encoding failure is a 500.
    const Result<std::string> png =
        DrawDocumentPicture(drawer, versions, static_cast<int32_t>(number.value()), kPngDotsPerInch)
            .PngData();
    if (!png.ok()) return Refused(kServerFault, png.message());
    return {.status = kOk, .contentType = kPngType, .body = png.value()};
}

WebAnswer CodeJson(std::string_view code) {
    int status = kNotFound;
    const Result<CodedMade> made = MadeFromCode(code, std::time(nullptr), &status);
    if (!made.ok()) return Refused(status, made.message());
    const MadeSheet& sheet = made.value().made;
    return JsonAnswer(
        DescribeVersion(sheet.versions.front(), sheet.codes.front(), Warnings(sheet)));
}

WebAnswer CodeRedraw(std::string_view code, const std::optional<std::string>& set,
                     const std::optional<std::string>& row) {
    const std::time_t now = std::time(nullptr);
    int status = kNotFound;
    const Result<CodedMade> made = MadeFromCode(code, now, &status);
    if (!made.ok()) return Refused(status, made.message());
    const CodedMade& before = made.value();
    const Worksheet& version = before.made.versions.front();
    const auto sets = static_cast<int64_t>(version.sets.size());
    // A missing set or row becomes an empty text, which NumberField refuses. Set numbers run from
    // 0 to one less than the first version's set count: a version with 3 sets takes 0, 1 and 2.
    const Result<int64_t> setNumber = NumberField("zestaw", set.value_or(""), 0, sets - 1);
    if (!setNumber.ok()) return Refused(kBadRequest, setNumber.message());
    // Rows are bounded by the chosen set within the first version.
    const auto rows = static_cast<int64_t>(version.sets[setNumber.value()].rows.size());
    const Result<int64_t> rowNumber = NumberField("wiersz", row.value_or(""), 0, rows - 1);
    if (!rowNumber.ok()) return Refused(kBadRequest, rowNumber.message());
    const SheetDraw& drawn = before.made.draw;
    // The limit is checked before redrawing, because the new code must hold every earlier redraw
    // plus this one.
    if (drawn.redraws.size() >= static_cast<std::size_t>(kMaxCodedRedraws)) {
        return Refused(kBadRequest, "Kod arkusza mieści najwyżej " +
                                        std::to_string(kMaxCodedRedraws) +
                                        " zadań wylosowanych ponownie");
    }
    // The sheet drawn again from the code's seed with one more exercise drawn anew, as the
    // window's preview does it; its new code holds that redraw.
    SheetDraw draw = drawn;
    draw.redraws.push_back({.set = static_cast<int32_t>(setNumber.value()),
                            .row = static_cast<int32_t>(rowNumber.value())});
    // The sheet is remade from the code's definition and the extended draw, reusing the catalogues
    // already indexed for it.
    const MadeSheet redrawn = MakeSheet(before.coded.spec, draw, before.made.catalogues, now);
    // A row whose group has no other exercise changes nothing.
    if (redrawn.draw.redraws.size() == drawn.redraws.size()) {
        // The returned draw holds no more redraws than before, so the new redraw was passed over,
        // and the sheet and its code stay as they were.
        return JsonAnswer(
            DescribeVersion(version, before.made.codes.front(), Warnings(before.made)));
    }
    // The new code keeps the version number that the old code carried, or 0 when the draw did not
    // come from a code.
    const Result<std::string> newCode =
        SheetCodeOf(before.coded.spec, redrawn.draw, draw.fromCode ? draw.fromCode->version : 0);
    if (!newCode.ok()) return Refused(kBadRequest, newCode.message());
    return JsonAnswer(
        DescribeVersion(redrawn.versions.front(), newCode.value(), Warnings(redrawn)));
}

}  // namespace dudedur::serve
