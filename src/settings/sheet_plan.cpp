/*
 * Moves a sheet's parts between flat values and INI sections, in both directions. Each part's keys
 * are laid out in kPartKeys order, so the values PartValuesToWrite emits line up with those
 * PartsFromValues reads back. On the way out, an instruction is quoted wherever reading would
 * strip it, and on the way in it has to pass the UTF-8 check.
 */
#include "settings/sheet_plan.h"

#include "settings/ini_integer.h"
#include "settings/option_keys.h"

namespace dudedur::settings {

std::vector<PartOptions> PartsFromValues(std::span<const std::optional<std::string>> values) {
    std::vector<PartOptions> parts;
    for (std::size_t part = 0; part < kPartSections.size(); ++part) {
        // Each part takes kPartKeyCount consecutive values. With, say, 30 part options,
        // kPartKeyCount is 32 and the second part reads values 32 to 63.
        const std::span<const std::optional<std::string>> section =
            values.subspan(part * kPartKeyCount, kPartKeyCount);
        bool present = false;
        // This is sized to all of kOptions, so OptionsFromValues sees every option outside the
        // part as absent and leaves it at its default.
        std::vector<std::optional<std::string>> optionValues(kOptions.size());
        for (std::size_t i = 0; i < kPartOptionCount; ++i) {
            optionValues[kPartOptionIndices[i]] = section[i];
            present = present || section[i].has_value();
        }
        const std::optional<std::string>& problems = section[kPartOptionCount];
        const std::optional<std::string>& instruction = section[kPartOptionCount + 1];
        if (!present && !problems && !instruction) continue;

        PartOptions loaded;
        loaded.options = OptionsFromValues(optionValues);
        const std::optional<int32_t> count = problems ? ParseInteger(*problems) : std::nullopt;
        // A count of 0 or above kMaxRowsPerSet is dropped rather than clamped, so problems keeps
        // its initial value.
        if (count && *count >= 1 && *count <= kMaxRowsPerSet) loaded.problems = *count;
        if (instruction && IsUtf8(*instruction)) loaded.instruction = *instruction;
        parts.push_back(std::move(loaded));
    }
    return parts;
}

std::vector<IniSectionValues> PartValuesToWrite(std::span<const PartOptions> parts) {
    std::vector<IniSectionValues> sections;
    for (std::size_t place = 0; place < kPartSections.size(); ++place) {
        // Every place gets an entry, so a place past parts.size() yields a section with no values.
        IniSectionValues section{.section = kPartSections[place], .values = {}, .whole = true};
        if (place < parts.size()) {
            const PartOptions& part = parts[place];
            const FormOptions options = AsWritten(part.options);
            for (const std::size_t index : kPartOptionIndices) {
                section.values.push_back(
                    {kOptions[index].key, StoredValue(kOptions[index], options)});
            }
            // Problems are always written, but the instruction only when it is set, so a nullopt
            // instruction comes back as nullopt.
            section.values.push_back({kPartProblemsKey, std::to_string(part.problems)});
            if (part.instruction) {
                section.values.push_back(
                    {kPartInstructionKey, StoredInstruction(*part.instruction)});
            }
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

FormOptions WithPartOptions(const FormOptions& part, FormOptions sheet) {
    for (const std::size_t index : kPartOptionIndices) {
        const Option& option = kOptions[index];
        // The chain expects one member pointer set per option, and it treats an option with none
        // of tick, position and number as a numbers option.
        if (option.tick != nullptr) {
            sheet.*option.tick = part.*option.tick;
        } else if (option.position != nullptr) {
            sheet.*option.position = part.*option.position;
        } else if (option.number != nullptr) {
            sheet.*option.number = part.*option.number;
        } else {
            sheet.*option.numbers = part.*option.numbers;
        }
    }
    return sheet;
}

std::string StoredInstruction(std::string_view text) {
    std::string value(text);
    for (char& c : value) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    // Reading takes blanks off the ends and one pair of matching quotes, so such text is wrapped:
    // `'x'` is written as `"'x'"` and reads back as `'x'`.
    const bool blankAtAnEnd =
        !value.empty() && (IsIniBlank(value.front()) || IsIniBlank(value.back()));
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return blankAtAnEnd || quoted ? "\"" + value + "\"" : value;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence's length, the bits its first byte carries and the least code it may hold.
        std::size_t length = 0;
        uint32_t code = 0;
        uint32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Take C3 A9: the lead gives 3 and the next byte 0x29, so code is 3 << 6 | 0x29 = 0xE9,
        // which is at least 0x80 and accepted. C0 80 gives 0 and is refused as overlong.
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07u;
            least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text is refused before any byte past the end is
        // read.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace dudedur::settings
