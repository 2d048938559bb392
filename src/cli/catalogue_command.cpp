/*
 * Prints the catalogue's groups in two forms. One is a table aligned for reading, with each
 * group's operation shape, its size and a total. The other is tab-separated lines of raw codes,
 * each group optionally followed by every problem in it.
 */
#include "cli/catalogue_command.h"

#include <iomanip>
#include <span>
#include <string>

namespace dudedur::cli {
namespace {

// The shape of a group's problems, as "a + b - c" or "b : c".
std::string GroupShape(OperType pair) {
    static const char* const kSigns[] = {"", "+", "-", "•", ":"};
    // Codes outside 0 to 4 print "?" instead of reading past the table.
    auto sign = [](int32_t op) { return op >= 0 && op <= 4 ? kSigns[op] : "?"; };
    // A group with no first operation has two operands, so its shape starts at b.
    if (pair.op1 == kOpNone) return std::string("b ") + sign(pair.op2) + " c";
    return std::string("a ") + sign(pair.op1) + " b " + sign(pair.op2) + " c";
}

// Pads UTF-8 text with spaces to `width` characters.
std::string PadRight(std::string text, size_t width) {
    size_t characters = 0;
    // Counts characters, not bytes: every byte except a UTF-8 continuation byte (10xxxxxx) starts
    // one, so "•" counts once although it takes three bytes.
    for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

}  // namespace

void PrintCatalogue(const Dudedur& catalogue, std::ostream& out) {
    out << "Grupa  Działania      Zadań\n";
    for (int32_t g = 0; g < catalogue.GroupCount(); ++g) {
        // Groups are numbered from 1. The widths 2 + 10 + 10 after the 5-wide number end each row
        // at column 27, under the end of "Zadań", and "Razem" plus 22 ends the total there too.
        out << std::setw(5) << g + 1 << "  " << PadRight(GroupShape(catalogue.GroupPair(g)), 10)
            << std::setw(10) << catalogue.GroupSize(g) << '\n';
    }
    out << "Razem" << std::setw(22) << catalogue.ProblemCount() << '\n';
}

void PrintCatalogueTsv(const Dudedur& catalogue, bool list, std::ostream& out) {
    for (int32_t g = 0; g < catalogue.GroupCount(); ++g) {
        const OperType pair = catalogue.GroupPair(g);
        // Raw operation codes rather than signs, so a reading program need not parse the shape.
        out << "group\t" << pair.op1 << '\t' << pair.op2 << '\t' << catalogue.GroupSize(g) << '\n';
        if (!list) continue;
        // Problems may arrive in several spans, and each is printed one problem per line with its
        // fields in a fixed order.
        catalogue.VisitProblems(g, [&out](std::span<const DudedurZadanie> run) {
            for (const DudedurZadanie& p : run) {
                out << p.a << '\t' << p.b << '\t' << p.c << '\t' << p.op1 << '\t' << p.op2 << '\t'
                    << p.bracketMode << '\t' << p.result << '\n';
            }
        });
    }
    out << "total\t" << catalogue.ProblemCount() << '\n';
}

}  // namespace dudedur::cli
