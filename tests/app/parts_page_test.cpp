// The page "Części arkusza": parts made from the options shown, edited, moved and removed, their
// limits, the sheet file saved and opened, the parts kept in the settings file, the sheet the
// window makes of them and the count of each part's exercises.
#include "app/parts_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <fstream>
#include <map>

#include "app/part_summary.h"
#include "app/preview_page.h"
#include "frontend/form_request.h"
#include "model/sweep.h"
#include "settings/settings_store.h"
#include "settings/sheet_plan_file.h"
#include "window_fixture.h"
#include "worksheet/worksheet.h"

namespace dudedur {
namespace settings {
// A plan as a sheet file holds it, for the failure messages.
void PrintTo(const SheetPlan& plan, std::ostream* out) {
    // gtest calls PrintTo to show a SheetPlan in a failure: the plan is written to a temporary
    // sheet file and that file's text printed, or "(not written)" if writing fails; the file is
    // removed after.
    const std::string path = std::filesystem::temp_directory_path() / "dudedur_plan_shown.ini";
    *out << (WriteSheetPlan(path, plan).ok() ? "\n" + testing::ReadFile(path) : "(not written)");
    std::filesystem::remove(path);
}
}  // namespace settings

namespace app {
namespace {

using settings::FormOptions;
using settings::PartOptions;

std::string Str(const QString& text) { return text.toStdString(); }

// The page's controls, there once the page has been opened.
struct PartsControls {
    // Each control is looked up by object name; one that is missing records a non-fatal failure
    // naming it and is stored as nullptr.
    explicit PartsControls(const QWidget& window)
        : list(Find<QListWidget>(window, "ListaCzesci")),
          add(Find<QPushButton>(window, "ButtonDodajCzesc")),
          replace(Find<QPushButton>(window, "ButtonZastapCzesc")),
          show(Find<QPushButton>(window, "ButtonPokazCzesc")),
          up(Find<QPushButton>(window, "ButtonCzescWGore")),
          down(Find<QPushButton>(window, "ButtonCzescWDol")),
          remove(Find<QPushButton>(window, "ButtonUsunCzesc")),
          problems(Find<QSpinBox>(window, "SpinLiczbaZadanCzesci")),
          instruction(Find<QLineEdit>(window, "EditPolecenie")),
          save(Find<QPushButton>(window, "ButtonZapiszArkusz")),
          open(Find<QPushButton>(window, "ButtonOtworzArkusz")) {}

    template <typename Control>
    static Control* Find(const QWidget& window, const char* name) {
        // findChild must match both the type and the object name.
        auto* control = window.findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << "no control " << name;
        return control;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // The rows' texts from top to bottom, compared whole so that the order and every word of
        // the summary count.
        for (int i = 0; i < list->count(); ++i) lines.push_back(Str(list->item(i)->text()));
        return lines;
    }

    QListWidget* list;
    QPushButton* add;
    QPushButton* replace;
    QPushButton* show;
    QPushButton* up;
    QPushButton* down;
    QPushButton* remove;
    QSpinBox* problems;
    QLineEdit* instruction;
    QPushButton* save;
    QPushButton* open;
};

class PartsPageTest : public WindowTest {
  protected:
    // A window shown on the page "Części arkusza".
    std::unique_ptr<TFormZadaniaForm> OpenPartsPage() {
        // The window is shown before the pager switches, so visibility and focus checks later on
        // see real widgets.
        auto window = MakeWindow();
        Show(*window);
        Controls(*window).AdvOfficePager1()->setCurrentWidget(
            Controls(*window).AdvOfficePageCzesci());
        return window;
    }

    // The three parts of the README's sheet, added through the option pages: addition within 20
    // crossing ten; products by 3 or 4 with a missing argument; comparisons of additions and
    // subtractions within 20.
    static void AddThreeParts(TFormZadaniaForm& window) {
        const Controls ui(window);
        const PartsControls parts(window);
        // Part 1: range index 1 and crossing index 2, which the summary shows as "do 20, z
        // przekraczaniem". Each part copies the options shown at its click, so what each step
        // changes matters.
        ui.ComboZakresDodawanie()->setCurrentIndex(1);
        ui.AdvComboBoxPrzekraczanie()->setCurrentIndex(2);
        parts.add->click();

        ui.CBDodawanie()->setChecked(false);
        ui.CBMnozenie()->setChecked(true);
        // Crossing goes back to index 0 so that parts 2 and 3 do not carry "z przekraczaniem";
        // range index 1 stays, giving all three "do 20".
        ui.AdvComboBoxPrzekraczanie()->setCurrentIndex(0);
        for (int n = 0; n <= 10; ++n)
            ui.AdvOfficeCheckGroupTabliczka(n)->setChecked(n == 3 || n == 4);
        ShowForm(window, 1);
        parts.add->click();

        ui.CBMnozenie()->setChecked(false);
        ui.CBDodawanie()->setChecked(true);
        ui.CBOdejmowanie()->setChecked(true);
        // Every table is ticked again, so part 3's line names no table.
        for (int n = 0; n <= 10; ++n) ui.AdvOfficeCheckGroupTabliczka(n)->setChecked(true);
        ShowForm(window, 3);
        parts.add->click();
    }

