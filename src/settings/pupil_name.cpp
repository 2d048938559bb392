/*
 * Turns one line of a class list into a pupil's name. The UTF-8 line is split into code points
 * with GLib and its blanks are trimmed. The line is refused for control or unreadable characters,
 * then invisible characters are trimmed from its ends, and the rest is NFC composed before its
 * marks and length are measured. The checks run in that order, so a line of blanks gives an empty
 * name rather than a refusal, and the mark and length limits apply to the composed name that is
 * returned.
 */
#include "settings/pupil_name.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <memory>

#include "common/sheet_limits.h"
#include "settings/message_quote.h"

namespace dudedur::settings {
namespace {

// U+FFFD, the Unicode replacement character.
constexpr char32_t kUnreadable = 0xFFFD;

std::u32string CodePoints(std::string_view utf8) {
    std::u32string codePoints;
    // One code point per step, advancing by the length that the lead byte gives.
    for (const gchar* next = utf8.data(); next < utf8.data() + utf8.size();
         next = g_utf8_next_char(next)) {
        codePoints += g_utf8_get_char(next);
    }
    return codePoints;
}

std::string Utf8Of(std::u32string_view codePoints) {
    std::string utf8;
    for (const char32_t c : codePoints) {
        // Six bytes is the most g_unichar_to_utf8 writes for one character; only the count it
        // returns is appended.
        std::array<gchar, 6> bytes{};
        utf8.append(bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(c, bytes.data())));
    }
    return utf8;
}

std::string Composed(std::string_view utf8) {
    const std::unique_ptr<gchar, decltype(&g_free)> composed(
        g_utf8_normalize(utf8.data(), static_cast<gssize>(utf8.size()), G_NORMALIZE_NFC), g_free);
    // When normalization gives null, the text is kept as it came.
    return composed ? std::string(composed.get()) : std::string(utf8);
}

// A tab is left out because it counts as a blank; IsInvisible still treats it as a control.
bool IsControl(char32_t c) { return g_unichar_type(c) == G_UNICODE_CONTROL && c != '\t'; }

bool IsBlank(char32_t c) { return c == ' ' || c == '\t'; }

bool IsMark(char32_t c) {
    const GUnicodeType type = g_unichar_type(c);
    return type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_SPACING_MARK ||
           type == G_UNICODE_ENCLOSING_MARK;
}

// Spaces, format characters such as zero-width spaces and direction marks, and the letters that
// fonts draw as nothing (the Hangul fillers, the blank Braille pattern).
bool IsInvisible(char32_t c) {
    switch (g_unichar_type(c)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_SPACE_SEPARATOR:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
            return true;
        default:
            return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
    }
}

// Drawn on its own: neither invisible nor a mark set on another character.
bool IsVisibleCharacter(char32_t c) { return !IsInvisible(c) && !IsMark(c); }

template <typename Predicate>
std::u32string_view Trimmed(std::u32string_view text, Predicate drop) {
    while (!text.empty() && drop(text.front())) text.remove_prefix(1);
    while (!text.empty() && drop(text.back())) text.remove_suffix(1);
    return text;
}

// The most marks any letter of `name` carries.
int32_t MostMarksOnALetter(std::u32string_view name) {
    int32_t most = 0;
    int32_t marks = 0;
    for (const char32_t c : name) {
        // Counts each run of consecutive marks, and any other character resets the count: a letter
        // with three marks, then one with a single mark, gives 3.
        marks = IsMark(c) ? marks + 1 : 0;
        most = std::max(most, marks);
    }
    return most;
}

Status Refusal(int32_t lineNumber, const std::string& what) {
    return Status::Refusal("Wiersz " + std::to_string(lineNumber) + " listy uczniów " + what);
}

}  // namespace

int32_t ReadersLength(std::string_view name) {
    const std::u32string codePoints = CodePoints(name);
    int32_t length = 0;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        // The first code point always counts, so a name made only of marks has length 1, not 0; e
        // followed by U+0301 counts as 1.
        if (i == 0 || !IsMark(codePoints[i])) ++length;
    }
    return length;
}

Result<std::string> PupilNameOnLine(std::string_view line, int32_t lineNumber) {
    const std::u32string codePoints = CodePoints(line);
    const std::u32string_view text = Trimmed(codePoints, IsBlank);
    // Quotes the blank-trimmed line as typed, before composition, and adds the repair to try.
    const auto unfit = [&](const std::string& what, const std::string& mend) {
        return Refusal(lineNumber, what + ": " + QuotedInput(Utf8Of(text)) + ". " + mend +
                                       " albo zapisz listę jako zwykły tekst, jedno imię i "
                                       "nazwisko w wierszu.");
    };
    // Controls are sought anywhere in the line, not just at its ends, and before the other checks,
    // so a line of control characters is refused as such and not as invisible.
    if (const auto control = std::find_if(text.begin(), text.end(), IsControl);
        control != text.end()) {
        return unfit("ma znak sterujący " + ControlPicture(*control), "Usuń go");
    }
    if (text.find(kUnreadable) != std::u32string_view::npos) {
        return unfit("ma znak, którego nie można odczytać", "Popraw go");
    }
    // A line of nothing but blanks is no name rather than a refusal.
    if (text.empty()) return std::string();
    if (std::none_of(text.begin(), text.end(), IsVisibleCharacter)) {
        return Refusal(lineNumber,
                       "ma tylko odstępy lub niewidoczne znaki: usuń ten wiersz albo wpisz w nim "
                       "imię i nazwisko.");
    }
    // Only the ends are trimmed of invisible characters; ones inside the name stay and count
    // toward its length.
    const std::string name = Composed(Utf8Of(Trimmed(text, IsInvisible)));
    // Measured after composition, where a mark that composes with its letter is no longer a mark:
    // e with U+0301 becomes é with none.
    if (MostMarksOnALetter(CodePoints(name)) > kMostMarksOnALetter) {
        return Refusal(lineNumber, "ma literę z więcej niż " + std::to_string(kMostMarksOnALetter) +
                                       " znakami diakrytycznymi: " + QuotedInput(name) + ".");
    }
    if (ReadersLength(name) > kLongestPupilName) {
        return Refusal(lineNumber, "ma więcej niż " + std::to_string(kLongestPupilName) +
                                       " znaków: " + QuotedInput(name) + ".");
    }
    return name;
}

}  // namespace dudedur::settings
