// The page "Klasa": who the sheet is for, kept in its own section of the settings file; the class
// list, kept in its own file beside it; class sheets written by "Generuj zadania"; a version
// made again from its code; and the count's warning when versions would share exercises.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/preview_page.h"
#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "settings/class_list.h"
#include "window_fixture.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur::app {
namespace {

using testing::AllText;
using testing::NumberedRows;
using testing::SheetCodes;

std::string Str(const QString& text) { return text.toStdString(); }

// Fixture on top of WindowTest, which supplies home, SettingsFile, OutputFiles, MakeWindow and the
// recorded messages, errors, opened files, chosenFile, givenCodes and codeBoxTexts; the helpers
// here prepare the page "Klasa" and read back what was written.
class ClassPageTest : public WindowTest {
  protected:
    // The class list is expected at this fixed path under the test home; the tests check both
    // whether it exists and its exact contents.
    std::string ClassListFile() const { return home / ".config/ruzerod/dudedur/klasa.txt"; }

    // Opens the page "Klasa", which builds its list and buttons.
    static void OpenClassPage(const Controls& ui) {
        ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageKlasa());
    }
    static QPlainTextEdit* List(const QWidget& window) {
        return window.findChild<QPlainTextEdit*>(QStringLiteral("MemoListaUczniow"));
    }
    static QPushButton* Button(const QWidget& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromUtf8(name));
    }

    // A window for a sheet of one set of 10 problems a page, for pupils pasted onto the list.
    std::unique_ptr<TFormZadaniaForm> WindowForPupils(const std::string& names) {
        // Index 0 of the three count boxes and index 2 of "Arkusz dla" set the sheet up for the
        // listed pupils. The page is opened before the list is filled because the list box exists
        // only once the page is built.
        auto window = MakeWindow();
        const Controls ui(*window);
        ui.AdvComboBoxLiczbaZadan()->setCurrentIndex(0);
        ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(0);
        ui.AdvComboBoxLiczbaNaStronie()->setCurrentIndex(0);
        ui.AdvComboBoxArkuszDla()->setCurrentIndex(2);
        OpenClassPage(ui);
        List(*window)->setPlainText(QString::fromStdString(names));
        return window;
    }

    // A window for a sheet of one set a page, for `groups` groups.
    std::unique_ptr<TFormZadaniaForm> WindowForGroups(int groups) {
        // Index 1 of "Arkusz dla" chooses groups, which enables the group spin box (see the first
        // test) before its value is set.
        auto window = MakeWindow();
        const Controls ui(*window);
        ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(0);
        ui.AdvComboBoxLiczbaNaStronie()->setCurrentIndex(0);
        ui.AdvComboBoxArkuszDla()->setCurrentIndex(1);
        ui.AdvSpinEditLiczbaGrup()->setValue(groups);
        return window;
    }

    // The one document written, read back.
    std::vector<testing::PdfPage> WrittenPages() const {
        // Records a failure when anything but exactly one file was written, and then returns no
        // pages, so later size asserts fail instead of reading the wrong file.
        const std::vector<std::string> files = OutputFiles();
        EXPECT_EQ(files.size(), 1u);
        return files.size() == 1 ? testing::ReadPdfPages(files.front())
                                 : std::vector<testing::PdfPage>{};
    }
};