    // Picks a form as the user does, the missing-argument box following it.
    static void ShowForm(TFormZadaniaForm& window, int position) {
        auto* list = window.findChild<QComboBox*>(QStringLiteral("AdvComboBoxFormaZadania"));
        // setCurrentIndex alone does not emit activated, which QComboBox emits only for user
        // choices, so the signal is emitted by hand to run the same handling as a user's pick.
        list->setCurrentIndex(position);
        Q_EMIT list->activated(position);
    }
};

TEST_F(PartsPageTest, CurrentOptionsBecomePartsThatAreEditedMovedAndRemoved) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const PartsControls parts(*window);
    // With no rows there is no current row, so remove has nothing to act on.
    EXPECT_FALSE(parts.remove->isEnabled()) << "nothing selected in an empty list";
    AddThreeParts(*window);
    ASSERT_EQ(window->Parts().size(), 3u);
    // Each line: the 1-based position, the part's options, its problem count (6 unless changed)
    // and its instruction in Polish quotation marks.
    EXPECT_EQ(parts.Lines(),
              (std::vector<std::string>{
                  "1. Dodawanie, do 20, z przekraczaniem – 6 zadań – „Oblicz.”",
                  "2. Mnożenie, do 20, przez 3, 4, brakujący argument – 6 zadań – „Uzupełnij.”",
                  "3. Dodawanie i odejmowanie, do 20, porównanie – 6 zadań – „Wpisz znak <, > lub "
                  "=.”"}));
    // A part keeps only the options of a part: the sheet's stay at their defaults.
    ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(3);
    // The expected options are the ones shown now put through WithPartOptions with the defaults;
    // the number of sets, changed only after the add, must not appear in the part.
    EXPECT_EQ(window->Parts()[2].options,
              settings::WithPartOptions(window->ReadFormOptions(), FormOptions{}));
    EXPECT_EQ(window->Parts()[2].options.AdvComboBoxLiczbaZestawow,
              FormOptions{}.AdvComboBoxLiczbaZestawow);

    // The last added is selected; up moves it before the second.
    ASSERT_EQ(parts.list->currentRow(), 2);
    // The selection sits on the last row, so down is disabled.
    EXPECT_FALSE(parts.down->isEnabled());
    parts.up->click();
    EXPECT_EQ(parts.list->currentRow(), 1);
    // Up swapped rows 1 and 2, so the comparison part (form 3) is now at index 1; down then puts
    // it back at index 2.
    EXPECT_EQ(settings::FormOptions(window->Parts()[1].options).AdvComboBoxFormaZadania, 3);
    parts.down->click();
    EXPECT_EQ(window->Parts()[2].options.AdvComboBoxFormaZadania, 3);

    // The number of problems and the instruction of the selected part.
    parts.list->setCurrentRow(0);
    // The spin box writes into the selected part at once, with no separate apply step.
    parts.problems->setValue(4);
    EXPECT_EQ(window->Parts()[0].problems, 4);
    parts.instruction->selectAll();
    QTest::keyClicks(parts.instruction, "Dodaj.");
    // The instruction is an optional: typed text is stored as a value of its own.
    EXPECT_EQ(window->Parts()[0].instruction, std::optional<std::string>("Dodaj."));
    EXPECT_EQ(parts.Lines()[0], "1. Dodawanie, do 20, z przekraczaniem – 4 zadania – „Dodaj.”");
    parts.instruction->selectAll();
    QTest::keyClick(parts.instruction, Qt::Key_Delete);
    // An empty string is kept apart from nullopt: it means a part without an instruction, shown as
    // "bez polecenia" in the summary.
    EXPECT_EQ(window->Parts()[0].instruction, std::optional<std::string>(""));
    QTest::keyClicks(parts.instruction, "Oblicz.");
    // Typing exactly the text of the form's own instruction returns the part to nullopt, so it
    // again follows whatever the form's instruction becomes.
    EXPECT_EQ(window->Parts()[0].instruction, std::nullopt) << "the form's own follows the form";

