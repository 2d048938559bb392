/*
 * Hands out an INI source's text in 64 KiB chunks from one reused buffer, and folds bytes into an
 * FNV-1a hash with a running length.
 */
#include "settings/ini_chunks.h"

namespace dudedur::settings {

IniChunks::IniChunks(IniSource& source)
    : source_(source), buffer_(std::make_unique<char[]>(kChunkSize)) {}

Result<std::string_view> IniChunks::Next() {
    std::size_t filled = 0;
    // Only the first call loops, until three bytes arrive or the source ends; every later call
    // makes a single read.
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

}  // namespace dudedur::settings
