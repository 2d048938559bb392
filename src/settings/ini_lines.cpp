#include "settings/ini_lines.h"

#include <algorithm>
#include <cstring>

namespace dudedur::settings {
namespace {

// Splits the text into lines as its bytes stream past and tells what each line is, with a state
// machine fed byte by byte. A CR before the line end is a blank, so it needs no rule of its own.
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

IniLineScanner::IniLineScanner(std::size_t nameLimit, std::size_t valueLimit, uint64_t start)
    : nameLimit_(nameLimit), valueLimit_(valueLimit), offset_(start) {
    line_.begin = start;
    line_.name.reserve(nameLimit_);
    line_.valueHead.reserve(valueLimit_);
}

void IniLineScanner::BeginLine() {
    line_.kind = IniLine::Kind::kOther;
    ++line_.number;
    line_.begin = offset_;
    line_.hasLineEnd = line_.crlf = false;
    line_.name.clear();
    line_.nameFits = true;
    line_.valueBegin = line_.valueEnd = line_.valueLength = 0;
    line_.valueHead.clear();
    line_.valueLast = 0;
    state_ = State::kLineStart;
    lineBytes_ = 0;
    lastByte_ = 0;
    started_ = false;
    pending_.clear();
    pendingCount_ = 0;
    ended_ = false;
}

bool IniLineScanner::Next(std::string_view& bytes) {
    if (ended_) BeginLine();
    while (!bytes.empty()) {
        if (state_ == State::kRest) {
            // Nothing more is needed from this line: skip to its end at memchr's speed.
            const void* found = std::memchr(bytes.data(), '\n', bytes.size());
            const std::size_t skipped =
                found == nullptr
                    ? bytes.size()
                    : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
            if (skipped > 0) {
                lastByte_ = bytes[skipped - 1];
                lineBytes_ += skipped;
                offset_ += skipped;
                bytes.remove_prefix(skipped);
            }
            if (bytes.empty()) return false;
        }
        const char c = bytes.front();
        bytes.remove_prefix(1);
        if (c == '\n') {
            ++offset_;
            EndLine(true);
            return true;
        }
        Step(c);
        lastByte_ = c;
        ++lineBytes_;
        ++offset_;
    }
    return false;
}

bool IniLineScanner::Finish() {
    if (ended_ || lineBytes_ == 0) return false;
    EndLine(false);
    return true;
}

void IniLineScanner::Step(char c) {
    switch (state_) {
        case State::kLineStart:
            if (IsIniBlank(c)) return;
            if (c == '[') {
                state_ = State::kSectionName;
            } else if (inSection_ && c != ';') {
                state_ = State::kKeyName;
                Step(c);
            } else {
                state_ = State::kRest;
            }
            return;
        case State::kSectionName:
            if (c == ']') {
                line_.kind = IniLine::Kind::kSection;
                inSection_ = true;
                state_ = State::kRest;
            } else {
                AddNameByte(c);
            }
            return;
        case State::kKeyName:
            if (c == '=') {
                line_.kind = IniLine::Kind::kKey;
                started_ = false;
                pending_.clear();
                pendingCount_ = 0;
                state_ = State::kValue;
            } else {
                AddNameByte(c);
            }
            return;
        case State::kValue:
            AddValueByte(c);
            return;
        case State::kRest:
            return;
    }
}

void IniLineScanner::AddNameByte(char c) {
    if (IsIniBlank(c)) {
        // Blanks count only when a non-blank byte follows them.
        if (started_ && line_.nameFits && line_.name.size() + pending_.size() < nameLimit_) {
            pending_ += c;
        } else if (started_) {
            ++pendingCount_;  // more blanks than could ever fit
        }
        return;
    }
    started_ = true;
    if (pendingCount_ > 0 || line_.name.size() + pending_.size() + 1 > nameLimit_) {
        line_.nameFits = false;
    }
    if (line_.nameFits) {
        line_.name += pending_;
        line_.name += c;
    }
    pending_.clear();
    pendingCount_ = 0;
}

void IniLineScanner::AddValueByte(char c) {
    if (IsIniBlank(c)) {
        if (!started_) return;
        if (line_.valueHead.size() + pending_.size() < valueLimit_) pending_ += c;
        ++pendingCount_;
        return;
    }
    if (!started_) {
        started_ = true;
        line_.valueBegin = offset_;
    }
    line_.valueHead += pending_;
    if (line_.valueHead.size() < valueLimit_) line_.valueHead += c;
    line_.valueLength += pendingCount_ + 1;
    line_.valueLast = c;
    line_.valueEnd = offset_ + 1;
    pending_.clear();
    pendingCount_ = 0;
}

void IniLineScanner::EndLine(bool hasLineEnd) {
    line_.hasLineEnd = hasLineEnd;
    line_.crlf = hasLineEnd && lineBytes_ > 0 && lastByte_ == '\r';
    line_.end = offset_;
    // A '[' line without ']' and a line without '=' are neither header nor key line.
    if (state_ == State::kSectionName || state_ == State::kKeyName) {
        line_.kind = IniLine::Kind::kOther;
    }
    if (line_.kind == IniLine::Kind::kKey && !started_) {
        const uint64_t contentEnd = hasLineEnd ? offset_ - 1 - (line_.crlf ? 1 : 0) : offset_;
        line_.valueBegin = line_.valueEnd = contentEnd;
    }
    ended_ = true;
}

}  // namespace

IniChunks::IniChunks(IniSource& source)
    : source_(source), buffer_(std::make_unique<char[]>(kChunkSize)) {}

Result<std::string_view> IniChunks::Next() {
    std::size_t filled = 0;
    do {
        Result<std::size_t> count = source_.Read(buffer_.get() + filled, kChunkSize - filled);
        if (!count.ok()) return count.status();
        if (count.value() == 0) break;
        filled += count.value();
    } while (first_ && filled < kUtf8Bom.size());
    first_ = false;
    return std::string_view(buffer_.get(), filled);
}

void TextFingerprint::Add(std::string_view bytes) {
    length_ += bytes.size();
    uint64_t hash = hash_;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }
    hash_ = hash;
}