    // "Pokaż w opcjach" shows the part on the option pages; "Zastąp bieżącymi" takes them back,
    // changed, keeping the number of problems.
    parts.list->setCurrentRow(1);
    parts.show->click();
    // Show moves the pager to the options page and loads part 2's options: multiplication ticked,
    // table 5 cleared, while the sheet's number of sets stays at index 3.
    EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePagerTesty());
    EXPECT_TRUE(ui.CBMnozenie()->isChecked());
    EXPECT_FALSE(ui.AdvOfficeCheckGroupTabliczka(5)->isChecked());
    EXPECT_EQ(ui.AdvComboBoxLiczbaZestawow()->currentIndex(), 3) << "the sheet's options stay";
    ui.CBDzielenie()->setChecked(true);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageCzesci());
    // The problem count is set to 5 before replace, and replace must keep it while taking every
    // option from the pages.
    parts.problems->setValue(5);
    parts.replace->click();
    EXPECT_TRUE(window->Parts()[1].options.CBDzielenie);
    EXPECT_EQ(window->Parts()[1].problems, 5);

    parts.list->setCurrentRow(0);
    // Removing row 0 moves the replaced part, with division, up to index 0.
    parts.remove->click();
    ASSERT_EQ(window->Parts().size(), 2u);
    EXPECT_TRUE(window->Parts()[0].options.CBDzielenie);
    // gtest evaluates the streamed front() only when the expectation fails, that is, when the list
    // is not empty.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(PartsPageTest, PartsAndRowsStayWithinTheirLimitsAndRefusalsAreExplained) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const PartsControls parts(*window);

    ui.CBDodawanie()->setChecked(false);
    parts.add->click();
    // With no operation ticked the add is refused: no part is made and exactly one message, the
    // no-operation one, is recorded.
    EXPECT_TRUE(window->Parts().empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kNoOperationMessage);
    // After the message the window is still on the parts page.
    EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePageCzesci());
    ui.CBDodawanie()->setChecked(true);

    for (int i = 0; i < 3; ++i) parts.add->click();
    ASSERT_EQ(window->Parts().size(), 3u);
    // Three parts of 6 already fill the set's 18 rows, so the fourth add is refused with a message
    // that gives the total.
    parts.add->click();  // 18 rows taken
    EXPECT_EQ(window->Parts().size(), 3u);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1],
              "Części mają już razem 18 zadań, najwięcej, ile mieści zestaw. Zmniejsz liczbę "
              "zadań którejś części.");
    EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePageCzesci());

    // A part is not given more problems than the set has room for.
    parts.list->setCurrentRow(0);
    // The selected part may take at most 18 minus the other two parts' 12, which is 6.
    EXPECT_EQ(parts.problems->maximum(), 6);
    parts.problems->setValue(2);
    parts.add->click();  // the 4 rows left
    ASSERT_EQ(window->Parts().size(), 4u);
    // The rows now total 14, so the new part's default of 6 is cut to the 4 still free.
    EXPECT_EQ(window->Parts()[3].problems, 4);
    // Both limits now hold: 18 rows taken and four parts.
    EXPECT_FALSE(parts.add->isEnabled());
    parts.list->setCurrentRow(0);
    // The other parts hold 6 + 6 + 4 = 16 of 18 rows, leaving 2 for row 0.
    EXPECT_EQ(parts.problems->maximum(), 2);

    // A fifth part is refused even when asked for without the button.
    window->findChild<PartsPage*>()->AddCurrent();
    EXPECT_EQ(window->Parts().size(), 4u);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2], "Arkusz ma już 4 części, najwięcej, ile może mieć.");
}

// Moving a part with Space on "W dół" ends, at the bottom, with the focus on "W górę", not on
// "Usuń", where the next Space would remove the part.
TEST_F(PartsPageTest, MovingAPartWithSpaceNeverLandsOnUsun) {
    const auto window = OpenPartsPage();
    const PartsControls parts(*window);
    parts.add->click();
    parts.add->click();
    ASSERT_EQ(window->Parts().size(), 2u);
    const std::vector<std::string> lines = parts.Lines();
    parts.list->setCurrentRow(0);
    parts.down->setFocus();
    ASSERT_TRUE(parts.down->hasFocus());

    // Space on down moves row 0 to the bottom and disables down; the test requires focus to land
    // on up and not on remove, which follows down in the tab order.
    QTest::keyClick(parts.down, Qt::Key_Space);
    EXPECT_EQ(parts.list->currentRow(), 1);
    EXPECT_FALSE(parts.down->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), parts.remove);
    EXPECT_EQ(QApplication::focusWidget(), parts.up);

    // Up moves the part back to the top and becomes disabled in turn, so focus must move to down.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(parts.Lines(), lines) << "moved back, nothing removed";
    EXPECT_EQ(QApplication::focusWidget(), parts.down);
}