// A fresh window shows the defaults and, once closed, neither adds a "Klasa" section nor makes a
// list file. After a change the section holds both values, and a third window reads them back.
TEST_F(ClassPageTest, ChoiceAndGroupsAreKeptInTheirOwnSection) {
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        EXPECT_EQ(ui.AdvComboBoxArkuszDla()->currentIndex(), 0) << "today's sheet at first";
        EXPECT_EQ(Str(ui.AdvComboBoxArkuszDla()->currentText()), "jednej osoby");
        EXPECT_EQ(ui.AdvSpinEditLiczbaGrup()->value(), 2);
        EXPECT_FALSE(ui.AdvSpinEditLiczbaGrup()->isEnabled()) << "groups not chosen";
        window->close();
    }
    EXPECT_EQ(testing::ReadFile(SettingsFile()).find("Klasa"), std::string::npos)
        << "defaults leave the file as it was";
    EXPECT_FALSE(std::filesystem::exists(ClassListFile())) << "no list was made";
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        ui.AdvComboBoxArkuszDla()->setCurrentIndex(1);
        EXPECT_TRUE(ui.AdvSpinEditLiczbaGrup()->isEnabled());
        ui.AdvSpinEditLiczbaGrup()->setValue(5);
        window->close();
    }
    const std::string ini = testing::ReadFile(SettingsFile());
    const std::size_t section = ini.find("[Klasa]");
    // Searching from the section's position stops a same-named key in another section from passing
    // the check.
    ASSERT_NE(section, std::string::npos) << ini;
    EXPECT_NE(ini.find("AdvComboBoxArkuszDla=1", section), std::string::npos) << ini;
    EXPECT_NE(ini.find("AdvSpinEditLiczbaGrup=5", section), std::string::npos) << ini;
    const auto window = MakeWindow();
    const Controls ui(*window);
    EXPECT_EQ(ui.AdvComboBoxArkuszDla()->currentIndex(), 1);
    EXPECT_EQ(ui.AdvSpinEditLiczbaGrup()->value(), 5);
    EXPECT_TRUE(ui.AdvSpinEditLiczbaGrup()->isEnabled());
}

// A sheet file keeps the choice as the settings file does, and opening it shows it whole.
TEST_F(ClassPageTest, ASheetFileBringsTheChoiceWithIt) {
    // chosenFile is what the fixture's file dialog returns. A [Form] key sits beside the [Klasa]
    // section, as in a settings file.
    chosenFile = home / "klasa.ini";
    std::ofstream(chosenFile) << "[Form]\nCBDodawanie=1\n[Klasa]\nAdvComboBoxArkuszDla=1\n"
                                 "AdvSpinEditLiczbaGrup=4\n";
    const auto window = MakeWindow();
    const Controls ui(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageCzesci());
    QPushButton* open = Button(*window, "ButtonOtworzArkusz");
    ASSERT_NE(open, nullptr);
    open->click();
    // messages.front() is streamed only when the assertion fails, that is, only when messages is
    // not empty.
    ASSERT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(ui.AdvComboBoxArkuszDla()->currentIndex(), 1);
    EXPECT_EQ(ui.AdvSpinEditLiczbaGrup()->value(), 4);
    EXPECT_TRUE(ui.AdvSpinEditLiczbaGrup()->isEnabled());
}

TEST_F(ClassPageTest, ListIsKeptBesideTheSettingsFileAsTyped) {
    // Leading spaces, a blank line and a CRLF are typed on purpose: only the CR is expected to
    // change, and everything else is kept.
    const std::string typed = "  Ala Kot\n\nŁucja Żółć\r\nOla";
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        OpenClassPage(ui);
        ASSERT_NE(List(*window), nullptr);
        List(*window)->setPlainText(QString::fromStdString(typed));
        const auto* count = window->findChild<QLabel*>(QStringLiteral("LabelLiczbaUczniow"));
        ASSERT_NE(count, nullptr);
        // Four lines are typed, but the blank one is not counted, which gives three names.
        EXPECT_EQ(Str(count->text()), "Nazwisk na liście: 3");
        window->close();
    }
    // QPlainTextEdit keeps the line ends as "\n".
    const std::string kept = "  Ala Kot\n\nŁucja Żółć\nOla";
    EXPECT_EQ(testing::ReadFile(ClassListFile()), kept);
    const auto window = MakeWindow();
    // ClassListText is checked before OpenClassPage, so the list must be read when the window is
    // made, not when the page is built.
    EXPECT_EQ(window->ClassListText(), kept) << "loaded before the page is built";
    OpenClassPage(Controls(*window));
    EXPECT_EQ(Str(List(*window)->toPlainText()), kept);
}

