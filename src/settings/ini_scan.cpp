/*
 * Feeds the source's chunks through one IniLineScanner, which carries a line that spans chunks,
 * and hands every line not of kind kOther to the callback; a line still open when the text ends
 * comes out through Finish.
 */
#include "settings/ini_scan.h"

#include <algorithm>
#include <string_view>

namespace dudedur::settings {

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
        // The fingerprint and lastByte are taken before the byte-order mark is cut, so both cover
        // it.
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
    if (scanner.Finish() && scanner.line().kind != IniLine::Kind::kOther) line(scanner.line());
    return scanned;
}

std::string ValueOf(const IniLine& line) {
    const std::string_view head = line.valueHead;
    // Quotes come off only when the first and last bytes match: a value of length 5 written "abc"
    // in double quotes gives inner 3 and abc, while a value opening with a double quote and ending
    // in a single one stays as it is.
    if (line.valueLength >= 2 && (head.front() == '"' || head.front() == '\'') &&
        line.valueLast == head.front()) {
        const uint64_t inner = line.valueLength - 2;
        return std::string(head.substr(1, std::min<uint64_t>(inner, kMaxIniValueLength)));
    }
    return std::string(head.substr(0, kMaxIniValueLength));
}

}  // namespace dudedur::settings
