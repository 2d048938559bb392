// Reading an INI source in large chunks, and telling whether two reads gave the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/status.h"
#include "settings/ini_stream.h"

namespace dudedur::settings {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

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

// The length of a text and a hash of its bytes, whatever the chunks it came in.
class TextFingerprint {
  public:
    void Add(std::string_view bytes);
    uint64_t length() const { return length_; }
    bool operator==(const TextFingerprint&) const = default;

  private:
    uint64_t length_ = 0;
    uint64_t hash_ = 0xcbf29ce484222325u;  // FNV-1a
};

}  // namespace dudedur::settings