TEST_F(ClassPageTest, AListThatCannotBeSavedCostsNothingElse) {
    // A folder where the list's file should be: it cannot be replaced.
    std::filesystem::create_directories(ClassListFile());
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        ui.AdvComboBoxArkuszDla()->setCurrentIndex(2);
        OpenClassPage(ui);
        List(*window)->setPlainText(QStringLiteral("Ala\nOla\n"));
        window->close();
    }
    // Saving the list fails quietly: no error and no message, the folder stays in place, and the
    // other settings are still written on close.
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(std::filesystem::is_directory(ClassListFile()));
    EXPECT_NE(testing::ReadFile(SettingsFile()).find("AdvComboBoxArkuszDla=2"), std::string::npos);
}

TEST_F(ClassPageTest, ListIsReadFromAFileOrTheFileIsRefused) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    OpenClassPage(ui);
    QPushButton* load = Button(*window, "ButtonWczytajListe");
    ASSERT_NE(load, nullptr);

    chosenFile = home / "lista.txt";
    // Leading bytes, spaces around a name, blank lines and CRLF line ends; the expected list keeps
    // only the two names, each ending in \n.
    std::ofstream(chosenFile) << "\xEF\xBB\xBF Ala \r\n\r\nOla\r\n";
    load->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Str(List(*window)->toPlainText()), "Ala\nOla\n");
    EXPECT_EQ(window->ClassListText(), "Ala\nOla\n");

    chosenFile = home / "obraz.png";
    std::ofstream(chosenFile) << std::string("\x89PNG\r\n\x1A\n\0\0", 10);
    load->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().starts_with("Wiersz 2 listy uczniów ma znak sterujący"))
        << messages.front();
    EXPECT_EQ(window->ClassListText(), "Ala\nOla\n") << "a refused file leaves the list";

    // An empty chosenFile stands for a cancelled dialog, which adds no message.
    chosenFile.clear();  // the dialog cancelled
    load->click();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ClassPageTest, PastedNamesMakeOneDocumentOfNamedSheets) {
    std::string names;
    // 25 names that differ only in their number, so headings can be found for the first, middle
    // and last pupil.
    for (int i = 1; i <= 25; ++i) names += "Łucja Żak " + std::to_string(i) + "\n";
    const auto window = WindowForPupils(names);
    Controls(*window).AdvGlowButtonGen()->click();
    ASSERT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::vector<testing::PdfPage> pages = WrittenPages();
    // At least one page per pupil plus the answers; extra answers pages are allowed.
    ASSERT_GE(pages.size(), 26u);  // a page for each pupil, then the answers
    const std::vector<std::string> codes = SheetCodes(pages);
    EXPECT_EQ(codes.size(), 25u);
    // Each pupil's version gets its own code: 25 codes, all different.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 25u);
    const std::string text = AllText(pages);
    for (const int i : {1, 13, 25}) {
        // The heading expected for pupil i: its place on the list, the name as pasted, and the set
        // number.
        const std::string heading =
            std::to_string(i) + ". Łucja Żak " + std::to_string(i) + ", Zestaw: 1";
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    }
    // A class sheet is opened the same way as any other written document.
    EXPECT_EQ(opened, OutputFiles()) << "opened as usual";
}

// The rows of the first page of `sheet` as it prints.
std::vector<std::string> PrintedRows(const Worksheet& sheet, const std::filesystem::path& file) {
    // A default TRolePDF writes to `file`; the rows of the first page are returned, or none when
    // the file has no pages.
    TRolePDF pdf;
    EXPECT_TRUE(WriteWorksheetDocument(pdf, sheet, {.path = file}).ok());
    const std::vector<testing::PdfPage> pages = testing::ReadPdfPages(file);
    return pages.empty() ? std::vector<std::string>{} : NumberedRows(pages.front());
}

