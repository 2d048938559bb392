/*
 * Classifies INI lines from a byte stream with a small per-line state machine. Next consumes bytes
 * up to a '\n' and leaves the finished line in line_, Finish ends a last line that has no '\n',
 * and the next Next resets line_ through BeginLine before going on. Step picks the line's kind
 * from its first non-blank byte, AddNameByte and AddValueByte keep a trimmed, bounded name and
 * value head, and EndLine settles the kind and the line end. inSection_ lasts across lines, so key
 * lines count only after a header.
 */
#include "settings/ini_line_scanner.h"

#include <cstring>

#include "settings/ini_names.h"

namespace dudedur::settings {

IniLineScanner::IniLineScanner(std::size_t nameLimit, std::size_t valueLimit, uint64_t start)
    : nameLimit_(nameLimit), valueLimit_(valueLimit), offset_(start) {
    // The name and value head never grow past these limits, so they can reach them without
    // reallocating.
    line_.name.reserve(nameLimit_);
    line_.valueHead.reserve(valueLimit_);
}

void IniLineScanner::BeginLine() {
    line_.kind = IniLine::Kind::kOther;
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
    // Resetting here rather than in EndLine keeps the finished line readable through line() until
    // the caller asks for the next one.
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
                // EndLine needs the byte just before the '\n' to tell a CRLF end.
                lastByte_ = bytes[skipped - 1];
                lineBytes_ += skipped;
                offset_ += skipped;
                bytes.remove_prefix(skipped);
            }
            // The chunk ran out inside the line; the state stays kRest, so the next chunk goes on
            // skipping.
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
    // There is nothing to finish after a line that ended in '\n' with no bytes since, or for an
    // empty text.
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
                // The byte is fed again so that it goes through the kKeyName case; a '=' here
                // gives a key line with an empty key.
                Step(c);
            } else {
                // Before the first header, and on a ';' line, nothing on the line can matter.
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
                // The name's blank tracking is reset so that blanks right after '=' are dropped as
                // leading blanks of the value.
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
        // Every blank is counted, because valueLength must include inner blanks; pending_ keeps
        // only what can still fit in the head. Trailing blanks never reach valueLength, since only
        // a non-blank byte flushes them.
        if (line_.valueHead.size() + pending_.size() < valueLimit_) pending_ += c;
        ++pendingCount_;
        return;
    }
    if (!started_) {
        started_ = true;
        // offset_ is still this byte's own offset, because Next advances it only after Step.
        line_.valueBegin = offset_;
    }
    line_.valueHead += pending_;
    // The head stops at valueLimit_ bytes while valueLength and valueEnd keep counting: with a
    // limit of 3, "abcde" keeps the head "abc" and a length of 5.
    if (line_.valueHead.size() < valueLimit_) line_.valueHead += c;
    line_.valueLength += pendingCount_ + 1;
    line_.valueLast = c;
    line_.valueEnd = offset_ + 1;
    pending_.clear();
    pendingCount_ = 0;
}

void IniLineScanner::EndLine(bool hasLineEnd) {
    line_.hasLineEnd = hasLineEnd;
    // Next never passes the '\n' to Step, so lastByte_ is the byte before it.
    line_.crlf = hasLineEnd && lineBytes_ > 0 && lastByte_ == '\r';
    line_.end = offset_;
    // A '[' line without ']' and a line without '=' are neither header nor key line.
    if (state_ == State::kSectionName || state_ == State::kKeyName) {
        line_.kind = IniLine::Kind::kOther;
    }
    if (line_.kind == IniLine::Kind::kKey && !started_) {
        // For example, in "k=\r\n" offset_ is 4 after the '\n', so contentEnd is 4 - 1 - 1 = 2,
        // the offset of the '\r'.
        const uint64_t contentEnd = hasLineEnd ? offset_ - 1 - (line_.crlf ? 1 : 0) : offset_;
        line_.valueBegin = line_.valueEnd = contentEnd;
    }
    ended_ = true;
}

}  // namespace dudedur::settings
