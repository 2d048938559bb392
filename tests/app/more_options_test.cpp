// The page "Więcej opcji", its section of the settings file, and the live count of exercises.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <functional>

#include "frontend/form_request.h"
#include "window_fixture.h"

namespace dudedur::app {
namespace {

TEST_F(WindowTest, MoreOptionsStartAtTheirDefaultsAndLeaveTheSettingsFileAsItWas) {
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        EXPECT_EQ(ui.AdvComboBoxPrzekraczanie()->currentText().toStdString(), "dowolnie");
        EXPECT_EQ(ui.AdvComboBoxPowtorzenia()->currentText().toStdString(), "dozwolone");
        EXPECT_FALSE(ui.AdvOfficeCheckBoxLiniaUcznia()->isChecked());
        window->close();
    }
    const std::string text = testing::ReadFile(SettingsFile());
    EXPECT_TRUE(text.starts_with("[Form]\n")) << text;
    EXPECT_EQ(text.find("Dodatkowe"), std::string::npos) << text;
    EXPECT_EQ(text.find("Druk"), std::string::npos) << text;
    EXPECT_EQ(text.find("PusteMiejsca"), std::string::npos) << text;
}

TEST_F(WindowTest, MoreOptionsAreSavedInTheirOwnSectionAndLoadedBack) {
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        ui.AdvComboBoxPrzekraczanie()->setCurrentIndex(1);
        ui.AdvComboBoxPowtorzenia()->setCurrentIndex(2);
        ui.AdvOfficeCheckBoxLiniaUcznia()->setChecked(true);
        window->close();
    }
    const std::string text = testing::ReadFile(SettingsFile());
    EXPECT_NE(text.find("[Dodatkowe]\nAdvComboBoxPrzekraczanie=1\nAdvComboBoxPowtorzenia=2\n"
                        "AdvOfficeCheckBoxLiniaUcznia=1\n"),
              std::string::npos)
        << text;
    const auto again = MakeWindow();
    const Controls againUi(*again);
    EXPECT_EQ(againUi.AdvComboBoxPrzekraczanie()->currentIndex(), 1);
    EXPECT_EQ(againUi.AdvComboBoxPowtorzenia()->currentIndex(), 2);
    EXPECT_TRUE(againUi.AdvOfficeCheckBoxLiniaUcznia()->isChecked());
    const settings::FormOptions read = again->ReadFormOptions();
    EXPECT_EQ(read.AdvComboBoxPowtorzenia, 2);
}

TEST_F(WindowTest, GenerateButtonAndCountShowOnBothOptionsPages) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    struct Case {
        QWidget* page;
        bool shown;
    };
    const Case cases[] = {{ui.AdvOfficePageWiecej(), true},
                          {ui.AdvOfficePage1(), false},
                          {ui.AdvOfficePagerTesty(), true}};
    for (const Case& c : cases) {
        ui.AdvOfficePager1()->setCurrentWidget(c.page);
        EXPECT_EQ(ui.AdvGlowButtonGen()->isVisible(), c.shown)
            << c.page->objectName().toStdString();
        EXPECT_EQ(ui.LabelPasujace()->isVisible(), c.shown) << c.page->objectName().toStdString();
    }
}

TEST_F(WindowTest, TheCountFollowsTheOptions) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    const auto shows = [&](const std::string& text) {
        EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), text));
    };
    // First run: addition within 10, two arguments.
    shows("Pasujących zadań: 66");
    ui.CBMnozenie()->setChecked(true);
    shows("Pasujących zadań: 133");
    ui.AdvOfficeCheckBoxTrzSkladniki()->setChecked(true);
    ui.CBOdejmowanie()->setChecked(true);
    ui.CBDzielenie()->setChecked(true);
    ui.ComboZakresDodawanie()->setCurrentIndex(6);
    ui.ComboZakresOdejmowanie()->setCurrentIndex(4);
    shows("Pasujących zadań: 1 112 935");
    EXPECT_EQ(ui.LabelPasujace()->styleSheet().toStdString(), "");

    ui.CBDodawanie()->setChecked(false);
    ui.CBOdejmowanie()->setChecked(false);
    ui.CBMnozenie()->setChecked(false);
    ui.CBDzielenie()->setChecked(false);
    shows("Żadne zadanie nie pasuje do wybranych opcji");
    EXPECT_NE(ui.LabelPasujace()->styleSheet().toStdString(), "");
}

