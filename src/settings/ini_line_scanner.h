// Splits an INI text into lines as its bytes stream past, and tells what each line is, keeping
// only a bounded part of any line: a name longer than the names asked about cannot match one, and
// a value is read as at most a fixed number of bytes. Memory therefore does not grow with the
// length of a line or the number of lines.
//
// Line rules (see ini_file.h): lines end in '\n'; a line whose first non-blank character is '['
// and which holds a ']' is a section header named by what stands between them, blanks trimmed;
// after the first header, a line that holds '=' and does not begin with ';' (nor with a '[' that
// has no ']') is a key line, its key and value being the text before and after the first '=',
// blanks trimmed. A CR before the line end is a blank, so it needs no rule of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dudedur::settings {

struct IniLine {
    enum class Kind : uint8_t { kOther, kSection, kKey };

    Kind kind = Kind::kOther;
    uint64_t end = 0;         // offset just past the line, past its '\n' when it has one
    bool hasLineEnd = false;  // ends with '\n'
    bool crlf = false;        // ends with "\r\n"
    // The section name or key without the blanks around it; when longer than the scanner's name
    // limit, nameFits is false and name holds only a part.
    std::string name;
    bool nameFits = true;
    // Key line: the value without the blanks around it, as offsets of its first byte and just past
    // its last (both at the end of the line's content when the value is empty), its length, its
    // first bytes up to the scanner's value limit, and its last byte.
    uint64_t valueBegin = 0;
    uint64_t valueEnd = 0;
    uint64_t valueLength = 0;
    std::string valueHead;
    char valueLast = 0;
};

class IniLineScanner {
  public:
    // `start` is the offset of the first byte that will be fed (past a byte-order mark).
    IniLineScanner(std::size_t nameLimit, std::size_t valueLimit, uint64_t start);

    // Consumes bytes from the front of `bytes` up to and including the end of the next line and
    // returns true with that line in line(); returns false when `bytes` ran out first.
    bool Next(std::string_view& bytes);
    // At the end of the text: returns true with the last line in line() when it had no line end.
    bool Finish();

    const IniLine& line() const { return line_; }
    // The offset of the next byte to be fed.
    uint64_t offset() const { return offset_; }

  private:
    enum class State : uint8_t { kLineStart, kSectionName, kKeyName, kValue, kRest };

    void Step(char c);
    void AddNameByte(char c);
    void AddValueByte(char c);
    void EndLine(bool hasLineEnd);
    void BeginLine();

    std::size_t nameLimit_;
    std::size_t valueLimit_;
    uint64_t offset_;
    bool inSection_ = false;  // a section header has been seen
    IniLine line_;
    State state_ = State::kLineStart;
    uint64_t lineBytes_ = 0;  // bytes of the current line so far
    char lastByte_ = 0;       // the last byte of the current line so far
    bool started_ = false;    // the name or value has its first non-blank byte
    std::string pending_;     // blanks seen after the last non-blank byte, kept while they may fit
    uint64_t pendingCount_ = 0;
    bool ended_ = false;  // the previous line is complete and line() is about to be reset
};

}  // namespace dudedur::settings