TEST_F(ClassPageTest, GroupsMakeOneDocumentWithASheetForEachGroup) {
    const auto window = WindowForGroups(2);
    const Controls ui(*window);
    // The preview shows group A, drawn from the seed the class sheet is then drawn from.
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePagePodglad());
    auto* preview = window->findChild<PreviewPage*>();
    ASSERT_NE(preview, nullptr);
    // The preview draws in the background, so the test waits up to 20 s for it to finish before
    // reading its sheet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->Busy(); }, 20000));
    ASSERT_NE(preview->Sheet(), nullptr);
    EXPECT_EQ(preview->Sheet()->group, "Grupa A");
    const std::string drawnCode = preview->Sheet()->code;
    // Group A's rows as first drawn, printed to a side file so they can be compared with the rows
    // after a redraw.
    const std::vector<std::string> drawnRows = PrintedRows(*preview->Sheet(), home / "drawn.pdf");
    const auto* note = window->findChild<QLabel*>(QStringLiteral("LabelPodpowiedz"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Str(note->text()),
              "Podgląd pokazuje pierwszą wersję; następne pójdą za nią. Kliknij zadanie, aby "
              "wylosować inne (Ctrl+Z cofa).");

    // Exercises drawn anew go into the code, and Ctrl+Z takes them out again.
    ASSERT_TRUE(preview->RedrawRow(0, 4));
    ASSERT_TRUE(preview->RedrawRow(0, 0));
    EXPECT_EQ(preview->Sheet()->group, "Grupa A");
    ASSERT_TRUE(preview->Undo());
    const std::string shownCode = preview->Sheet()->code;
    EXPECT_NE(shownCode, drawnCode);
    const std::vector<std::string> shownRows = PrintedRows(*preview->Sheet(), home / "shown.pdf");
    ASSERT_EQ(shownRows.size(), drawnRows.size());
    for (std::size_t row = 0; row < shownRows.size(); ++row) {
        // Each row must match the first draw except row 4, which must differ.
        EXPECT_EQ(shownRows[row] != drawnRows[row], row == 4) << row;
    }
    std::filesystem::remove(home / "drawn.pdf");
    std::filesystem::remove(home / "shown.pdf");

    ui.AdvGlowButtonGen()->click();
    ASSERT_TRUE(messages.empty()) << messages.front();
    const std::vector<testing::PdfPage> pages = WrittenPages();
    // Two groups: one page each, then one answers page.
    ASSERT_EQ(pages.size(), 3u);
    const std::string text = AllText(pages);
    EXPECT_NE(text.find("Grupa A, Zestaw: 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Grupa B, Zestaw: 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("Grupa C"), std::string::npos);
    // Group A as the preview showed it, and group B after it.
    EXPECT_EQ(NumberedRows(pages[0]), shownRows);
    EXPECT_NE(NumberedRows(pages[1]), shownRows);
    ASSERT_FALSE(SheetCodes(pages).empty());
    EXPECT_EQ(SheetCodes(pages).front(), shownCode);

    // Back to a sheet for one person, the note loses its sentence about the first version.
    ui.AdvComboBoxArkuszDla()->setCurrentIndex(0);
    EXPECT_EQ(Str(note->text()),
              "Kliknij zadanie, aby wylosować inne w jego miejsce (Ctrl+Z cofa).");
}

TEST_F(ClassPageTest, ListsThatCannotMakeASheetAreRefused) {
    std::string sixtyOne;
    // 61 names, one more than the limit the message states.
    for (int i = 1; i <= 61; ++i) sixtyOne += "Uczeń " + std::to_string(i) + "\n";
    const struct {
        const char* what;
        std::string list;
        std::string message;
    } cases[] = {
        {"empty", " \n\n", "Lista uczniów jest pusta"},
        {"61 names", sixtyOne, "Lista uczniów ma więcej niż 60 nazwisk"},
        {"a long name", "Ala\n" + std::string(61, 'x') + "\n",
         "Wiersz 2 listy uczniów ma więcej niż 60 znaków"},
    };
    // Each case runs in a fresh window; exactly one message must start with the case's text, and
    // no document may be written.
    for (const auto& c : cases) {
        messages.clear();
        const auto window = WindowForPupils(c.list);
        Controls(*window).AdvGlowButtonGen()->click();
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(messages.front().starts_with(c.message)) << c.what << ": " << messages.front();
        EXPECT_TRUE(OutputFiles().empty()) << c.what;
    }
}

TEST_F(ClassPageTest, ACodeMakesItsVersionAgainAndABadOneIsRefused) {
    // Three groups give three codes; the document is then renamed so the next write is again the
    // only output file.
    const auto window = WindowForGroups(3);
    const Controls ui(*window);
    ui.AdvGlowButtonGen()->click();
    ASSERT_TRUE(messages.empty()) << messages.front();
    const std::vector<testing::PdfPage> sheet = WrittenPages();
    const std::vector<std::string> codes = SheetCodes(sheet);
    ASSERT_EQ(codes.size(), 3u);
    const std::string first = OutputFiles().front();
    std::filesystem::rename(first, home / "klasa.pdf");  // out of the way of the next one

    OpenClassPage(ui);
    QPushButton* fromCode = Button(*window, "ButtonArkuszZKodu");
    ASSERT_NE(fromCode, nullptr);
    // givenCodes are the texts the code box returns, one for each time it is shown; codeBoxTexts
    // records the text it was shown with each time.
    givenCodes = {codes[1]};
    fromCode->click();
    EXPECT_EQ(codeBoxTexts, std::vector<std::string>{""}) << "an empty box the first time";
    ASSERT_TRUE(messages.empty()) << messages.front();
    const std::vector<testing::PdfPage> again = WrittenPages();
    ASSERT_EQ(again.size(), 2u);  // the version, then its answers
    // The version made from its code has the same rows and code as page 2 of the class sheet.
    EXPECT_EQ(NumberedRows(again[0]), NumberedRows(sheet[1]));
    EXPECT_EQ(SheetCodes(again), std::vector<std::string>{codes[1]});
    EXPECT_NE(AllText(again).find("Grupa B, Zestaw: 1"), std::string::npos);
    // Two documents have been opened: the class sheet and this version.
    ASSERT_EQ(opened.size(), 2u);

    std::filesystem::remove(OutputFiles().front());
    // A refused code comes back in the box after the message, for correction, and the window
    // stays on its page; corrected, it makes its version.
    codeBoxTexts.clear();
    // The code without its last character is refused; the box comes back holding it, and the
    // second given code is accepted.
    const std::string mistyped = codes[2].substr(0, codes[2].size() - 1);
    givenCodes = {mistyped, codes[2]};
    fromCode->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().starts_with("Kod arkusza")) << messages.front();
    EXPECT_EQ(messages.front().find('\n'), std::string::npos) << messages.front();
    EXPECT_EQ(codeBoxTexts, (std::vector<std::string>{"", mistyped}));
    EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePageKlasa());
    ASSERT_EQ(OutputFiles().size(), 1u);
    EXPECT_EQ(SheetCodes(WrittenPages()), std::vector<std::string>{codes[2]});
    std::filesystem::remove(OutputFiles().front());

    // Refused, then the box cancelled: nothing is written.
    codeBoxTexts.clear();
    // After the refused code the given codes run out, so the box shown again is cancelled: one
    // more message, and nothing is written.
    givenCodes = {"1E39"};
    fromCode->click();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(codeBoxTexts, (std::vector<std::string>{"", "1E39"}));
    EXPECT_TRUE(OutputFiles().empty());

    givenCodes.clear();  // the box cancelled
    fromCode->click();
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ClassPageTest, CountWarnsWhenAKindHasTooFewExercisesForEveryVersion) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // Multiplication by 10 alone, without 0 and 1: 2 × 10 and 10 × 2.
    ui.CBDodawanie()->setChecked(false);
    ui.CBMnozenie()->setChecked(true);
    ui.AdvOfficeCheckBoxPominZeroIJeden()->setChecked(true);
    // Tables 0 to 9 are unchecked, which leaves only the two exercises the comment above counts.
    for (int n = 0; n < 10; ++n) ui.AdvOfficeCheckGroupTabliczka(n)->setChecked(false);
    const std::string kWarned =
        "Pasujących zadań: 2 – za mało zadań jednego rodzaju dla każdej wersji";
    // The count is awaited with EventuallyReads, and an empty style sheet means the label carries
    // no warning style.
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), "Pasujących zadań: 2"));
    EXPECT_EQ(Str(ui.LabelPasujace()->styleSheet()), "");

    ui.AdvComboBoxArkuszDla()->setCurrentIndex(1);
    ui.AdvSpinEditLiczbaGrup()->setValue(3);
    // Three groups need more exercises of one kind than the two there are, so the warning text and
    // a style are added.
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), kWarned));
    EXPECT_NE(Str(ui.LabelPasujace()->styleSheet()), "");
    // Both are of one kind: enough for two versions; and for three once the table of 5 adds
    // 2 × 5 to 5 × 4.
    ui.AdvSpinEditLiczbaGrup()->setValue(2);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), "Pasujących zadań: 2"));
    EXPECT_EQ(Str(ui.LabelPasujace()->styleSheet()), "");
    ui.AdvSpinEditLiczbaGrup()->setValue(3);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), kWarned));
    ui.AdvOfficeCheckGroupTabliczka(5)->setChecked(true);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), "Pasujących zadań: 8"));
    EXPECT_EQ(Str(ui.LabelPasujace()->styleSheet()), "");

    // Six groups with eight exercises still give the plain count, with no warning text.
    ui.AdvSpinEditLiczbaGrup()->setValue(6);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), "Pasujących zadań: 8"));
    ui.AdvOfficeCheckGroupTabliczka(5)->setChecked(false);
    // With the table of 5 off and a sheet for one person, the count is back to two with no
    // warning, since there is only one version.
    ui.AdvComboBoxArkuszDla()->setCurrentIndex(0);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), "Pasujących zadań: 2"));
}