// A list without an entry shows no count, even while the count of the options just before it is
// still on its way.
TEST_F(WindowTest, AListWithoutAnEntryShowsNoCountOverAnOlderOne) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), std::string("Pasujących zadań: 66")));
    ui.CBMnozenie()->setChecked(true);  // counted on the worker thread
    ui.ComboZakresDodawanie()->setCurrentIndex(-1);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ui.LabelPasujace()->text().toStdString(), "");
}

// An operation that the narrowing options leave without any exercise is named in the count, in
// red, rather than its rows being filled by the others.
TEST_F(WindowTest, AnOperationWithoutExerciseIsNamedInTheCount) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    ui.CBMnozenie()->setChecked(true);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), std::string("Pasujących zadań: 133")));
    // Addition within 10 reaches no result of 15.
    ui.AdvSpinEditNajmniejszyWynik()->setValue(15);
    EXPECT_TRUE(EventuallyReads(
        ui.LabelPasujace(), std::string("Dodawanie: żadne zadanie nie pasuje do wybranych opcji")));
    EXPECT_NE(ui.LabelPasujace()->styleSheet().toStdString(), "");
}

TEST_F(WindowTest, TooFewExercisesForNoRepeatsAreShownInRed) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // Multiplication alone, 0 and 1 skipped, within 20: 27 exercises; ten sets of 18 need 180.
    ui.CBDodawanie()->setChecked(false);
    ui.CBMnozenie()->setChecked(true);
    ui.AdvOfficeCheckBoxPominZeroIJeden()->setChecked(true);
    ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(6);
    ui.AdvComboBoxLiczbaZadan()->setCurrentIndex(2);
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), std::string("Pasujących zadań: 27")));
    ui.AdvComboBoxPowtorzenia()->setCurrentIndex(1);  // within a set: 18 needed, 27 fit
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), std::string("Pasujących zadań: 27")));
    ui.AdvComboBoxPowtorzenia()->setCurrentIndex(2);  // within the sheet: 180 needed
    EXPECT_TRUE(EventuallyReads(
        ui.LabelPasujace(), std::string("Pasujących zadań: 27 – za mało, by się nie powtarzały")));
    EXPECT_NE(ui.LabelPasujace()->styleSheet().toStdString(), "");
}

// The form list and the missing-argument box on the first page.
struct FormControls {
    explicit FormControls(const QWidget& window)
        : list(window.findChild<QComboBox*>(QStringLiteral("AdvComboBoxFormaZadania"))),
          missing(window.findChild<QCheckBox*>(QStringLiteral("AdvOfficeCheckBoxNiewiadoma"))) {
        EXPECT_NE(list, nullptr);
        EXPECT_NE(missing, nullptr);
    }
    QComboBox* list;
    QCheckBox* missing;
};

TEST_F(WindowTest, TheFormListAndTheMissingArgumentBoxFollowEachOther) {
    const auto window = MakeWindow();
    const FormControls form(*window);
    ASSERT_TRUE(form.list && form.missing);
    ASSERT_EQ(form.list->count(), 4);
    EXPECT_EQ(form.list->currentText().toStdString(), "wynik");
    EXPECT_FALSE(form.missing->isChecked());

    // The user's choices, by keyboard and mouse, each followed by what both controls show.
    const struct {
        const char* step;
        std::function<void()> act;
        int position;
        bool missing;
    } steps[] = {
        {"the list's last entry", [&] { QTest::keyClick(form.list, Qt::Key_End); }, 3, false},
        {"tick the box", [&] { form.missing->click(); }, 1, true},
        {"clear the box", [&] { form.missing->click(); }, 0, false},
        {"the next entry", [&] { QTest::keyClick(form.list, Qt::Key_Down); }, 1, true},
        {"the next entry again", [&] { QTest::keyClick(form.list, Qt::Key_Down); }, 2, false},
        {"tick the box over mixed", [&] { form.missing->click(); }, 1, true},
        {"the first entry", [&] { QTest::keyClick(form.list, Qt::Key_Home); }, 0, false},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(form.list->currentIndex(), step.position) << step.step;
        EXPECT_EQ(form.missing->isChecked(), step.missing) << step.step;
    }
}

TEST_F(WindowTest, TheFormIsSavedInItsSectionOnlyWhenNotTheDefault) {
    {
        const auto window = MakeWindow();
        window->close();
    }
    EXPECT_EQ(testing::ReadFile(SettingsFile()).find("Zadania"), std::string::npos);
    {
        const auto window = MakeWindow();
        QTest::keyClick(FormControls(*window).list, Qt::Key_End);
        window->close();
    }
    const std::string text = testing::ReadFile(SettingsFile());
    EXPECT_NE(text.find("AdvOfficeCheckBoxNiewiadoma=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Zadania]\nAdvComboBoxFormaZadania=3\n"), std::string::npos) << text;
    const auto again = MakeWindow();
    EXPECT_EQ(FormControls(*again).list->currentIndex(), 3);
    EXPECT_EQ(again->ReadFormOptions().AdvComboBoxFormaZadania, 3);
}

