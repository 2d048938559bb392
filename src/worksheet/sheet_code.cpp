#include "worksheet/sheet_code.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace dudedur {
namespace {

// Crockford's base 32: every digit and capital but I, L, O and U, which are read as 1, 1, 0 and
// not at all.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr uint64_t kBase = 32;
constexpr std::size_t kGroupLength = 4;
// Far more characters than any code holds (the largest sheet of format 1 takes 129): a longer
// text is refused before its number is worked out.
constexpr std::size_t kMaxCodeLength = 1000;
// The longest piece of a code a message quotes.
constexpr std::size_t kMaxQuotedLength = 40;

constexpr std::string_view kPrefix = "kod arkusza:";

// A whole number of any size, as base-32 digits, the least significant first, without zeros at
// the top.
class BigNumber {
  public:
    bool IsZero() const { return digits_.empty(); }
    const std::vector<uint8_t>& Digits() const { return digits_; }

    // The number of `digits`, the most significant first.
    static BigNumber FromDigits(std::span<const uint8_t> digits) {
        BigNumber number;
        number.digits_.assign(digits.rbegin(), digits.rend());
        number.Trim();
        return number;
    }

    // This times `factor` plus `addend`; both at most 2^32.
    void MultiplyAdd(uint64_t factor, uint64_t addend) {
        uint64_t carry = addend;
        for (uint8_t& digit : digits_) {
            const uint64_t value = digit * factor + carry;
            digit = static_cast<uint8_t>(value % kBase);
            carry = value / kBase;
        }
        for (; carry > 0; carry /= kBase) digits_.push_back(static_cast<uint8_t>(carry % kBase));
        Trim();
    }

    // Divides by `divisor`, from 1 to 2^32, and returns the remainder.
    uint64_t DivideBy(uint64_t divisor) {
        uint64_t remainder = 0;
        for (auto digit = digits_.rbegin(); digit != digits_.rend(); ++digit) {
            const uint64_t value = remainder * kBase + *digit;
            *digit = static_cast<uint8_t>(value / divisor);
            remainder = value % divisor;
        }
        Trim();
        return remainder;
    }

  private:
    void Trim() {
        while (!digits_.empty() && digits_.back() == 0) digits_.pop_back();
    }

    std::vector<uint8_t> digits_;
};

// One walk over the fields of a layout, writing the fields of a SheetCode or reading them into
// one. Every field is a whole number from 0 to radix - 1 (radix at most 2^32); the first field is
// the least significant digit of one mixed-radix number, so each field takes exactly the room its
// range needs and a field may depend on the fields before it.
class FieldStream {
  public:
    virtual ~FieldStream() = default;
    virtual bool Reading() const = 0;
    // Writes `value`, or reads a field into it. A writer fails, naming `field`, when `value` is
    // not below `radix`.
    virtual void Field(uint64_t& value, uint64_t radix, std::string_view field) = 0;
    // A writer fails, naming `field`, unless `holds`; a reader ignores it.
    virtual void Require(bool holds, std::string_view field) = 0;
};

class FieldWriter final : public FieldStream {
  public:
    bool Reading() const override { return false; }
    void Field(uint64_t& value, uint64_t radix, std::string_view field) override {
        Require(value < radix, field);
        fields_.emplace_back(value < radix ? value : 0, radix);
    }
    void Require(bool holds, std::string_view field) override {
        if (!holds && failedField_.empty()) failedField_ = field;
    }

    std::string_view FailedField() const { return failedField_; }
    // The number the fields make, the first field its least significant digit.
    BigNumber Number() const {
        BigNumber number;
        for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
            number.MultiplyAdd(field->second, field->first);
        }
        return number;
    }

  private:
    std::vector<std::pair<uint64_t, uint64_t>> fields_;  // value, radix
    std::string_view failedField_;
};

class FieldReader final : public FieldStream {
  public:
    explicit FieldReader(BigNumber number) : number_(std::move(number)) {}
    bool Reading() const override { return true; }
    void Field(uint64_t& value, uint64_t radix, std::string_view) override {
        value = number_.DivideBy(radix);
    }
    void Require(bool, std::string_view) override {}

    // Whether the fields took the whole number.
    bool Exhausted() const { return number_.IsZero(); }

  private:
    BigNumber number_;
};

// The typed fields, each over FieldStream::Field.

