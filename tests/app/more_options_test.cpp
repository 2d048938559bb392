// The page "Więcej opcji", its section of the settings file, and the live count of exercises.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <sstream>

#include "window_fixture.h"

namespace dudedur::app {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WindowTest, MoreOptionsStartAtTheirDefaultsAndLeaveTheSettingsFileAsItWas) {
    {
        const auto window = MakeWindow();
        EXPECT_EQ(window->AdvComboBoxPrzekraczanie->currentText().toStdString(), "dowolnie");
        EXPECT_EQ(window->AdvComboBoxPowtorzenia->currentText().toStdString(), "dozwolone");
        EXPECT_FALSE(window->AdvOfficeCheckBoxLiniaUcznia->isChecked());
        window->close();
    }
    const std::string text = FileText(SettingsFile());
    EXPECT_TRUE(text.starts_with("[Form]\n")) << text;
    EXPECT_EQ(text.find("Dodatkowe"), std::string::npos) << text;
}

TEST_F(WindowTest, MoreOptionsAreSavedInTheirOwnSectionAndLoadedBack) {
    {
        const auto window = MakeWindow();
        window->AdvComboBoxPrzekraczanie->setCurrentIndex(1);
        window->AdvComboBoxPowtorzenia->setCurrentIndex(2);
        window->AdvOfficeCheckBoxLiniaUcznia->setChecked(true);
        window->close();
    }
    const std::string text = FileText(SettingsFile());
    EXPECT_NE(text.find("[Dodatkowe]\nAdvComboBoxPrzekraczanie=1\nAdvComboBoxPowtorzenia=2\n"
                        "AdvOfficeCheckBoxLiniaUcznia=1\n"),
              std::string::npos)
        << text;
    const auto again = MakeWindow();
    EXPECT_EQ(again->AdvComboBoxPrzekraczanie->currentIndex(), 1);
    EXPECT_EQ(again->AdvComboBoxPowtorzenia->currentIndex(), 2);
    EXPECT_TRUE(again->AdvOfficeCheckBoxLiniaUcznia->isChecked());
    const settings::FormOptions read = again->ReadFormOptions();
    EXPECT_EQ(read.AdvComboBoxPowtorzenia, 2);
}

TEST_F(WindowTest, GenerateButtonAndCountShowOnBothOptionsPages) {
    const auto window = MakeWindow();
    Show(*window);
    struct Case {
        QWidget* page;
        bool shown;
    };
    const Case cases[] = {{window->AdvOfficePageWiecej, true},
                          {window->AdvOfficePage1, false},
                          {window->AdvOfficePagerTesty, true}};
    for (const Case& c : cases) {
        window->AdvOfficePager1->setCurrentWidget(c.page);
        EXPECT_EQ(window->AdvGlowButtonGen->isVisible(), c.shown)
            << c.page->objectName().toStdString();
        EXPECT_EQ(window->LabelPasujace->isVisible(), c.shown)
            << c.page->objectName().toStdString();
    }
}

TEST_F(WindowTest, TheCountFollowsTheOptions) {
    const auto window = MakeWindow();
    const auto shows = [&](const std::string& text) {
        QTRY_COMPARE_WITH_TIMEOUT(window->LabelPasujace->text().toStdString(), text, 5000);
    };
    // First run: addition within 10, two arguments.
    shows("Pasujących zadań: 66");
    window->CBMnozenie->setChecked(true);
    shows("Pasujących zadań: 133");
    window->AdvOfficeCheckBoxTrzSkladniki->setChecked(true);
    window->CBOdejmowanie->setChecked(true);
    window->CBDzielenie->setChecked(true);
    window->ComboZakresDodawanie->setCurrentIndex(6);
    window->ComboZakresOdejmowanie->setCurrentIndex(4);
    shows("Pasujących zadań: 1 112 935");
    EXPECT_EQ(window->LabelPasujace->styleSheet().toStdString(), "");

    window->CBDodawanie->setChecked(false);
    window->CBOdejmowanie->setChecked(false);
    window->CBMnozenie->setChecked(false);
    window->CBDzielenie->setChecked(false);
    shows("Żadne zadanie nie pasuje do wybranych opcji");
    EXPECT_NE(window->LabelPasujace->styleSheet().toStdString(), "");
}

TEST_F(WindowTest, TooFewExercisesForNoRepeatsAreShownInRed) {
    const auto window = MakeWindow();
    // Multiplication alone, 0 and 1 skipped, within 20: 27 exercises; ten sets of 18 need 180.
    window->CBDodawanie->setChecked(false);
    window->CBMnozenie->setChecked(true);
    window->AdvOfficeCheckBoxPominZeroIJeden->setChecked(true);
    window->AdvComboBoxLiczbaZestawow->setCurrentIndex(6);
    window->AdvComboBoxLiczbaZadan->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(window->LabelPasujace->text().toStdString(),
                              std::string("Pasujących zadań: 27"), 5000);
    window->AdvComboBoxPowtorzenia->setCurrentIndex(1);  // within a set: 18 needed, 27 fit
    QTRY_COMPARE_WITH_TIMEOUT(window->LabelPasujace->text().toStdString(),
                              std::string("Pasujących zadań: 27"), 5000);
    window->AdvComboBoxPowtorzenia->setCurrentIndex(2);  // within the sheet: 180 needed
    QTRY_COMPARE_WITH_TIMEOUT(window->LabelPasujace->text().toStdString(),
                              std::string("Pasujących zadań: 27 – za mało, by się nie powtarzały"),
                              5000);
    EXPECT_NE(window->LabelPasujace->styleSheet().toStdString(), "");
}

}  // namespace
}  // namespace dudedur::app
