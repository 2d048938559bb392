/*
 * Reads, writes and keeps class lists. ParseClassList turns text into names: it drops a byte-order
 * mark, converts from Windows-1250 when the text is not UTF-8, then takes each line's name through
 * PupilNameOnLine. ReadClassList reads a file in 4 KiB pieces under a size cap before parsing it.
 * LoadClassListText and SaveClassListText move the window's kept text unparsed, and the save
 * replaces the file whole.
 */
#include "settings/class_list.h"

#include <array>
#include <optional>

#include "common/sheet_limits.h"
#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "settings/pupil_name.h"
#include "settings/sheet_plan.h"
#include "settings/text_lines.h"
#include "settings/windows_1250.h"

namespace dudedur::settings {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Sixty names of sixty four-byte letters with four three-byte marks each (57,600 bytes), with
// room for blanks and blank lines.
constexpr std::size_t kLargestListBytes = 64 * 1024;

}  // namespace

Result<std::vector<std::string>> ParseClassList(std::string_view text) {
    // The mark is dropped before the UTF-8 check, so a list saved with it still takes the UTF-8
    // path.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string utf8;
    if (!IsUtf8(text)) {
        std::optional<std::string> read = Utf8FromWindows1250(text);
        if (!read) {
            return Status::Refusal(
                "Lista uczniów nie jest zapisana w UTF-8, a w systemie brak konwertera z "
                "Windows-1250: zapisz ją jako tekst w UTF-8.");
        }
        utf8 = std::move(*read);
        // text now views utf8, which therefore has to outlive the loop below.
        text = utf8;
    }
    std::vector<std::string> names;
    const std::vector<std::string_view> lines = TextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line numbers count from 1 and include blank lines, so a message points at the line as
        // the teacher sees it.
        const auto lineNumber = static_cast<int32_t>(i + 1);
        Result<std::string> name = PupilNameOnLine(lines[i], lineNumber);
        if (!name.ok()) return name.status();
        if (name.value().empty()) continue;
        // The check comes before adding, so exactly kMostPupils names are accepted. The refusal
        // names the line of the first name over the limit, blank lines not counting as names.
        if (static_cast<int32_t>(names.size()) == kMostPupils) {
            return Status::Refusal("Lista uczniów ma więcej niż " + std::to_string(kMostPupils) +
                                   " nazwisk (" + std::to_string(kMostPupils + 1) + ". w wierszu " +
                                   std::to_string(lineNumber) +
                                   "): arkusz można zrobić dla najwyżej " +
                                   std::to_string(kMostPupils) + " uczniów naraz.");
        }
        names.push_back(std::move(name).value());
    }
    // An empty text, or one with only blank lines, is refused here.
    if (names.empty()) {
        return Status::Refusal(
            "Lista uczniów jest pusta: wpisz imiona i nazwiska, po jednym w wierszu.");
    }
    return names;
}

Result<std::vector<std::string>> ReadClassList(const std::string& path) {
    Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    // A failure to open becomes a refusal with the same message, so the caller shows it as it
    // shows a bad list.
    if (!file.ok()) return Status::Refusal(file.status().message());
    std::string text;
    std::array<char, 4096> buffer{};
    while (true) {
        const Result<std::size_t> read = file.value().Read(buffer.data(), buffer.size());
        if (!read.ok()) return Status::Refusal(read.status().message());
        if (read.value() == 0) break;
        text.append(buffer.data(), read.value());
        // The cap is checked after each piece, so reading stops at most one buffer past 64 KiB
        // instead of reading a large file whole.
        if (text.size() > kLargestListBytes) {
            return Status::Refusal("Plik " + path +
                                   " jest za duży jak na listę uczniów: lista może mieć najwyżej " +
                                   std::to_string(kMostPupils) + " nazwisk.");
        }
    }
    return ParseClassList(text);
}

std::string ClassListText(const std::vector<std::string>& names) {
    std::string text;
    // An empty list gives the empty text; every name, the last included, ends with "\n".
    for (const std::string& name : names) text += name + "\n";
    return text;
}

std::string ClassListPath(const std::string& settingsFolder) {
    return settingsFolder + std::string(kClassListFileName);
}

std::string LoadClassListText(const std::string& path) {
    Result<platform::RegularFile> file = platform::RegularFile::Open(path);
    if (!file.ok()) return {};
    std::string text;
    std::array<char, 4096> buffer{};
    // Reading stops once more than kLargestListBytes has been read, and the empty text is
    // returned, so the window starts with an empty list.
    while (text.size() <= kLargestListBytes) {
        const Result<std::size_t> read = file.value().Read(buffer.data(), buffer.size());
        if (!read.ok()) return {};
        // Text that is not UTF-8 also gives the empty text. The kept list is otherwise returned as
        // it was written, unparsed.
        if (read.value() == 0) return IsUtf8(text) ? text : std::string();
        text.append(buffer.data(), read.value());
    }
    return {};  // larger than any list the window writes
}

Status SaveClassListText(const std::string& path, std::string_view text) {
    Result<platform::FileReplacement> file =
        platform::FileReplacement::Begin(path, platform::ExistingTarget::kReplace);
    if (!file.ok()) return file.status();
    if (Status written = file.value().Write(text); !written.ok()) return written;
    return file.value().Commit();
}

}  // namespace dudedur::settings