// A whole number from `least` to `most`.
template <typename Integer>
void Number(FieldStream& stream, Integer& value, int64_t least, int64_t most,
            std::string_view field) {
    const bool inRange =
        static_cast<int64_t>(value) >= least && static_cast<int64_t>(value) <= most;
    stream.Require(inRange, field);
    // An empty range comes only from values a writer refuses already (no sets, no rows).
    if (most < least) return;
    uint64_t coded = inRange ? static_cast<uint64_t>(static_cast<int64_t>(value) - least) : 0;
    stream.Field(coded, static_cast<uint64_t>(most - least + 1), field);
    if (stream.Reading()) value = static_cast<Integer>(static_cast<int64_t>(coded) + least);
}

void Flag(FieldStream& stream, bool& value, std::string_view field) {
    uint64_t coded = value ? 1 : 0;
    stream.Field(coded, 2, field);
    if (stream.Reading()) value = coded == 1;
}

// One of the `count` values of an enumeration, by its underlying number.
template <typename Enum>
void Choice(FieldStream& stream, Enum& value, int64_t count, std::string_view field) {
    auto number = static_cast<int64_t>(value);
    Number(stream, number, 0, count - 1, field);
    if (stream.Reading()) value = static_cast<Enum>(number);
}

// A number range: the position of one of `entries` (the ranges the window offers, a short field),
// or after the position entries.size() any number from 0 to `most`.
void Range(FieldStream& stream, int32_t& value, std::span<const int32_t> entries, int32_t most,
           std::string_view field) {
    const auto entry = std::find(entries.begin(), entries.end(), value);
    uint64_t position = static_cast<uint64_t>(entry - entries.begin());
    stream.Field(position, entries.size() + 1, field);
    if (position == entries.size()) {
        Number(stream, value, 0, most, field);
    } else if (stream.Reading()) {
        value = entries[position];
    }
}

// Format 1. The fields, in order, each with its range; a field once here never changes its
// meaning, its range or its place, and every value a reader sets is set here, never left to a
// struct's default, which may change. A new field, a wider range or another order is a new
// format with a layout of its own, and this one stays to read the codes already printed.

constexpr int32_t kFormat1Sets = 20;
constexpr int32_t kFormat1Parts = 4;
constexpr int32_t kFormat1Rows = 18;  // in a set, its parts together
constexpr int32_t kFormat1Range = 10000;
constexpr int32_t kFormat1Smallest = 100;  // the smallest argument and the smallest result
constexpr std::array<int32_t, 6> kFormat1AddRanges = {10, 20, 30, 40, 50, 100};
constexpr std::array<int32_t, 5> kFormat1MulRanges = {20, 30, 40, 50, 100};
constexpr int32_t kFormat1AllTables = 0x7FF;  // the tables of 0 to 10
constexpr int32_t kFormat1Versions = 60;
constexpr int32_t kFormat1Redraws = 30;

// Format 2 is format 1 with a third audience, one person; nothing else differs. The writer
// writes it only for one person's sheet, so that a class sheet's codes stay as they were.
constexpr int32_t kFormat1Audiences = 2;
constexpr int32_t kFormat2Audiences = 3;

// Format 3 is format 2 with the look of the blanks ("puste miejsca") after large print: lines or
// boxes. The writer writes it only for boxes, so that every other sheet's code stays as it was.
constexpr int32_t kFormat3BlankStyles = 2;

// The limits the header gives are those of the formats this program writes.
static_assert(kSheetCodeFormat == 3 && kMaxCodedSets == kFormat1Sets &&
              kMaxCodedVersions == kFormat1Versions && kMaxCodedRedraws == kFormat1Redraws &&
              kMaxCodedRange == kFormat1Range);

