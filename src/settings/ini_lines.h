// One pass over a streamed INI text, line by line: what both reading and writing start from. Each
// line keeps only a bounded part of itself: a name longer than the names asked about cannot match
// one, and a value is kept as at most its first bytes, so memory does not grow with the length of
// a line or the number of lines. The line rules are those of ini_stream.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/status.h"
#include "settings/ini_stream.h"

namespace dudedur::settings {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Reads a source in large chunks.
class IniChunks {
  public:
    explicit IniChunks(IniSource& source);

    // The next chunk of the text, empty at its end. The first chunk holds at least as many bytes
    // as a byte-order mark unless the whole text is shorter, so that it can be told whole.
    Result<std::string_view> Next();

  private:
    static constexpr std::size_t kChunkSize = std::size_t{1} << 16;

    IniSource& source_;
    std::unique_ptr<char[]> buffer_;
    bool first_ = true;
};

// The length of a text and a hash of its bytes, whatever the chunks it came in: tells whether two
// reads of a text gave the same bytes.
class TextFingerprint {
  public:
    void Add(std::string_view bytes);
    uint64_t length() const { return length_; }
    bool operator==(const TextFingerprint&) const = default;

  private:
    uint64_t length_ = 0;
    uint64_t hash_ = 0xcbf29ce484222325u;  // FNV-1a
};

// A section header or key line. Offsets count from the start of the text.
struct IniLine {
    enum class Kind : uint8_t { kOther, kSection, kKey };

    Kind kind = Kind::kOther;
    uint64_t number = 1;      // the line's number in the text, from 1
    uint64_t begin = 0;       // the line's first byte
    uint64_t end = 0;         // just past the line, past its '\n' when it has one
    bool hasLineEnd = false;  // ends with '\n'
    bool crlf = false;        // ends with "\r\n"
    // The section name or key without the blanks around it; when longer than the pass's name
    // limit, nameFits is false and name holds only a part.
    std::string name;
    bool nameFits = true;
    // Key line: the value without the blanks around it, as offsets of its first byte and just past
    // its last (both at the end of the line's content when the value is empty), its length, its
    // first bytes up to one more than kMaxIniValueLength, and its last byte.
    uint64_t valueBegin = 0;
    uint64_t valueEnd = 0;
    uint64_t valueLength = 0;
    std::string valueHead;
    char valueLast = 0;
};

struct ScannedText {
    uint64_t start = 0;  // the length of a byte-order mark at the start, or 0
    char lastByte = 0;   // the text's last byte, 0 for an empty text
    // The line end of the first line that has one ("\n" or "\r\n"), or nullptr when none has.
    const char* firstLineEnd = nullptr;
    TextFingerprint fingerprint;
};

// Hands each section header and key line of `source` to `line`, which returns false to stop there.
// Names longer than `nameLimit` are not kept whole. The fingerprint covers the whole text only when
// no line stopped the pass, and firstLineEnd only the lines before a stop.
Result<ScannedText> ScanIniLines(IniSource& source, std::size_t nameLimit,
                                 const std::function<bool(const IniLine&)>& line);

// The value of a key line as reading gives it: without one pair of matching quotes around it, cut
// to kMaxIniValueLength bytes.
std::string ValueOf(const IniLine& line);

}  // namespace dudedur::settings