TEST_F(ClassPageTest, NewControlsAreNamedAndInTabOrder) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    OpenClassPage(ui);
    const QStringList names = {"AdvOfficeCheckBoxDuzyDruk", "AdvComboBoxArkuszDla",
                               "AdvSpinEditLiczbaGrup",     "MemoListaUczniow",
                               "ButtonWczytajListe",        "ButtonArkuszZKodu"};
    // FocusOrder gives the names in the order Tab moves through them, which must equal the list as
    // given.
    EXPECT_EQ(ui.FocusOrder(names), names);
    const struct {
        const char* control;
        const char* name;
    } spoken[] = {
        {"AdvComboBoxArkuszDla", "Arkusz dla"}, {"AdvSpinEditLiczbaGrup", "Liczba grup"},
        {"MemoListaUczniow", "Lista uczniów"},  {"ButtonWczytajListe", "Wczytaj z pliku"},
        {"ButtonArkuszZKodu", "Arkusz z kodu"},
    };
    // Each new control must have its spoken name and use the Tahoma font.
    for (const auto& s : spoken) {
        const auto* control = window->findChild<QWidget*>(QString::fromUtf8(s.control));
        ASSERT_NE(control, nullptr) << s.control;
        EXPECT_EQ(Str(control->accessibleName()), s.name) << s.control;
        EXPECT_EQ(Str(control->font().family()), "Tahoma") << s.control;
    }
}

}  // namespace
}  // namespace dudedur::app