void Format1Part(FieldStream& stream, CodedPart& part, int32_t mostProblems, bool inParts) {
    GenerationOptions& g = part.generation;
    // The operations as bits 0 to 3 (addition, subtraction, multiplication, division); at least
    // one.
    int32_t operations = (g.addition ? 1 : 0) | (g.subtraction ? 2 : 0) |
                         (g.multiplication ? 4 : 0) | (g.division ? 8 : 0);
    Number(stream, operations, 1, 15, "działania");
    // Three arguments, and brackets, which are in force only with three arguments but kept as
    // given.
    int32_t arguments = (g.threeArguments ? 1 : 0) | (g.brackets ? 2 : 0);
    Number(stream, arguments, 0, 3, "argumenty");
    Flag(stream, g.skipZeroAndOne, "pomiń zero i jeden");
    Range(stream, g.addRange, kFormat1AddRanges, kFormat1Range, "zakres dodawania");
    Range(stream, g.mulRange, kFormat1MulRanges, kFormat1Range, "zakres mnożenia");
    Choice(stream, g.crossing, 3, "przekraczanie progu");
    // The smallest argument and result and the times tables, in one field when all are as they
    // were before they existed.
    bool narrowed = g.minArgument != 0 || g.minResult != 0 || g.tables != kFormat1AllTables;
    Flag(stream, narrowed, "zawężenie");
    if (narrowed) {
        Number(stream, g.minArgument, 0, kFormat1Smallest, "najmniejsza liczba");
        Number(stream, g.minResult, 0, kFormat1Smallest, "najmniejszy wynik");
        Number(stream, g.tables, 0, kFormat1AllTables, "tabliczka mnożenia");
    } else if (stream.Reading()) {
        g.minArgument = 0;
        g.minResult = 0;
        g.tables = kFormat1AllTables;
    }
    Choice(stream, part.form, 4, "forma zadania");
    Number(stream, part.problems, 1, mostProblems, "liczba zadań");
    if (inParts) {
        Choice(stream, part.instruction, 3, "polecenie");
    } else {
        stream.Require(part.instruction == InstructionKind::kNone, "polecenie");
        part.instruction = InstructionKind::kNone;
    }
    if (stream.Reading()) {
        g.addition = (operations & 1) != 0;
        g.subtraction = (operations & 2) != 0;
        g.multiplication = (operations & 4) != 0;
        g.division = (operations & 8) != 0;
        g.threeArguments = (arguments & 1) != 0;
        g.brackets = (arguments & 2) != 0;
    }
}

// The fields of format 1, 2 or 3.
void Format1(FieldStream& stream, SheetCode& code, int32_t format) {
    // The sheet.
    Number(stream, code.setCount, 1, kFormat1Sets, "liczba zestawów");
    Flag(stream, code.twoSetsPerPage, "zestawy na stronie");
    Flag(stream, code.pupilLine, "linia ucznia");
    Choice(stream, code.repeats, 3, "powtórzenia");
    Flag(stream, code.largePrint, "duży druk");
    if (format >= 3) {
        Choice(stream, code.blanks, kFormat3BlankStyles, "puste miejsca");
    } else {
        stream.Require(code.blanks == BlankStyle::kLines, "puste miejsca");
        code.blanks = BlankStyle::kLines;
    }
    // 0 for a sheet of one kind, else the number of parts.
    auto parts = static_cast<int32_t>(code.parts.size());
    stream.Require(code.inParts ? parts >= 1 : parts == 1, "części");
    int32_t shape = code.inParts ? parts : 0;
    Number(stream, shape, 0, kFormat1Parts, "części");
    if (stream.Reading()) {
        code.inParts = shape > 0;
        code.parts.assign(static_cast<std::size_t>(std::max(shape, 1)), CodedPart{});
    }
    // Each part leaves at least one of the rows of a set to each part after it.
    int32_t rows = 0;
    const auto partCount = static_cast<int32_t>(code.parts.size());
    for (int32_t i = 0; i < partCount; ++i) {
        CodedPart& part = code.parts[static_cast<std::size_t>(i)];
        Format1Part(stream, part, kFormat1Rows - rows - (partCount - 1 - i), code.inParts);
        rows += part.problems;
    }
    // The draw: a seed below 2^32 takes 32 bits, any other 64.
    bool wideSeed = code.seed >> 32 != 0;
    Flag(stream, wideSeed, "ziarno");
    uint64_t seedLow = code.seed & 0xFFFFFFFFu;
    uint64_t seedHigh = code.seed >> 32;
    stream.Field(seedLow, uint64_t{1} << 32, "ziarno");
    if (wideSeed) stream.Field(seedHigh, uint64_t{1} << 32, "ziarno");
    if (stream.Reading()) code.seed = (wideSeed ? seedHigh << 32 : 0) | seedLow;
    // The version, and the exercises drawn anew in it.
    Choice(stream, code.audience, format == 1 ? kFormat1Audiences : kFormat2Audiences, "odbiorcy");
    Number(stream, code.version, 0, kFormat1Versions - 1, "wersja");
    // One person's sheet has one version.
    stream.Require(code.audience != CodedAudience::kOnePerson || code.version == 0, "wersja");
    auto redraws = static_cast<int32_t>(code.redraws.size());
    Number(stream, redraws, 0, kFormat1Redraws, "wylosowane ponownie");
    if (stream.Reading()) code.redraws.assign(static_cast<std::size_t>(redraws), RowRedraw{});
    for (RowRedraw& redraw : code.redraws) {
        Number(stream, redraw.set, 0, code.setCount - 1, "wylosowane ponownie");
        Number(stream, redraw.row, 0, rows - 1, "wylosowane ponownie");
    }
}