TEST_F(PartsPageTest, SheetFileSavedIsOpenedAgainAsItWas) {
    // home is the fixture's directory; the file name has non-ASCII letters and a space.
    const std::string path = home / "trzy części.ini";
    settings::SheetPlan saved;
    {
        const auto window = OpenPartsPage();
        AddThreeParts(*window);
        const PartsControls parts(*window);
        parts.list->setCurrentRow(1);
        // Typed as the user types it; keyClicks takes only ASCII.
        parts.instruction->setText(QStringLiteral(" Wpisz brakujące liczby. "));
        Q_EMIT parts.instruction->textEdited(parts.instruction->text());
        Controls(*window).AdvComboBoxLiczbaZestawow()->setCurrentIndex(2);
        // The plan is taken before saving; reopening the file must give it back equal, the sheet's
        // number of sets included.
        saved = window->CurrentPlan();
        // The fixture hands back this name where a file dialog would ask the user.
        chosenFile = path;
        parts.save->click();
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
    const auto window = OpenPartsPage();
    // The second window starts with no parts, so everything after open comes from the file alone.
    EXPECT_TRUE(window->Parts().empty());
    const PartsControls parts(*window);
    parts.open->click();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(window->CurrentPlan(), saved);
    EXPECT_EQ(parts.list->count(), 3);
    EXPECT_EQ(Controls(*window).AdvComboBoxLiczbaZestawow()->currentIndex(), 2);

    // A cancelled dialog does nothing.
    chosenFile.clear();
    parts.open->click();
    parts.save->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(window->CurrentPlan(), saved);
}

TEST_F(PartsPageTest, BadSheetFileShowsItsLineAndChangesNothing) {
    const auto window = OpenPartsPage();
    const PartsControls parts(*window);
    parts.add->click();
    const settings::SheetPlan before = window->CurrentPlan();
    chosenFile = home / "zły.ini";
    // Each a file that would give another sheet than it describes if its bad line were passed over.
    const struct {
        std::string text;
        std::string named;
    } files[] = {
        {"[Form]\nCBDodawanie=1\n[Część 1]\nCBMnozenie=2\n", "wiersz 4: CBMnozenie"},
        {"[Form]\nCBDodawanie=1\n[Czesc 1]\nCBMnozenie=1\n", "wiersz 3: „[Czesc 1]”"},
        {"[Część 1]\rCBMnozenie=1\rCBDodawanie: 0\r", "wiersz 3: „CBDodawanie: 0”"},
        {"[Część 1]\nCBMnozenie=1\n\x1B[2J=1\n", "wiersz 3: „␛[2J”: nieznany klucz"},
    };
    for (const auto& file : files) {
        // Binary mode writes the bytes as given, so the carriage-return line ends reach the reader
        // unchanged.
        std::ofstream(chosenFile, std::ios::binary) << file.text;
        messages.clear();
        parts.open->click();
        ASSERT_EQ(messages.size(), 1u) << file.named;
        // The window shows the reader's own message for the file, word for word.
        EXPECT_EQ(messages[0], settings::ReadSheetPlan(chosenFile).message());
        EXPECT_NE(messages[0].find(file.named), std::string::npos) << messages[0];
        // The raw 0x1B byte must not reach the message; the named text above shows it as a visible
        // symbol.
        EXPECT_EQ(messages[0].find('\x1B'), std::string::npos) << messages[0];
        // A failed open leaves the plan exactly as it was, with nothing from the file applied.
        EXPECT_EQ(window->CurrentPlan(), before) << file.named;
    }
    messages.clear();

    // A file that cannot be written is explained too.
    chosenFile = home / "brak/arkusz.ini";
    Controls(*window).AdvOfficePager1()->setCurrentWidget(Controls(*window).AdvOfficePageCzesci());
    parts.save->click();
    // A save that fails yields exactly one message.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PartsPageTest, PartsAreKeptAtCloseAndRestoredAtStartUp) {
    settings::SheetPlan closed;
    {
        const auto window = OpenPartsPage();
        AddThreeParts(*window);
        closed = window->CurrentPlan();
        window->close();
    }
    const std::string text = testing::ReadFile(SettingsFile());
    // Each part gets a section of its own in the settings file, numbered from 1, so a third part
    // writes "[Część 3]".
    EXPECT_NE(text.find("[Część 3]"), std::string::npos) << text;
    const auto window = MakeWindow();
    EXPECT_EQ(window->CurrentPlan(), closed);
    EXPECT_EQ(window->Parts().size(), 3u);
}

TEST_F(PartsPageTest, PartsOverfullInAnEditedSettingsFileMayOnlyShrink) {
    // Two parts of 10 problems each make 20, more than the 18 a set holds; the file is loaded as
    // written.
    WriteSettings("[Form]\nCBDodawanie=1\n[Część 1]\nLiczbaZadan=10\n[Część 2]\nLiczbaZadan=10\n");
    const auto window = OpenPartsPage();
    ASSERT_EQ(window->Parts().size(), 2u);
    const PartsControls parts(*window);
    parts.list->setCurrentRow(0);
    EXPECT_EQ(parts.problems->value(), 10);
    // Room for row 0 is 18 - 10 = 8, below its own 10, so the maximum stays at 10 and the part may
    // only shrink.
    EXPECT_EQ(parts.problems->maximum(), 10);
    parts.problems->setValue(8);
    EXPECT_EQ(window->Parts()[0].problems, 8);
    // At 8 the rows total 18, and the maximum becomes 18 - 10 = 8.
    EXPECT_EQ(parts.problems->maximum(), 8) << "the set's 18 rows are taken now";
}

TEST_F(PartsPageTest, WithoutPartsTheSettingsFileIsAsItWas) {
    FormOptions options;
    {
        const auto window = OpenPartsPage();
        const PartsControls parts(*window);
        parts.add->click();
        // The part added and then removed must leave no section behind in the file.
        parts.remove->click();  // a part taken out leaves nothing behind
        Controls(*window).CBMnozenie()->setChecked(true);
        options = window->ReadFormOptions();
        window->close();
    }
    const std::string expected = home / "oczekiwany.ini";
    // The expected file is what SaveSettings writes for the same options, so the two texts must
    // match byte for byte.
    ASSERT_TRUE(settings::SaveSettings(expected, options).ok());
    EXPECT_EQ(testing::ReadFile(SettingsFile()), testing::ReadFile(expected));
}

TEST_F(PartsPageTest, GenerateMakesTheSheetOfTheParts) {
    std::vector<SheetDefinition> requests;
    WindowServices services = Services();
    // The sheet writer is replaced: each request's spec is recorded and a file name returned
    // without anything written.
    services.writeSheet = [&requests](const MadeSheet& made, const SheetOutput&, TRolePDF&,
                                      std::time_t) -> Result<std::string> {
        requests.push_back(made.spec);
        return std::string("arkusz.pdf");
    };
    const auto window = MakeWindow(std::move(services));
    Show(*window);
    const Controls ui(*window);
    ui.AdvGlowButtonGen()->click();
    ASSERT_EQ(requests.size(), 1u);
    // With no parts the window makes its sheet from the options shown, as without the parts page.
    EXPECT_FALSE(requests[0].inParts) << "without parts, the sheet as always";

    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageCzesci());
    AddThreeParts(*window);
    PartsControls(*window).list->setCurrentRow(0);
    PartsControls(*window).problems->setValue(4);
    ui.AdvGlowButtonGen()->click();
    ASSERT_EQ(requests.size(), 2u);
    // The reference is built from the window's plan, so problem counts and forms are checked
    // against SheetDefinitionFrom.
    const Result<SheetDefinition> expected = SheetDefinitionFrom(window->CurrentPlan());
    ASSERT_TRUE(expected.ok());
    const std::vector<SheetPart>& made = requests[1].parts;
    ASSERT_EQ(made.size(), 3u);
    const std::vector<std::string> instructions = {"Oblicz.", "Uzupełnij.",
                                                   "Wpisz znak <, > lub =."};
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].problems, expected.value().parts[i].problems);
        EXPECT_EQ(made[i].form, expected.value().parts[i].form);
        // Each part without its own instruction gets its form's text in the sheet.
        EXPECT_EQ(made[i].instruction, instructions[i]);
    }
    EXPECT_EQ(made[0].problems, 4);
    EXPECT_TRUE(made[1].generation.multiplication);
    // Per set, the parts' problems add up: 4 + 6 + 6 = 16.
    EXPECT_EQ(requests[1].print.problemsPerSet, 16);
}

