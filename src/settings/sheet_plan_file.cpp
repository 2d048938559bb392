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
#include "settings/option_keys.h"

namespace dudedur::settings {
namespace {

// A value of the file and the line it stands on.
struct LineValue {
    std::string value;
    std::size_t line = 0;
};
using LineValues = std::vector<std::optional<LineValue>>;

struct PartSection {
    std::size_t header = 0;  // the line of its header; 0 when the file has none
    LineValues values = LineValues(kPartKeyCount);
};

// Names up to this long are shown whole in a message: every name the file may hold, with room for
// a part number of a few digits.
constexpr std::size_t NameLimit() {
    std::size_t limit = 0;
    for (const Option& option : kOptions) limit = std::max(limit, option.key.size());
    for (const std::string_view key : kPartKeys) limit = std::max(limit, key.size());
    for (const Section section : kSections) limit = std::max(limit, SectionName(section).size());
    return std::max(limit, kPartSectionWord.size() + 1 + 10);
}

// The number of a part section's name: "Część 3" gives 3. Nullopt for a name of another kind.
std::optional<int64_t> PartNumber(std::string_view name) {
    if (name.size() <= kPartSectionWord.size() + 1 || name.size() > kPartSectionWord.size() + 10 ||
        !SameIniName(name.substr(0, kPartSectionWord.size()), kPartSectionWord) ||
        name[kPartSectionWord.size()] != ' ') {
        return std::nullopt;
    }
    int64_t number = 0;
    for (const char c : name.substr(kPartSectionWord.size() + 1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool HasOperation(const FormOptions& options) {
    return std::any_of(kOptions.begin(), kOptions.end(), [&](const Option& option) {
        return option.flag.group == FlagGroup::kOperations && option.tick != nullptr &&
               options.*option.tick;
    });
}

std::string SectionText(std::string_view name) { return "[" + std::string(name) + "]"; }

// Reads the lines of a sheet file one by one and stops at the first fault.
class PlanReader {
  public:
    // `file` names the file in messages; empty for a text that came from no file.
    explicit PlanReader(std::string file) : subject_(Subject(file)) {}

    // Takes one section header or key line; false at a fault, which Finish then returns.
    bool Take(const IniLine& line) {
        if (line.kind == IniLine::Kind::kSection) {
            TakeHeader(line);
        } else if (where_ != Where::kOutside) {
            TakeKey(line);
        }
        return fault_.ok();
    }

    Result<SheetPlan> Finish();

  private:
    enum class Where : uint8_t { kOutside, kSheet, kPart };

    Status Fault(std::size_t line, std::string_view subject, const std::string& what) const {
        return Status::Error(subject_ + ", wiersz " + std::to_string(line) + ": " +
                             std::string(subject) + ": " + what);
    }

    static std::string Subject(const std::string& file) {
        return file.empty() ? "Plik arkusza" : "Plik arkusza " + file;
    }

    void TakeHeader(const IniLine& line);
    void TakeKey(const IniLine& line);
    // Keeps `value` at `slot`, refusing a key given twice.
    void Keep(std::optional<LineValue>& slot, const IniLine& line);

    std::string subject_;
    Status fault_ = Status::Ok();
    Where where_ = Where::kOutside;
    Section section_ = Section::kForm;
    std::size_t part_ = 0;
    std::array<std::size_t, kSections.size()> sheetHeaders_{};
    LineValues sheetValues_ = LineValues(kOptions.size());
    std::array<PartSection, kMaxSheetParts> parts_{};
};

void PlanReader::TakeHeader(const IniLine& line) {
    where_ = Where::kOutside;
    const std::string section = SectionText(line.name);
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        if (!SameIniName(line.name, SectionName(kSections[i]))) continue;
        if (sheetHeaders_[i] != 0) {
            fault_ = Fault(line.number, section, "sekcja podana drugi raz");
            return;
        }
        sheetHeaders_[i] = line.number;
        where_ = Where::kSheet;
        section_ = kSections[i];
        return;
    }
    const std::optional<int64_t> number = PartNumber(line.name);
    if (!number) return;  // a section of some other program's
    if (*number < 1 || *number > kMaxSheetParts) {
        fault_ = Fault(line.number, section,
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
        // A name longer than any key is cut at a blank or a byte that would go past the limit.
        const bool cut = line.name.size() > NameLimit();
        std::string_view name = line.name.substr(0, NameLimit());
        while (cut && IsIniBlank(name.back())) name.remove_suffix(1);
        fault_ = Fault(line.number, std::string(name) + (cut ? "…" : ""),
                       "nieznany klucz w sekcji " + SectionText(sectionName));
    };
    const std::string value = ValueOf(line);

    if (where_ == Where::kSheet) {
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

    const auto key = std::find_if(kPartKeys.begin(), kPartKeys.end(),
                                  [&](std::string_view k) { return SameIniName(k, line.name); });
    if (key == kPartKeys.end()) return unknown();
    const auto index = static_cast<std::size_t>(key - kPartKeys.begin());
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
                               std::to_string(kMaxRowsPerSet) + ", podano \"" + value + "\"");
            return;
        }
    } else if (!IsUtf8(value)) {
        fault_ = Fault(line.number, line.name, "tekst nie jest zapisany w UTF-8");
        return;
    }
    Keep(parts_[part_].values[index], line);
}

void PlanReader::Keep(std::optional<LineValue>& slot, const IniLine& line) {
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
    std::vector<std::optional<std::string>> read(kOptions.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (values[i]) read[indices[i]] = values[i]->value;
    }
    FormOptions options = OptionsFromValues(read);
    ApplyBracketsRule(options);
    return options;
}

Result<SheetPlan> PlanReader::Finish() {
    if (!fault_.ok()) return fault_;
    const bool anySheetSection = std::any_of(sheetHeaders_.begin(), sheetHeaders_.end(),
                                             [](std::size_t l) { return l != 0; });
    const bool anyPart = std::any_of(parts_.begin(), parts_.end(),
                                     [](const PartSection& p) { return p.header != 0; });
    if (!anySheetSection && !anyPart) {
        return Status::Error(subject_ + " nie ma żadnej sekcji arkusza, takiej jak " +
                             SectionText(SectionName(Section::kForm)) + " albo " +
                             SectionText(kPartSections.front()));
    }

    SheetPlan plan;
    std::array<std::size_t, kOptions.size()> everyOption{};
    for (std::size_t i = 0; i < everyOption.size(); ++i) everyOption[i] = i;
    plan.options = OptionsOf(sheetValues_, everyOption);

    int32_t rows = 0;
    for (std::size_t place = 0; place < parts_.size(); ++place) {
        const PartSection& section = parts_[place];
        if (section.header == 0) continue;
        const std::string name = SectionText(kPartSections[place]);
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
        if (problems) part.problems = ParseInteger(problems->value).value_or(part.problems);
        rows += part.problems;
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
    if (plan.parts.empty() && !HasOperation(plan.options)) {
        const std::size_t formLine = sheetHeaders_[static_cast<std::size_t>(Section::kForm)];
        return Fault(formLine, SectionText(SectionName(Section::kForm)),
                     "arkusz nie ma żadnego działania");
    }
    return plan;
}

Result<SheetPlan> ParsePlan(const IniDocument& document, const std::string& file) {
    PlanReader reader(file);
    document.ForEachLine([&](const IniLine& line) { return reader.Take(line); });
    return reader.Finish();
}

}  // namespace

Result<SheetPlan> ParseSheetPlan(std::string_view text) {
    return ParsePlan(IniDocument(std::string(text)), {});
}

Result<SheetPlan> ReadSheetPlan(const std::string& path) {
    const Result<IniDocument> document = IniDocument::Read(path);
    if (!document.ok()) return document.status();
    return ParsePlan(document.value(), path);
}

Status WriteSheetPlan(const std::string& path, const SheetPlan& plan) {
    const auto failure = [&](const std::string& reason) {
        return Status::Error("Nie można zapisać pliku " + path + ": " + reason);
    };
    const platform::TargetState state = platform::InspectTarget(path);
    if (state == platform::TargetState::kNotAFile) {
        return Status::Error("To nie jest zwykły plik: " + path);
    }
    if (state == platform::TargetState::kLocked) {
        return failure("plik lub jego folder jest tylko do odczytu");
    }
    std::vector<IniSectionValues> sections = ValuesToWrite(plan.options, {});
    for (IniSectionValues& part : PartValuesToWrite(plan.parts))
        sections.push_back(std::move(part));
    IniDocument document;
    document.Write(sections);
    if (const Status replaced = platform::ReplaceFileContent(path, document.text());
        !replaced.ok()) {
        return failure(replaced.message());
    }
    return Status::Ok();
}

}  // namespace dudedur::settings