// Luhn mod 32 over `values`, the rightmost doubled: the value that, appended, makes the Luhn sum
// of the whole a multiple of 32. It catches every single changed character and every swap of
// two neighbours but "0Z" and "Z0". Every format keeps it, so that a mistyped code is refused
// before its format is read.
uint8_t CheckValue(std::span<const uint8_t> values) {
    uint64_t sum = 0;
    bool doubled = true;
    for (auto value = values.rbegin(); value != values.rend(); ++value, doubled = !doubled) {
        const uint64_t addend = doubled ? *value * uint64_t{2} : *value;
        sum += addend / kBase + addend % kBase;
    }
    return static_cast<uint8_t>((kBase - sum % kBase) % kBase);
}

// A whole code as alphabet values. Every format keeps this frame: the format's character; the
// number of the fields' characters modulo 32, so that a dropped or doubled character is refused
// even when the check character happens to pass; the fields' characters, the most significant
// first, at least one; and the check character.
std::vector<uint8_t> Framed(int32_t format, const BigNumber& fields) {
    const std::vector<uint8_t>& digits = fields.Digits();
    const std::size_t count = std::max<std::size_t>(digits.size(), 1);
    std::vector<uint8_t> values;
    values.reserve(count + 3);
    values.push_back(static_cast<uint8_t>(format));
    values.push_back(static_cast<uint8_t>(count % kBase));
    if (digits.empty()) values.push_back(0);
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) values.push_back(*digit);
    values.push_back(CheckValue(values));
    return values;
}

std::string Grouped(std::span<const uint8_t> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && i % kGroupLength == 0) text += '-';
        text += kAlphabet[values[i]];
    }
    return text;
}

// The characters that are read as nothing: blanks and hyphens, those a PDF viewer may copy too.
constexpr std::array<std::string_view, 10> kIgnored = {
    " ",      "\t", "\r", "\n", "-",
    "\u00A0",  // no-break space
    "\u2010",  // hyphen
    "\u2011",  // non-breaking hyphen
    "\u2013",  // en dash
    "\u2212",  // minus sign
};

// The alphabet value of an ASCII character as a person may type it, or -1.
int32_t ValueOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const std::size_t place = kAlphabet.find(c);
    return place == std::string_view::npos ? -1 : static_cast<int32_t>(place);
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0 when there is
// none.
std::size_t CharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The second byte's bounds leave out overlong forms, surrogates and numbers past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// `text` as a one-line message shows it: blanks for line ends and tabs, and U+FFFD for any other
// control character and for each byte that is no part of a UTF-8 character.
std::string Printable(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text.substr(i));
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\t' || c == '\r' || c == '\n') {
            shown += ' ';
        } else if (length == 0 || c < 0x20 || c == 0x7F) {
            shown += "\uFFFD";
        } else {
            shown += text.substr(i, length);
        }
        i += std::max<std::size_t>(length, 1);
    }
    return shown;
}

// The code in quotes, cut after kMaxQuotedLength bytes.
std::string Quoted(std::string_view code) {
    if (code.size() <= kMaxQuotedLength) return "\"" + Printable(code) + "\"";
    std::size_t end = kMaxQuotedLength;
    while (end > 0 && (static_cast<unsigned char>(code[end]) & 0xC0) == 0x80) --end;
    return "\"" + Printable(code.substr(0, end)) + "…\"";
}

Status BadCheck(std::string_view code) {
    return Status::Refusal("Kod arkusza " + Quoted(code) +
                           " jest błędny: sprawdź, czy każdy znak jest przepisany dobrze.");
}

Status WrongLength(std::string_view code) {
    return Status::Refusal("Kod arkusza " + Quoted(code) +
                           " ma złą liczbę znaków: sprawdź, czy żadnego nie brakuje i czy żaden "
                           "nie jest wpisany dwa razy.");
}