// A part without an instruction of its own shows its form's, which names boxes only where the
// sheet draws them: with "Puste miejsca: okienka" or in large print.
TEST_F(PartsPageTest, TheFormsOwnInstructionFollowsTheBlanks) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const PartsControls parts(*window);
    // Form 1 is the missing-argument form, whose own instruction is "Uzupełnij.".
    ShowForm(*window, 1);
    parts.add->click();
    ASSERT_EQ(window->Parts().size(), 1u);
    // Leaves the page and comes back before reading, so the instruction field is read as the page
    // shows it anew.
    const auto shown = [&] {
        ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageWiecej());
        ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageCzesci());
        parts.list->setCurrentRow(0);
        return parts.instruction->text().toStdString();
    };
    EXPECT_EQ(shown(), "Uzupełnij.");
    ui.AdvComboBoxPusteMiejsca()->setCurrentIndex(1);
    // Boxes as blanks change the form's instruction, and the line and the sheet spec follow it.
    EXPECT_EQ(shown(), "Uzupełnij okienka.");
    EXPECT_TRUE(parts.Lines().front().ends_with("„Uzupełnij okienka.”")) << parts.Lines().front();
    Result<SheetDefinition> spec = window->CurrentSpec();
    ASSERT_TRUE(spec.ok()) << spec.message();
    EXPECT_EQ(spec.value().parts[0].instruction, "Uzupełnij okienka.");
    ui.AdvComboBoxPusteMiejsca()->setCurrentIndex(0);
    EXPECT_EQ(shown(), "Uzupełnij.");
    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    // Large print with lines as blanks gives the boxes wording as well.
    EXPECT_EQ(shown(), "Uzupełnij okienka.");
    // The wording changes only through the form's own instruction; the part never stores one.
    EXPECT_FALSE(window->Parts()[0].instruction.has_value()) << "still the form's own";
}