Result<ScannedText> ScanIniLines(IniSource& source, std::size_t nameLimit,
                                 const std::function<bool(const IniLine&)>& line) {
    ScannedText scanned;
    IniChunks chunks(source);
    Result<std::string_view> chunk = chunks.Next();
    if (!chunk.ok()) return chunk.status();
    std::string_view bytes = chunk.value();
    if (bytes.starts_with(kUtf8Bom)) scanned.start = kUtf8Bom.size();
    // Room for an opening quote on top of the longest value that is read.
    IniLineScanner scanner(nameLimit, kMaxIniValueLength + 1, scanned.start);
    for (bool first = true; !bytes.empty(); first = false) {
        scanned.fingerprint.Add(bytes);
        scanned.lastByte = bytes.back();
        if (first) bytes.remove_prefix(scanned.start);
        while (scanner.Next(bytes)) {
            const IniLine& next = scanner.line();
            if (scanned.firstLineEnd == nullptr) scanned.firstLineEnd = next.crlf ? "\r\n" : "\n";
            if (next.kind != IniLine::Kind::kOther && !line(next)) return scanned;
        }
        chunk = chunks.Next();
        if (!chunk.ok()) return chunk.status();
        bytes = chunk.value();
    }
    // The last line, when it has no line end: whether to stop after it no longer matters.
    if (scanner.Finish() && scanner.line().kind != IniLine::Kind::kOther) {
        static_cast<void>(line(scanner.line()));
    }
    return scanned;
}

std::string ValueOf(const IniLine& line) {
    const std::string_view head = line.valueHead;
    if (line.valueLength >= 2 && (head.front() == '"' || head.front() == '\'') &&
        line.valueLast == head.front()) {
        const uint64_t inner = line.valueLength - 2;
        return std::string(head.substr(1, std::min<uint64_t>(inner, kMaxIniValueLength)));
    }
    return std::string(head.substr(0, kMaxIniValueLength));
}

}  // namespace dudedur::settings
