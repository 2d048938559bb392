/*
 * Reads and writes sheet files, reading strictly. ParsePlan first makes sure that some header
 * names a sheet or part section. It then hands each line IniDocument yields to a PlanReader, which
 * checks every value as it arrives, keeps the raw text with its line number, and takes nothing
 * more after the first fault. Finish checks what lies after the last line, turns the kept values
 * into options through OptionsFromValues, and applies the rules that span sections: parts in
 * order, each with an operation, and rows within a set. WriteSheetPlan builds the sections a save
 * writes, parses that text back, and replaces the file only if it reads.
 */
#include "settings/sheet_plan_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/file_replacement.h"
#include "settings/ini_document.h"
#include "settings/ini_integer.h"
#include "settings/message_quote.h"
#include "settings/option_keys.h"
#include "settings/text_lines.h"

namespace dudedur::settings {
namespace {

// A value of the file and the line it stands on.
struct LineValue {
    std::string value;
    // The line is kept so that faults found only in Finish, such as the rows of all parts
    // together, can point at the key.
    std::size_t line = 0;
};
using LineValues = std::vector<std::optional<LineValue>>;

struct PartSection {
    std::size_t header = 0;  // the line of its header; 0 when the file has none
    // Indexed as kPartKeys: the part's options, then its number of problems, then its instruction.
    LineValues values = LineValues(kPartKeyCount);
};

// Skipped at the very start of the text, so PassOver does not check a leading byte-order mark as
// stray text.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The number of a part section's name: "Część 3" gives 3; a number above kMaxSheetParts, however
// many digits it has, gives kMaxSheetParts + 1. Nullopt for a name of another kind.
std::optional<int32_t> PartNumber(std::string_view name) {
    const std::size_t word = kPartSectionWord.size();
    if (name.size() <= word + 1 || !SameIniName(name.substr(0, word), kPartSectionWord) ||
        name[word] != ' ') {
        return std::nullopt;
    }
    int32_t number = 0;
    for (const char c : name.substr(word + 1)) {
        if (c < '0' || c > '9') return std::nullopt;
        // Capping each step at kMaxSheetParts + 1 keeps a long run of digits from overflowing.
        // Leading zeros pass, so "Część 01" is part 1.
        number = std::min(number * 10 + (c - '0'), kMaxSheetParts + 1);
    }
    return number;
}

std::optional<Section> SheetSection(std::string_view name) {
    for (const Section section : kSections) {
        if (SameIniName(name, SectionName(section))) return section;
    }
    return std::nullopt;
}

bool HasOperation(const FormOptions& options) {
    return std::any_of(kOptions.begin(), kOptions.end(), [&](const Option& option) {
        // Only ticked flags of the operations group count; other kinds of option in that group are
        // not looked at.
        return option.flag.group == FlagGroup::kOperations && option.tick != nullptr &&
               options.*option.tick;
    });
}

std::string SectionText(std::string_view name) { return "[" + std::string(name) + "]"; }

// "[Form], [Dodatkowe], … i [Część 1] do [Część 4]".
std::string KnownSections() {
    std::string known;
    for (const Section section : kSections) known += SectionText(SectionName(section)) + ", ";
    known.resize(known.size() - 2);
    return known + " i " + SectionText(kPartSections.front()) + " do " +
           SectionText(kPartSections.back());
}

std::string FileSubject(const std::string& file) {
    return file.empty() ? "Plik arkusza" : "Plik arkusza " + file;
}

// Reads the lines of a sheet file one by one and stops at the first fault. Every line is either
// read or refused: a header or key line as IniDocument reads it, a blank line or a comment.
class PlanReader {
  public:
    // `file` names the file in messages; empty for a text that came from no file.
    PlanReader(const std::string& file, std::string_view text)
        : subject_(FileSubject(file)),
          text_(text),
          passedTo_(text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0) {}

    // Takes one section header or key line; false at a fault, which Finish then returns.
    bool Take(const IniLine& line) {
        // The gap before this line is checked first, so a stray line above a header is reported
        // under its own number before the header is looked at.
        PassOver(line.begin);
        if (fault_.ok() && line.kind == IniLine::Kind::kSection) {
            TakeHeader(line);
        } else if (fault_.ok() && where_ != Where::kOutside) {
            TakeKey(line);
        }
        // Advancing both past this line makes the next PassOver start after it and number the
        // skipped lines on from here.
        passedTo_ = line.end;
        passedLines_ = line.number;
        return fault_.ok();
    }

    // `operationless`: whether a sheet without parts whose [Form] has no operation is taken.
    Result<SheetPlan> Finish(bool operationless);

  private:
    enum class Where : uint8_t { kOutside, kSheet, kPart };

    Status Fault(std::size_t line, std::string_view subject, const std::string& what) const {
        return Status::Error(subject_ + ", wiersz " + std::to_string(line) + ": " +
                             std::string(subject) + ": " + what);
    }