TEST_F(PartsPageTest, PreviewFollowsTheParts) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const PartsControls parts(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePagePodglad());
    auto* preview = window->findChild<PreviewPage*>();
    ASSERT_NE(preview, nullptr);
    // Waits up to 20 s until the preview is idle, and then requires it to hold a sheet.
    const auto settled = [&] {
        return QTest::qWaitFor([&] { return !preview->Busy(); }, 20000) &&
               preview->Sheet() != nullptr;
    };
    ASSERT_TRUE(settled());
    EXPECT_EQ(preview->Sheet()->parts.size(), 1u) << "the sheet of the options, one kind";
    // Without parts the single part of the options' sheet has an empty instruction.
    EXPECT_EQ(preview->Sheet()->parts[0].instruction, "");

    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageCzesci());
    AddThreeParts(*window);
    ASSERT_TRUE(settled());
    ASSERT_EQ(preview->Sheet()->parts.size(), 3u);
    // Part 2 has the missing-argument form and no own instruction, so the preview shows the form's
    // text.
    EXPECT_EQ(preview->Sheet()->parts[1].instruction, "Uzupełnij.");
    parts.list->setCurrentRow(2);
    parts.problems->setValue(3);
    ASSERT_TRUE(settled());
    EXPECT_EQ(preview->Sheet()->parts[2].problems, 3);
    // Remove acts on the selected row 2, leaving two parts.
    parts.remove->click();
    ASSERT_TRUE(settled());
    EXPECT_EQ(preview->Sheet()->parts.size(), 2u);
}

TEST_F(PartsPageTest, CountShowsEachPartAndNamesOneThatNothingFits) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const PartsControls parts(*window);
    // Waits for the count on its worker thread; a failure is the test's.
    const auto shows = [&](const std::string& text) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Str(ui.LabelPasujace()->text()) == text; }, 5000))
            << "shows " << Str(ui.LabelPasujace()->text()) << ", not " << text;
    };
    shows("Pasujących zadań: 66");
    parts.add->click();  // addition within 10
    ui.CBMnozenie()->setChecked(true);
    ui.CBDodawanie()->setChecked(false);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageCzesci());
    parts.add->click();  // multiplication within 20
    // One count per part, in part order, joined by a middle dot: 66 additions within 10, then 67
    // multiplications within 20.
    shows("Pasujących zadań: 66 · 67");
    EXPECT_EQ(Str(ui.LabelPasujace()->styleSheet()), "");

    // Multiplication with every factor at least 11 and a product within 20: none.
    ui.AdvSpinEditNajmniejszaLiczba()->setValue(11);
    // Replace gives part 2 the smallest number of 11, with which no product reaches 20 or less, so
    // the label names that part in red.
    parts.replace->click();
    shows("Część 2: żadne zadanie nie pasuje do wybranych opcji");
    EXPECT_NE(Str(ui.LabelPasujace()->styleSheet()), "");

    // Without parts, the count of the options shown, which fit none either.
    parts.remove->click();
    // The second remove acts on the row that is selected after the first; with no parts the count
    // goes back to the options shown, still with the smallest number of 11.
    parts.remove->click();
    shows("Żadne zadanie nie pasuje do wybranych opcji");
    ui.AdvSpinEditNajmniejszaLiczba()->setValue(0);
    // Smallest number 0 again: multiplication alone within 20 gives 67.
    shows("Pasujących zadań: 67");
}

