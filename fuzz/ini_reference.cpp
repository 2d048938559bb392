/*
 * Parses INI text into a table of line records that hold offsets into the text, then answers reads
 * by a case-insensitive search for the first matching section header and the first matching key
 * under it. Write edits text_ directly and then calls Parse again, because every stored offset
 * refers to the old text. The constructor parses once, so lines_ always matches text_ between
 * calls. New lines take the text's first line end, and an optional UTF-8 byte order mark at the
 * start is never counted as part of a line.
 */
#include "ini_reference.h"

#include <cstring>
#include <utility>

namespace dudedur::fuzz {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// '\n' is not treated as a blank, because it ends a line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The comparison is ASCII only; bytes at or above 0x80 are compared as they are.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// Narrows [begin, end) of `text` to its part without leading and trailing blanks.
void TrimBlanks(const std::string& text, std::size_t& begin, std::size_t& end) {
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
}

}  // namespace

ReferenceIni::ReferenceIni(std::string text) : text_(std::move(text)) { Parse(); }

void ReferenceIni::Parse() {
    lines_.clear();
    bool inSection = false;
    std::size_t begin = text_.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (begin < text_.size()) {
        Line line;
        line.begin = begin;
        // `end` includes the '\n'. contentEnd stops before it, and also before a '\r' just ahead
        // of it. For example, "k=v\r\n" gives end 5, then contentEnd 4, then contentEnd 3.
        const void* newline = std::memchr(text_.data() + begin, '\n', text_.size() - begin);
        if (newline != nullptr) {
            line.end =
                static_cast<std::size_t>(static_cast<const char*>(newline) - text_.data()) + 1;
            line.contentEnd = line.end - 1;
            if (line.contentEnd > begin && text_[line.contentEnd - 1] == '\r') --line.contentEnd;
        } else {
            // A last line without '\n' has end equal to contentEnd, and LineEnd relies on this to
            // skip such a line.
            line.end = line.contentEnd = text_.size();
        }

        std::size_t first = begin;
        while (first < line.contentEnd && IsBlank(text_[first])) ++first;
        const std::string_view content = Slice(first, line.contentEnd);
        // A header needs '[' as its first non-blank byte and some ']' after it; text after the ']'
        // is ignored. A line like "[abc" with no ']' stays kOther and leaves inSection unchanged.
        if (!content.empty() && content.front() == '[') {
            const std::size_t close = content.find(']');
            if (close != std::string_view::npos) {
                line.kind = LineKind::kSection;
                line.nameBegin = first + 1;
                line.nameEnd = first + close;
                TrimBlanks(text_, line.nameBegin, line.nameEnd);
                inSection = true;
            }
        } else if (inSection && !content.empty() && content.front() != ';') {
            const std::size_t equals = content.find('=');
            if (equals != std::string_view::npos) {
                line.kind = LineKind::kKey;
                line.nameBegin = first;
                line.nameEnd = first + equals;
                TrimBlanks(text_, line.nameBegin, line.nameEnd);
                line.valueBegin = first + equals + 1;
                line.valueEnd = line.contentEnd;
                TrimBlanks(text_, line.valueBegin, line.valueEnd);
            }
        }
        // Every line is recorded, kOther lines included, so that each line's end is the next
        // line's begin.
        lines_.push_back(line);
        begin = line.end;
    }
}

std::string_view ReferenceIni::Slice(std::size_t begin, std::size_t end) const {
    return std::string_view(text_).substr(begin, end - begin);
}

// The first line that has a line end supplies it, e.g. "\r\n". A text with no line end at all
// gives "\n".
std::string_view ReferenceIni::LineEnd() const {
    for (const Line& line : lines_) {
        if (line.end != line.contentEnd) return Slice(line.contentEnd, line.end);
    }
    return "\n";
}

std::size_t ReferenceIni::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == LineKind::kSection &&
            EqualsIgnoringCase(Slice(line.nameBegin, line.nameEnd), section)) {
            return i;
        }
    }
    return lines_.size();
}

std::size_t ReferenceIni::FindKey(std::size_t header, std::string_view key) const {
    for (std::size_t i = header + 1; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // The key search stops at the next header, even one with the same name, so keys under a
        // repeated section are never found.
        if (line.kind == LineKind::kSection) break;
        if (line.kind == LineKind::kKey &&
            EqualsIgnoringCase(Slice(line.nameBegin, line.nameEnd), key)) {
            return i;
        }
    }
    return lines_.size();
}

std::optional<std::string> ReferenceIni::Read(std::string_view section,
                                              std::string_view key) const {
    const std::size_t header = FindSection(section);
    if (header == lines_.size()) return std::nullopt;
    const std::size_t found = FindKey(header, key);
    if (found == lines_.size()) return std::nullopt;
    std::string_view value = Slice(lines_[found].valueBegin, lines_[found].valueEnd);
    // One pair of matching quotes is stripped, so a lone "'" of size 1 is kept as it is. The cut
    // to kMaxValueLength happens after the stripping.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, kMaxValueLength));
}

void ReferenceIni::InsertLine(std::size_t at, std::string_view line) {
    const std::string lineEnd(LineEnd());
    std::string inserted;
    const std::size_t start = text_.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    // A line end goes first only when `at` follows a line without '\n'. An empty text, or one
    // holding only the byte order mark, gets no leading line end.
    if (at > start && text_[at - 1] != '\n') inserted += lineEnd;
    inserted += line;
    inserted += lineEnd;
    text_.insert(at, inserted);
}

void ReferenceIni::Write(std::string_view section, std::string_view key, std::string_view value) {
    const std::size_t header = FindSection(section);
    if (header == lines_.size()) {
        std::string headerLine = "[";
        headerLine += section;
        headerLine += ']';
        InsertLine(text_.size(), headerLine);
        InsertLine(text_.size(), std::string(key) + "=" + std::string(value));
    } else if (const std::size_t found = FindKey(header, key); found != lines_.size()) {
        const Line& line = lines_[found];
        // Only the trimmed value span is replaced, so blanks around it and the key part stay as
        // they were, while quotes inside the span are replaced along with the value.
        text_.replace(line.valueBegin, line.valueEnd - line.valueBegin, value);
    } else {
        // The new key goes after the section's last key line, or after its header when it has
        // none, so comments and blank lines that follow stay where they were.
        std::size_t last = header;
        for (std::size_t i = header + 1; i < lines_.size(); ++i) {
            if (lines_[i].kind == LineKind::kSection) break;
            if (lines_[i].kind == LineKind::kKey) last = i;
        }
        InsertLine(lines_[last].end, std::string(key) + "=" + std::string(value));
    }
    Parse();
}

}  // namespace dudedur::fuzz