// A file from before the form list holds the ticked box alone: the list shows the argument form.
TEST_F(WindowTest, AnOlderFilesMissingArgumentBoxShowsTheArgumentForm) {
    WriteSettings("[Form]\nAdvOfficeCheckBoxNiewiadoma=1\n");
    const auto window = MakeWindow();
    const FormControls form(*window);
    EXPECT_TRUE(form.missing->isChecked());
    EXPECT_EQ(form.list->currentText().toStdString(), "brakujący argument");
}

// The list stands in the box "Więcej opcji" below the pupil's line, the box grown to hold it and
// ending above y = 200 on its page.
TEST_F(WindowTest, TheFormListStandsBelowThePupilsLine) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    const FormControls form(*window);
    QWidget* group = form.list->parentWidget();
    EXPECT_EQ(group->objectName().toStdString(), "AdvGroupBox4");
    EXPECT_EQ(group->parentWidget(), ui.AdvOfficePageWiecej());
    EXPECT_GT(form.list->y(), ui.AdvOfficeCheckBoxLiniaUcznia()->geometry().bottom());
    EXPECT_LE(form.list->geometry().bottom(), group->height());
    EXPECT_LT(group->geometry().bottom(), 200);
    const auto* label = window->findChild<QLabel*>(QStringLiteral("AdvComboBoxFormaZadaniaLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), "Forma zadania");
    EXPECT_EQ(label->buddy(), form.list);
}

// "Duży druk" stands in a group box of its own under the numbers of the exercises, on the page
// "Więcej opcji", which keeps its other boxes where they were.
TEST_F(WindowTest, LargePrintHasAGroupOfItsOwnOnMoreOptions) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    QCheckBox* box = ui.AdvOfficeCheckBoxDuzyDruk();
    EXPECT_EQ(box->text().toStdString(), "Duży druk");
    EXPECT_FALSE(box->isChecked());
    QGroupBox* group = ui.AdvGroupBox6();
    EXPECT_EQ(box->parentWidget(), group);
    EXPECT_EQ(group->parentWidget(), ui.AdvOfficePageWiecej());
    EXPECT_EQ(ui.AdvGroupBox4()->geometry(), QRect(12, 12, 545, 139));
    EXPECT_EQ(ui.AdvGroupBox5()->geometry(), QRect(12, 200, 545, 130));
    EXPECT_GT(group->y(), ui.AdvGroupBox5()->geometry().bottom());
    EXPECT_LE(box->geometry().bottom(), group->height());
    EXPECT_LE(group->geometry().bottom(), ui.AdvOfficePageWiecej()->height());
}