TEST_F(PartsPageTest, NewControlsAreNamedAndInTabOrder) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const QStringList names = {"ListaCzesci",        "ButtonDodajCzesc",      "ButtonZastapCzesc",
                               "ButtonPokazCzesc",   "ButtonCzescWGore",      "ButtonCzescWDol",
                               "ButtonUsunCzesc",    "SpinLiczbaZadanCzesci", "EditPolecenie",
                               "ButtonZapiszArkusz", "ButtonOtworzArkusz"};
    // FocusOrder must give back the names in this order, that is, the page's tab order.
    EXPECT_EQ(ui.FocusOrder(names), names);
    const std::map<QString, QString> spoken = {{"ListaCzesci", "Części arkusza"},
                                               {"ButtonDodajCzesc", "Dodaj bieżące opcje"},
                                               {"ButtonZastapCzesc", "Zastąp bieżącymi"},
                                               {"ButtonPokazCzesc", "Pokaż w opcjach"},
                                               {"ButtonCzescWGore", "W górę"},
                                               {"ButtonCzescWDol", "W dół"},
                                               {"ButtonUsunCzesc", "Usuń"},
                                               {"SpinLiczbaZadanCzesci", "Liczba zadań w części"},
                                               {"EditPolecenie", "Polecenie"},
                                               {"ButtonZapiszArkusz", "Zapisz arkusz"},
                                               {"ButtonOtworzArkusz", "Otwórz arkusz"}};
    for (const auto& [name, text] : spoken) {
        const auto* control = window->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << Str(name);
        EXPECT_EQ(Str(control->accessibleName()), Str(text));
        // Each control must use the window's font family and carry its Polish accessible name.
        EXPECT_EQ(control->font().family(), window->font().family()) << Str(name);
    }
}

// With parts, the problems of a set are theirs: the list is disabled and says so, and comes back
// with the teacher's choice when the parts are gone.
TEST_F(PartsPageTest, OptionsThePartsDecideAreShownAsTheirs) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const PartsControls parts(*window);
    const auto* problemsLabel =
        window->findChild<QLabel*>(QStringLiteral("AdvComboBoxLiczbaZadanLabel"));
    const auto* decided = window->findChild<QLabel*>(QStringLiteral("LabelDecydujaCzesci"));
    ASSERT_NE(problemsLabel, nullptr);
    ASSERT_NE(decided, nullptr);
    EXPECT_TRUE(ui.AdvComboBoxLiczbaZadan()->isEnabled());
    EXPECT_TRUE(decided->text().isEmpty());

    parts.add->click();
    parts.add->click();
    // The spin box acts on the part added last: 6 + 4 = 10, the total the label shows.
    parts.problems->setValue(4);
    EXPECT_FALSE(ui.AdvComboBoxLiczbaZadan()->isEnabled());
    EXPECT_FALSE(problemsLabel->isEnabled());
    EXPECT_EQ(Str(decided->text()), "ustalają części arkusza: 10");
    // While disabled the list keeps its own entry, which comes back into use when the parts are
    // gone.
    EXPECT_EQ(Str(ui.AdvComboBoxLiczbaZadan()->currentText()), "15");

    parts.remove->click();
    parts.remove->click();
    EXPECT_TRUE(ui.AdvComboBoxLiczbaZadan()->isEnabled());
    EXPECT_TRUE(problemsLabel->isEnabled());
    EXPECT_TRUE(decided->text().isEmpty());
}

// The page's limits follow large print, and the number of a part's problems says why it stops.
TEST_F(PartsPageTest, LimitsFollowLargePrintAndSayWhyTheyStop) {
    const auto window = OpenPartsPage();
    const Controls ui(*window);
    const PartsControls parts(*window);
    const auto* total = window->findChild<QLabel*>(QStringLiteral("LabelRazem"));
    const auto* limit = window->findChild<QLabel*>(QStringLiteral("LabelLimitCzesci"));
    ASSERT_NE(total, nullptr);
    ASSERT_NE(limit, nullptr);
    parts.add->click();
    // One part of 6 out of the set's 18; with no other parts the whole 18 is its limit.
    EXPECT_EQ(Str(total->text()), "Zadań w zestawie: 6 z najwyżej 18.");
    EXPECT_EQ(parts.problems->maximum(), 18);
    EXPECT_EQ(Str(limit->text()), "najwyżej 18 w zestawie");
    parts.add->click();
    EXPECT_EQ(parts.problems->maximum(), 12);
    // With two parts the selected one may take 18 - 6 = 12, and the label gives the reason with
    // both numbers.
    EXPECT_EQ(Str(limit->text()), "najwyżej 12: pozostałe części mają 6 z 18 zadań zestawu");

    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    EXPECT_EQ(Str(total->text()), "Zadań w zestawie: 12 z najwyżej 10 w dużym druku.");
    // Over the room already: the part may only shrink.
    EXPECT_EQ(parts.problems->maximum(), 6);
    parts.problems->setValue(4);
    // At 4 the total is exactly 10, and the maximum is 10 - 6 = 4.
    EXPECT_EQ(parts.problems->maximum(), 4);
    EXPECT_EQ(Str(limit->text()), "najwyżej 4: pozostałe części mają 6 z 10 zadań zestawu");
    parts.remove->click();
    EXPECT_EQ(Str(total->text()), "Zadań w zestawie: 6 z najwyżej 10 w dużym druku.");
    // Remove takes the selected part, so the one left may take the whole 10 of large print.
    EXPECT_EQ(parts.problems->maximum(), 10);
    EXPECT_EQ(Str(limit->text()), "najwyżej 10 w dużym druku");

    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    EXPECT_EQ(Str(total->text()), "Zadań w zestawie: 6 z najwyżej 18.");
    EXPECT_EQ(parts.problems->maximum(), 18);
}