    // The lines that IniDocument passes over, from the end of the last line taken to `until`:
    // only blank lines and comments may stand there.
    void PassOver(std::size_t until);
    void TakeHeader(const IniLine& line);
    void TakeKey(const IniLine& line);
    // Keeps `value` at `slot`, refusing a key given twice.
    void Keep(std::optional<LineValue>& slot, const IniLine& line);

    std::string subject_;
    std::string_view text_;
    // The offset into text_ up to which every line has been read or passed over.
    std::size_t passedTo_ = 0;
    // The number of the last line accounted for; PassOver counts on from it.
    std::size_t passedLines_ = 0;
    Status fault_ = Status::Ok();
    Where where_ = Where::kOutside;
    Section section_ = Section::kForm;
    std::size_t part_ = 0;
    // The header line of each sheet section, 0 until it is seen, which catches a section given
    // twice.
    std::array<std::size_t, kSections.size()> sheetHeaders_{};
    // One slot per kOptions entry, at the option's IndexOf.
    LineValues sheetValues_ = LineValues(kOptions.size());
    std::array<PartSection, kMaxSheetParts> parts_{};
};

void PlanReader::PassOver(std::size_t until) {
    for (std::size_t begin = passedTo_; begin < until && fault_.ok();) {
        // Each piece ends at the next line feed or at until, whichever comes first. A npos from
        // find becomes until.
        const std::size_t end = std::min(text_.find('\n', begin), until);
        const std::string_view content = TrimmedIniBlanks(text_.substr(begin, end - begin));
        const std::size_t number = ++passedLines_;
        begin = end + 1;
        // Only blank lines and comments may fill the gap; anything else is the first fault.
        if (content.empty() || content.starts_with(';')) continue;
        // Skipped text that starts with '[' lacks its ']', text with '=' is a key before any
        // section, and anything else is neither.
        const std::string what =
            content.starts_with('[') ? "nagłówek sekcji bez „]”"
            : content.find('=') != std::string_view::npos
                ? "klucz przed pierwszą sekcją; klucze stoją w sekcjach, takich jak " +
                      SectionText(SectionName(Section::kForm))
                : "to nie jest ani nagłówek sekcji [nazwa], ani wiersz klucz=wartość, ani "
                  "komentarz zaczęty od „;”";
        fault_ = Fault(number, QuotedInput(content), what);
    }
}

void PlanReader::TakeHeader(const IniLine& line) {
    where_ = Where::kOutside;
    const std::string section = SectionText(line.name);
    // Only the header's own line, cut at its first line feed, is inspected.
    const std::string_view content =
        text_.substr(line.begin, std::min(text_.find('\n', line.begin), line.end) - line.begin);
    // Only blanks or a comment may follow the ']': "[Form] ;note" passes, while "[Form] x" fails
    // quoting "x".
    if (const std::string_view after = TrimmedIniBlanks(content.substr(content.find(']') + 1));
        !after.empty() && !after.starts_with(';')) {
        fault_ = Fault(line.number, QuotedInput(TrimmedIniBlanks(content)),
                       "po nagłówku sekcji stoi jeszcze " + QuotedInput(after));
        return;
    }
    // Sheet sections are matched before part names.
    if (const std::optional<Section> sheet = SheetSection(line.name)) {
        const auto index = static_cast<std::size_t>(*sheet);
        if (sheetHeaders_[index] != 0) {
            fault_ = Fault(line.number, section, "sekcja podana drugi raz");
            return;
        }
        sheetHeaders_[index] = line.number;
        where_ = Where::kSheet;
        section_ = *sheet;
        return;
    }
    const std::optional<int32_t> number = PartNumber(line.name);
    if (!number) {
        // The UTF-8 check changes only the wording of the fault.
        fault_ = Fault(line.number, QuotedInput(section),
                       std::string(IsUtf8(line.name) ? "nieznana sekcja"
                                                     : "nieznana sekcja, nie zapisana w UTF-8") +
                           "; plik arkusza ma sekcje " + KnownSections());
        return;
    }
    // Because of PartNumber's cap, any number above kMaxSheetParts lands here, and so does "Część
    // 0".
    if (*number < 1 || *number > kMaxSheetParts) {
        fault_ = Fault(line.number, QuotedInput(section),
                       "arkusz ma najwyżej " + std::to_string(kMaxSheetParts) + " części, [" +
                           std::string(kPartSections.front()) + "] do [" +
                           std::string(kPartSections.back()) + "]");
        return;
    }
    part_ = static_cast<std::size_t>(*number - 1);
    if (parts_[part_].header != 0) {
        fault_ = Fault(line.number, section, "sekcja podana drugi raz");
        return;
    }
    parts_[part_].header = line.number;
    where_ = Where::kPart;
}

void PlanReader::TakeKey(const IniLine& line) {
    const std::string_view sectionName =
        where_ == Where::kSheet ? SectionName(section_) : kPartSections[part_];
    const auto unknown = [&] {
        fault_ = Fault(line.number, QuotedInput(line.name),
                       "nieznany klucz w sekcji " + SectionText(sectionName));
    };
    // Reading would cut a longer value short.
    if (UnquotedValue(line).size() > kMaxIniValueLength) {
        fault_ = Fault(line.number, QuotedInput(line.name),
                       "wartość dłuższa niż " + std::to_string(kMaxIniValueLength) + " bajtów");
        return;
    }
    const std::string value = ValueOf(line);

    if (where_ == Where::kSheet) {
        // Only options of the current section match, so a key that belongs to another sheet
        // section is unknown here.
        const auto option = std::find_if(kOptions.begin(), kOptions.end(), [&](const Option& o) {
            return o.section == section_ && SameIniName(o.key, line.name);
        });
        if (option == kOptions.end()) return unknown();
        if (const Status checked = CheckStoredValue(*option, value); !checked.ok()) {
            fault_ = Fault(line.number, line.name, checked.message());
            return;
        }
        return Keep(sheetValues_[IndexOf(*option)], line);
    }

    // The key's place in kPartKeys is also its slot in PartSection::values.
    const auto key = std::find_if(kPartKeys.begin(), kPartKeys.end(),
                                  [&](std::string_view k) { return SameIniName(k, line.name); });
    if (key == kPartKeys.end()) return unknown();
    const auto index = static_cast<std::size_t>(key - kPartKeys.begin());
    // Option keys are checked as the sheet's are, and problems must parse within range. The only
    // other key is the instruction, which must be UTF-8.
    if (index < kPartOptionCount) {
        const Status checked = CheckStoredValue(kOptions[kPartOptionIndices[index]], value);
        if (!checked.ok()) {
            fault_ = Fault(line.number, line.name, checked.message());
            return;
        }
    } else if (*key == kPartProblemsKey) {
        const std::optional<int32_t> problems = ParseInteger(value);
        if (!problems || *problems < 1 || *problems > kMaxRowsPerSet) {
            fault_ = Fault(line.number, line.name,
                           "oczekiwano liczby całkowitej od 1 do " +
                               std::to_string(kMaxRowsPerSet) + ", podano " + QuotedInput(value));
            return;
        }
    } else if (!IsUtf8(value)) {
        fault_ = Fault(line.number, line.name, "tekst nie jest zapisany w UTF-8");
        return;
    }
    Keep(parts_[part_].values[index], line);
}

void PlanReader::Keep(std::optional<LineValue>& slot, const IniLine& line) {
    // A filled slot means the key came earlier in this section, whatever its value.
    if (slot) {
        fault_ = Fault(line.number, line.name,
                       "klucz podany drugi raz w sekcji " +
                           SectionText(where_ == Where::kSheet ? SectionName(section_)
                                                               : kPartSections[part_]));
        return;
    }
    slot = LineValue{ValueOf(line), line.number};
}

// The options that the values of one section give, as the settings file loads them.
FormOptions OptionsOf(const LineValues& values, std::span<const std::size_t> indices) {
    // values[i] belongs to option kOptions[indices[i]]. For the sheet's values the map is the
    // identity; for a part's it is kPartOptionIndices.
    std::vector<std::optional<std::string>> read(kOptions.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (values[i]) read[indices[i]] = values[i]->value;
    }
    FormOptions options = OptionsFromValues(read);
    ApplyBracketsRule(options);
    return options;
}

Result<SheetPlan> PlanReader::Finish(bool operationless) {
    // Text after the last line IniDocument yields still has to be passed over, but only when no
    // fault came before it.
    if (fault_.ok()) PassOver(text_.size());
    if (!fault_.ok()) return fault_;

    SheetPlan plan;
    std::array<std::size_t, kOptions.size()> everyOption{};
    // An identity map, since the sheet's slots are already indexed as kOptions.
    for (std::size_t i = 0; i < everyOption.size(); ++i) everyOption[i] = i;
    plan.options = OptionsOf(sheetValues_, everyOption);

    int32_t rows = 0;
    for (std::size_t place = 0; place < parts_.size(); ++place) {
        const PartSection& section = parts_[place];
        if (section.header == 0) continue;
        const std::string name = SectionText(kPartSections[place]);
        // Gaps are refused here, whereas PartsFromValues closes them. With only [Część 1] and
        // [Część 3], reading fails at [Część 3]'s header.
        if (place > 0 && parts_[place - 1].header == 0) {
            return Fault(section.header, name,
                         "brak sekcji " + SectionText(kPartSections[place - 1]) +
                             "; części idą po kolei od pierwszej");
        }
        PartOptions part;
        part.options = OptionsOf(section.values, kPartOptionIndices);
        if (!HasOperation(part.options)) {
            return Fault(section.header, name, "część nie ma żadnego działania");
        }
        const std::optional<LineValue>& problems = section.values[kPartOptionCount];
        // TakeKey has already range-checked the number; without the key, the part keeps
        // kDefaultPartProblems.
        if (problems) part.problems = ParseInteger(problems->value).value_or(part.problems);
        rows += part.problems;
        // With, say, a limit of 20, parts of 8, 8 and 6 rows fail at the third part at 22. The
        // fault names its LiczbaZadan line, or its header when the part has no such key.
        if (rows > kMaxRowsPerSet) {
            return Fault(problems ? problems->line : section.header,
                         problems ? kPartProblemsKey : std::string_view(name),
                         "części mają razem " + std::to_string(rows) +
                             " zadań, a zestaw mieści najwyżej " + std::to_string(kMaxRowsPerSet));
        }
        if (const std::optional<LineValue>& text = section.values[kPartOptionCount + 1]) {
            part.instruction = text->value;
        }
        plan.parts.push_back(std::move(part));
    }
    // The sheet's own operations matter only when there are no parts, and ParseSheetOptions lets
    // even that case pass.
    if (plan.parts.empty() && !operationless && !HasOperation(plan.options)) {
        const std::size_t formLine = sheetHeaders_[static_cast<std::size_t>(Section::kForm)];
        return Fault(formLine, SectionText(SectionName(Section::kForm)),
                     "arkusz nie ma żadnego działania");
    }
    return plan;
}

Result<SheetPlan> ParsePlan(std::string_view text, const std::string& file,
                            bool operationless = false) {
    // CR, LF and CRLF all end a line, as in the files that any system's editors save.
    const IniDocument document(WithLineFeeds(text));
    // A file that has no section of a sheet is some other file, taken by mistake.
    bool sheetFile = false;
    // sheetFile is set anew on each line, so it holds only because returning false ends the walk
    // at the first sheet or part header.
    document.ForEachLine([&](const IniLine& line) {
        sheetFile = line.kind == IniLine::Kind::kSection &&
                    (SheetSection(line.name) || PartNumber(line.name));
        return !sheetFile;
    });
    if (!sheetFile) {
        return Status::Error(FileSubject(file) + " nie ma żadnej sekcji arkusza, takiej jak " +
                             SectionText(SectionName(Section::kForm)) + " albo " +
                             SectionText(kPartSections.front()));
    }
    // The reader gets the document's text, with its line feeds, so the offsets in each IniLine
    // point into it.
    PlanReader reader(file, document.text());
    // After a fault, Take takes no further line, and Finish returns that fault.
    document.ForEachLine([&](const IniLine& line) { return reader.Take(line); });
    return reader.Finish(operationless);
}

}  // namespace

Result<SheetPlan> ParseSheetPlan(std::string_view text) { return ParsePlan(text, {}); }

Result<SheetPlan> ParseSheetOptions(std::string_view text) { return ParsePlan(text, {}, true); }

Result<SheetPlan> ReadSheetPlan(const std::string& path) {
    const Result<IniDocument> document = IniDocument::Read(path);
    if (!document.ok()) return document.status();
    // The path goes into every message, and a read failure returns IniDocument's own status.
    return ParsePlan(document.value().text(), path);
}

Status WriteSheetPlan(const std::string& path, const SheetPlan& plan) {
    const auto failure = [&](const std::string& reason) {
        return Status::Error("Nie można zapisać pliku " + path + ": " + reason);
    };
    // The target is inspected before anything is built, so a folder or a read-only file fails
    // without any write.
    const platform::TargetState state = platform::InspectTarget(path);
    if (state == platform::TargetState::kNotAFile) {
        return Status::Error("To nie jest zwykły plik: " + path);
    }
    if (state == platform::TargetState::kLocked) {
        return failure("plik lub jego folder jest tylko do odczytu");
    }
    // The sheet's sections come first, then a section for every part place, in order.
    std::vector<IniSectionValues> sections = ValuesToWrite(plan.options, {});
    for (IniSectionValues& part : PartValuesToWrite(plan.parts))
        sections.push_back(std::move(part));
    IniDocument document;
    document.Write(sections);
    // What cannot be opened again is not written, so no file the program makes is refused later.
    if (const Result<SheetPlan> readBack = ParseSheetPlan(document.text()); !readBack.ok()) {
        return failure("arkusza nie można by potem otworzyć: " + readBack.message());
    }
    // The file is touched only after the text has read back.
    if (const Status replaced = platform::ReplaceFileContent(path, document.text());
        !replaced.ok()) {
        return failure(replaced.message());
    }
    return Status::Ok();
}

}  // namespace dudedur::settings