// "Puste miejsca" stands under large print in its group, "kreski" at first. Picking "okienka"
// gives a sheet with boxes, kept in a section of its own and loaded back; back at "kreski" the
// file keeps the section, as the other sections are kept.
TEST_F(WindowTest, BlanksAreLinesOrBoxesKeptInASectionOfTheirOwn) {
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        QComboBox* blanks = ui.AdvComboBoxPusteMiejsca();
        ASSERT_NE(blanks, nullptr);
        EXPECT_EQ(blanks->parentWidget(), ui.AdvGroupBox6());
        EXPECT_GT(blanks->y(), ui.AdvOfficeCheckBoxDuzyDruk()->geometry().bottom());
        EXPECT_LE(blanks->geometry().bottom(), ui.AdvGroupBox6()->height());
        EXPECT_LE(ui.AdvGroupBox6()->geometry().bottom(), ui.AdvOfficePageWiecej()->height());
        const auto* label =
            window->findChild<QLabel*>(QStringLiteral("AdvComboBoxPusteMiejscaLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), "Puste miejsca");
        EXPECT_EQ(label->buddy(), blanks);
        QStringList entries;
        for (int i = 0; i < blanks->count(); ++i) entries << blanks->itemText(i);
        EXPECT_EQ(entries, QStringList({"kreski", "okienka"}));
        EXPECT_EQ(blanks->currentText().toStdString(), "kreski");
        Result<SheetDefinition> spec = window->CurrentSpec();
        ASSERT_TRUE(spec.ok()) << spec.message();
        EXPECT_EQ(spec.value().print.blanks, BlankStyle::kLines);

        blanks->setCurrentIndex(1);
        spec = window->CurrentSpec();
        ASSERT_TRUE(spec.ok()) << spec.message();
        EXPECT_EQ(spec.value().print.blanks, BlankStyle::kBoxes);
        window->close();
    }
    std::string text = testing::ReadFile(SettingsFile());
    EXPECT_TRUE(text.ends_with("\n[PusteMiejsca]\nAdvComboBoxPusteMiejsca=1\n")) << text;
    EXPECT_EQ(text.find("[Druk]"), std::string::npos) << text;
    {
        const auto again = MakeWindow();
        EXPECT_EQ(Controls(*again).AdvComboBoxPusteMiejsca()->currentIndex(), 1);
        Controls(*again).AdvComboBoxPusteMiejsca()->setCurrentIndex(0);
        again->close();
    }
    text = testing::ReadFile(SettingsFile());
    EXPECT_TRUE(text.ends_with("\n[PusteMiejsca]\nAdvComboBoxPusteMiejsca=0\n")) << text;
}

// Ticking large print leaves "10" the only number of problems, a larger choice becoming "10",
// and disables the sets-per-page list, which large print does not follow; clearing it offers
// every number again with the teacher's choice back, and the list again with its choice.
TEST_F(WindowTest, LargePrintOffersTenProblemsAtMostAndOneSetPerPage) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    QComboBox* problems = ui.AdvComboBoxLiczbaZadan();
    problems->setCurrentIndex(2);
    QComboBox* perPage = ui.AdvComboBoxLiczbaNaStronie();
    const auto* perPageLabel =
        window->findChild<QLabel*>(QStringLiteral("AdvComboBoxLiczbaNaStronieLabel"));
    ASSERT_NE(perPageLabel, nullptr);
    perPage->setCurrentIndex(1);
    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    EXPECT_FALSE(perPage->isEnabled());
    EXPECT_FALSE(perPageLabel->isEnabled());
    ASSERT_EQ(problems->count(), 1);
    EXPECT_EQ(problems->currentText().toStdString(), "10");
    EXPECT_EQ(window->ReadFormOptions().AdvComboBoxLiczbaZadan, 0);
    const Result<SheetDefinition> spec = window->CurrentSpec();
    ASSERT_TRUE(spec.ok()) << spec.message();
    EXPECT_TRUE(spec.value().print.largePrint);
    EXPECT_EQ(spec.value().print.problemsPerSet, 10);

    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    QStringList entries;
    for (int i = 0; i < problems->count(); ++i) entries << problems->itemText(i);
    EXPECT_EQ(entries, QStringList({"10", "15", "18"}));
    EXPECT_EQ(problems->currentText().toStdString(), "18");
    EXPECT_TRUE(perPage->isEnabled());
    EXPECT_TRUE(perPageLabel->isEnabled());
    EXPECT_EQ(perPage->currentIndex(), 1);

    // And again: "15" comes back as "18" did; a choice of "10" was never taken away.
    problems->setCurrentIndex(1);
    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    EXPECT_EQ(problems->currentText().toStdString(), "10");
    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    EXPECT_EQ(problems->currentText().toStdString(), "15");
    problems->setCurrentIndex(0);
    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    EXPECT_EQ(problems->currentText().toStdString(), "10");
}

// A file that keeps large print with 18 problems (written by hand) shows "10", and is saved so;
// large print goes to its own section.
TEST_F(WindowTest, AStoredLargePrintShowsTenProblemsAndIsSavedInItsSection) {
    WriteSettings("[Form]\nAdvComboBoxLiczbaZadan=2\n[Druk]\nAdvOfficeCheckBoxDuzyDruk=1\n");
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        EXPECT_TRUE(ui.AdvOfficeCheckBoxDuzyDruk()->isChecked());
        EXPECT_EQ(ui.AdvComboBoxLiczbaZadan()->count(), 1);
        EXPECT_EQ(ui.AdvComboBoxLiczbaZadan()->currentText().toStdString(), "10");
        EXPECT_FALSE(ui.AdvComboBoxLiczbaNaStronie()->isEnabled());
        window->close();
    }
    const std::string text = testing::ReadFile(SettingsFile());
    EXPECT_NE(text.find("AdvComboBoxLiczbaZadan=0\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("[Druk]\nAdvOfficeCheckBoxDuzyDruk=1\n")) << text;
}

}  // namespace
}  // namespace dudedur::app