// A part's line tells every option of a part in which it differs from the first run's options:
// each one changed alone changes the line. Multiplication and three arguments are ticked, so
// that the times tables and the brackets count.
TEST(PartSummary, NamesEveryOptionOfAPartThatDiffersFromTheDefaults) {
    // Multiplication and three arguments are ticked, so that the times tables and brackets appear
    // in the line and a change to them can show.
    PartOptions base;
    base.options.CBMnozenie = true;
    base.options.AdvOfficeCheckBoxTrzSkladniki = true;
    const std::string baseLine = PartSummary(0, base, BlankStyle::kLines);
    for (const std::size_t index : settings::kPartOptionIndices) {
        const settings::Option& option = settings::kOptions[index];
        PartOptions part = base;
        FormOptions& o = part.options;
        // Each Option entry sets one member pointer, and the branch picks how to change that
        // option: flip a tick, swap a number between its least and most, clear a table, or step a
        // list.
        if (option.tick != nullptr) {
            o.*option.tick = !(o.*option.tick);
        } else if (option.number != nullptr) {
            // A number at its most goes to its least and any other value goes to its most, so it
            // changes whenever least and most differ.
            o.*option.number = o.*option.number == option.most ? option.least : option.most;
        } else if (option.numbers != nullptr) {
            // Clears bit 5, table 5; the set changes only where that bit is set in the base.
            o.*option.numbers = static_cast<settings::NumberSet>(o.*option.numbers & ~(1u << 5));
        } else {
            // The list position steps by one and wraps: with 3 entries, 2 goes to 0.
            o.*option.position =
                (o.*option.position + 1) % static_cast<int32_t>(option.entries.size());
        }
        // option.key names in the failure which option left the line unchanged.
        EXPECT_NE(PartSummary(0, part, BlankStyle::kLines), baseLine) << option.key;
    }
}

TEST(PartSummary, NamesTheOptionsThatNarrowAPart) {
    PartOptions part;
    // The default part is addition within 10, 6 problems, with the form's own instruction.
    EXPECT_EQ(PartSummary(0, part, BlankStyle::kLines),
              "1. Dodawanie, do 10 – 6 zadań – „Oblicz.”");
    part.options.CBDodawanie = false;
    part.options.CBMnozenie = true;
    part.options.CBDzielenie = true;
    part.options.AdvOfficeCheckBoxTrzSkladniki = true;
    part.options.AdvOfficeCheckBoxNawiasy = true;
    part.options.AdvSpinEditNajmniejszaLiczba = 2;
    part.options.AdvSpinEditNajmniejszyWynik = 10;
    part.problems = 1;
    part.instruction = "";
    // Index 3 is shown as "4.", one problem as "1 zadanie", and an empty instruction as "bez
    // polecenia".
    EXPECT_EQ(PartSummary(3, part, BlankStyle::kLines),
              "4. Mnożenie i dzielenie, do 20, trzy argumenty z nawiasami, liczby od 2, wyniki od "
              "10 – 1 zadanie – bez polecenia");
    part.options.CBDodawanie = true;
    part.options.ComboZakresDodawanie = 6;
    // Addition range index 6 shows as "do 100", next to "20" for the multiplication ranges.
    EXPECT_NE(PartSummary(0, part, BlankStyle::kLines).find("do 100 i 20"), std::string::npos);
    // The Polish plural follows the number: 12 is in the teens and takes "zadań", 22 ends in 2 and
    // takes "zadania".
    EXPECT_EQ(ProblemCount(12), "12 zadań");
    EXPECT_EQ(ProblemCount(22), "22 zadania");
}

}  // namespace
}  // namespace app
}  // namespace dudedur
