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
        const Controls ui(*window);
        EXPECT_EQ(ui.AdvComboBoxPrzekraczanie()->currentText().toStdString(), "dowolnie");
        EXPECT_EQ(ui.AdvComboBoxPowtorzenia()->currentText().toStdString(), "dozwolone");
        EXPECT_FALSE(ui.AdvOfficeCheckBoxLiniaUcznia()->isChecked());
        window->close();
    }
    const std::string text = FileText(SettingsFile());
    EXPECT_TRUE(text.starts_with("[Form]\n")) << text;
    EXPECT_EQ(text.find("Dodatkowe"), std::string::npos) << text;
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
    const std::string text = FileText(SettingsFile());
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
        QTRY_COMPARE_WITH_TIMEOUT(ui.LabelPasujace()->text().toStdString(), text, 5000);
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

TEST_F(WindowTest, TooFewExercisesForNoRepeatsAreShownInRed) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // Multiplication alone, 0 and 1 skipped, within 20: 27 exercises; ten sets of 18 need 180.
    ui.CBDodawanie()->setChecked(false);
    ui.CBMnozenie()->setChecked(true);
    ui.AdvOfficeCheckBoxPominZeroIJeden()->setChecked(true);
    ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(6);
    ui.AdvComboBoxLiczbaZadan()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(ui.LabelPasujace()->text().toStdString(),
                              std::string("Pasujących zadań: 27"), 5000);
    ui.AdvComboBoxPowtorzenia()->setCurrentIndex(1);  // within a set: 18 needed, 27 fit
    QTRY_COMPARE_WITH_TIMEOUT(ui.LabelPasujace()->text().toStdString(),
                              std::string("Pasujących zadań: 27"), 5000);
    ui.AdvComboBoxPowtorzenia()->setCurrentIndex(2);  // within the sheet: 180 needed
    QTRY_COMPARE_WITH_TIMEOUT(ui.LabelPasujace()->text().toStdString(),
                              std::string("Pasujących zadań: 27 – za mało, by się nie powtarzały"),
                              5000);
    EXPECT_NE(ui.LabelPasujace()->styleSheet().toStdString(), "");
}

}  // namespace
}  // namespace dudedur::app