// `text` without blanks around it and without a leading "Kod arkusza:".
std::string_view Trimmed(std::string_view text) {
    const auto trim = [](std::string_view t) {
        const std::size_t first = t.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return std::string_view();
        return t.substr(first, t.find_last_not_of(" \t\r\n") - first + 1);
    };
    text = trim(text);
    if (text.size() >= kPrefix.size() &&
        std::equal(kPrefix.begin(), kPrefix.end(), text.begin(), [](char p, char c) {
            return p == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        })) {
        text = trim(text.substr(kPrefix.size()));
    }
    return text;
}

// The alphabet values of the code `code`, or the refusal naming the first character that no
// code has.
Result<std::vector<uint8_t>> CodeValues(std::string_view code) {
    std::vector<uint8_t> values;
    for (std::size_t i = 0; i < code.size();) {
        const auto ignored =
            std::find_if(kIgnored.begin(), kIgnored.end(),
                         [&](std::string_view s) { return code.substr(i).starts_with(s); });
        if (ignored != kIgnored.end()) {
            i += ignored->size();
            continue;
        }
        const int32_t value = ValueOf(code[i]);
        if (value < 0) {
            const std::string_view character =
                code.substr(i, std::max<std::size_t>(CharacterLength(code.substr(i)), 1));
            return Status::Refusal("Kod arkusza " + Quoted(code) + " zawiera znak \"" +
                                   Printable(character) + "\", którego w kodach arkuszy nie ma.");
        }
        values.push_back(static_cast<uint8_t>(value));
        ++i;
        if (values.size() > kMaxCodeLength) return WrongLength(code);
    }
    return values;
}

// The oldest format that holds `code`.
int32_t FormatOf(const SheetCode& code) {
    if (code.blanks != BlankStyle::kLines) return 3;
    return code.audience == CodedAudience::kOnePerson ? 2 : 1;
}

}  // namespace

Result<std::string> EncodeSheetCode(const SheetCode& code) {
    SheetCode fields = code;
    const int32_t format = FormatOf(code);
    FieldWriter writer;
    Format1(writer, fields, format);
    if (!writer.FailedField().empty()) {
        return Status::Error("Kod arkusza nie mieści wartości pola \"" +
                             std::string(writer.FailedField()) + "\".");
    }
    return Grouped(Framed(format, writer.Number()));
}

Result<SheetCode> DecodeSheetCode(std::string_view text) {
    const std::string_view code = Trimmed(text);
    Result<std::vector<uint8_t>> read = CodeValues(code);
    if (!read.ok()) return read.status();
    const std::vector<uint8_t> values = std::move(read).value();
    if (values.empty()) return Status::Refusal("Kod arkusza jest pusty.");
    // The format, the count, at least one field's character and the check.
    if (values.size() < 4) return WrongLength(code);
    const std::span<const uint8_t> checked = std::span(values).first(values.size() - 1);
    if (CheckValue(checked) != values.back()) return BadCheck(code);
    const std::span<const uint8_t> fields = std::span(values).subspan(2, values.size() - 3);
    if (values[1] != fields.size() % kBase) return WrongLength(code);
    if (values[0] > kSheetCodeFormat) {
        return Status::Refusal("Kod arkusza pochodzi z nowszej wersji programu Dudedur.");
    }
    // No program wrote format 0.
    const int32_t format = values[0];
    if (format == 0) return BadCheck(code);
    FieldReader reader(BigNumber::FromDigits(fields));
    SheetCode decoded;
    Format1(reader, decoded, format);
    if (!reader.Exhausted()) return WrongLength(code);
    // One person's sheet has one version; every code is of the oldest format that holds it.
    const bool onePerson = decoded.audience == CodedAudience::kOnePerson;
    if (format != FormatOf(decoded) || (onePerson && decoded.version != 0)) return BadCheck(code);
    // Only the text the writer makes is a code: no zeros ahead of the fields, no seed of 64 bits
    // that fits in 32, no range in the long form that has a short one.
    FieldWriter writer;
    SheetCode rewritten = decoded;
    Format1(writer, rewritten, format);
    if (!writer.FailedField().empty() || Framed(format, writer.Number()) != values) {
        return BadCheck(code);
    }
    return decoded;
}

InstructionKind InstructionKindOf(const SheetPart& part, BlankStyle drawnBlanks) {
    if (part.instruction.empty()) return InstructionKind::kNone;
    if (part.instruction == DefaultInstruction(part.form, drawnBlanks)) {
        return InstructionKind::kFormDefault;
    }
    return InstructionKind::kOwnText;
}

}  // namespace dudedur
