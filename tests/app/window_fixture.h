// A main window on real services (settings store, generate action) under a temporary HOME, with
// the boxes and the desktop's opener replaced by recorders, so nothing blocks or leaves the test.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/form_zadania_form.h"
#include "app/window_services.h"
#include "scoped_environment.h"
#include "temp_folder.h"

namespace dudedur::app {

// The controls of a window, found by their object names as a test or a tool reaches them; a
// control that is not there fails the test. The help page's labels are there once the page has
// been shown.
class Controls {
  public:
    explicit Controls(const QWidget& window) : window_(window) {}

    QTabWidget* AdvOfficePager1() const { return Find<QTabWidget>("AdvOfficePager1"); }
    QWidget* AdvOfficePagerTesty() const { return Find<QWidget>("AdvOfficePagerTesty"); }
    QWidget* AdvOfficePageWiecej() const { return Find<QWidget>("AdvOfficePageWiecej"); }
    QWidget* AdvOfficePageCzesci() const { return Find<QWidget>("AdvOfficePageCzesci"); }
    QWidget* AdvOfficePageKlasa() const { return Find<QWidget>("AdvOfficePageKlasa"); }
    QComboBox* AdvComboBoxArkuszDla() const { return Find<QComboBox>("AdvComboBoxArkuszDla"); }
    QSpinBox* AdvSpinEditLiczbaGrup() const { return Find<QSpinBox>("AdvSpinEditLiczbaGrup"); }
    QWidget* AdvOfficePagePodglad() const { return Find<QWidget>("AdvOfficePagePodglad"); }
    QWidget* AdvOfficePage1() const { return Find<QWidget>("AdvOfficePage1"); }
    QGroupBox* AdvGroupBox3() const { return Find<QGroupBox>("AdvGroupBox3"); }
    QCheckBox* CBDodawanie() const { return Find<QCheckBox>("CBDodawanie"); }
    QCheckBox* CBOdejmowanie() const { return Find<QCheckBox>("CBOdejmowanie"); }
    QCheckBox* CBMnozenie() const { return Find<QCheckBox>("CBMnozenie"); }
    QCheckBox* CBDzielenie() const { return Find<QCheckBox>("CBDzielenie"); }
    QCheckBox* AdvOfficeCheckBoxTrzSkladniki() const {
        return Find<QCheckBox>("AdvOfficeCheckBoxTrzSkladniki");
    }
    QCheckBox* AdvOfficeCheckBoxNawiasy() const {
        return Find<QCheckBox>("AdvOfficeCheckBoxNawiasy");
    }
    QCheckBox* AdvOfficeCheckBoxNiewiadoma() const {
        return Find<QCheckBox>("AdvOfficeCheckBoxNiewiadoma");
    }
    QCheckBox* AdvOfficeCheckBoxPominZeroIJeden() const {
        return Find<QCheckBox>("AdvOfficeCheckBoxPominZeroIJeden");
    }
    QComboBox* ComboZakresDodawanie() const { return Find<QComboBox>("ComboZakresDodawanie"); }
    QComboBox* ComboZakresOdejmowanie() const { return Find<QComboBox>("ComboZakresOdejmowanie"); }
    QComboBox* AdvComboBoxLiczbaZadan() const { return Find<QComboBox>("AdvComboBoxLiczbaZadan"); }
    QComboBox* AdvComboBoxLiczbaZestawow() const {
        return Find<QComboBox>("AdvComboBoxLiczbaZestawow");
    }
    QComboBox* AdvComboBoxLiczbaNaStronie() const {
        return Find<QComboBox>("AdvComboBoxLiczbaNaStronie");
    }
    QComboBox* AdvComboBoxPrzekraczanie() const {
        return Find<QComboBox>("AdvComboBoxPrzekraczanie");
    }
    QComboBox* AdvComboBoxPowtorzenia() const { return Find<QComboBox>("AdvComboBoxPowtorzenia"); }
    QComboBox* AdvComboBoxPusteMiejsca() const {
        return Find<QComboBox>("AdvComboBoxPusteMiejsca");
    }
    QCheckBox* AdvOfficeCheckBoxLiniaUcznia() const {
        return Find<QCheckBox>("AdvOfficeCheckBoxLiniaUcznia");
    }
    QGroupBox* AdvGroupBox4() const { return Find<QGroupBox>("AdvGroupBox4"); }
    QGroupBox* AdvGroupBox5() const { return Find<QGroupBox>("AdvGroupBox5"); }
    QGroupBox* AdvGroupBox6() const { return Find<QGroupBox>("AdvGroupBox6"); }
    QCheckBox* AdvOfficeCheckBoxDuzyDruk() const {
        return Find<QCheckBox>("AdvOfficeCheckBoxDuzyDruk");
    }
    QSpinBox* AdvSpinEditNajmniejszaLiczba() const {
        return Find<QSpinBox>("AdvSpinEditNajmniejszaLiczba");
    }
    QSpinBox* AdvSpinEditNajmniejszyWynik() const {
        return Find<QSpinBox>("AdvSpinEditNajmniejszyWynik");
    }
    // The check box of the times table of n, 0 to 10.
    QCheckBox* AdvOfficeCheckGroupTabliczka(int n) const {
        return Find<QCheckBox>(("AdvOfficeCheckGroupTabliczka" + std::to_string(n)).c_str());
    }
    QProgressBar* AdvProgress1() const { return Find<QProgressBar>("AdvProgress1"); }
    QLabel* LabelPasujace() const { return Find<QLabel>("LabelPasujace"); }
    QLabel* HTMLabel1() const { return Find<QLabel>("HTMLabel1"); }
    QPushButton* AdvGlowButtonGen() const { return Find<QPushButton>("AdvGlowButtonGen"); }
    QPushButton* AdvGlowButton1() const { return Find<QPushButton>("AdvGlowButton1"); }
    QLabel* HTMLabel3() const { return Find<QLabel>("HTMLabel3"); }
    QLabel* HTMLabel4() const { return Find<QLabel>("HTMLabel4"); }
    QLabel* HTMLabelStrony() const { return Find<QLabel>("HTMLabelStrony"); }
    QLabel* HTMLabelNowaWersja() const { return Find<QLabel>("HTMLabelNowaWersja"); }

    // The controls of `names` in the order the window's focus chain reaches them, once around from
    // the generate button.
    QStringList FocusOrder(const QStringList& names) const {
        QStringList chain;
        QWidget* widget = AdvGlowButtonGen();
        do {
            if (names.contains(widget->objectName()) && !chain.contains(widget->objectName())) {
                chain << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != AdvGlowButtonGen());
        return chain;
    }

  private:
    template <typename Control>
    Control* Find(const char* name) const {
        auto* control = window_.findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << "no control " << name;
        return control;
    }

    const QWidget& window_;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        environment.Set("HOME", home.path());
        environment.Unset("XDG_CONFIG_HOME");
        environment.Unset("XDG_DOCUMENTS_DIR");
    }

    WindowServices Services() {
        WindowServices services = DefaultWindowServices();
        services.showMessage = [this](QWidget*, const std::string& text) {
            messages.push_back(text);
        };
        services.showError = [this](QWidget*, const std::string& message) {
            errors.push_back(message);
        };
        services.openTarget = [this](const std::string& target) { opened.push_back(target); };
        // The box that asks before a broken promise answers with `writeAnyway`.
        services.askToWriteAnyway = [this](QWidget*, const std::string& warning) {
            asked.push_back(warning);
            return writeAnyway;
        };
        // The file dialog answers with `chosenFile`, as if the user had picked it.
        services.chooseSheetFile = [this](QWidget*, SheetFileChoice, const std::string&) {
            return chosenFile;
        };
        services.chooseClassListFile = [this](QWidget*, const std::string&) { return chosenFile; };
        // The code box answers with the next of `givenCodes`, as if the user had typed it, then
        // with nothing (the box closed); what it held each time goes to `codeBoxTexts`.
        services.askSheetCode = [this](QWidget*, const std::string& typed) {
            codeBoxTexts.push_back(typed);
            if (givenCodes.empty()) return std::string();
            std::string code = givenCodes.front();
            givenCodes.erase(givenCodes.begin());
            return code;
        };
        return services;
    }

    std::unique_ptr<TFormZadaniaForm> MakeWindow() {
        return std::make_unique<TFormZadaniaForm>(Services());
    }
    std::unique_ptr<TFormZadaniaForm> MakeWindow(WindowServices services) {
        return std::make_unique<TFormZadaniaForm>(std::move(services));
    }

    // Shown and active, as the user sees it.
    static void Show(TFormZadaniaForm& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::string SettingsFile() const { return home / ".config/ruzerod/dudedur/dudedur.ini"; }
    std::string OutputFolder() const { return home / "Documents/Dudedur/"; }

    void WriteSettings(const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path());
        std::ofstream(SettingsFile()) << text;
    }

    std::vector<std::string> OutputFiles() const {
        std::vector<std::string> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(OutputFolder(), ignored)) {
            files.push_back(entry.path().string());
        }
        return files;
    }

    testing::TempFolder home;
    testing::ScopedEnvironment environment;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> opened;
    std::vector<std::string> asked;
    bool writeAnyway = true;
    std::string chosenFile;
    std::vector<std::string> givenCodes;
    std::vector<std::string> codeBoxTexts;
};

// Waits up to five seconds, handling events, for `label` to read `text`. (Qt's QTRY_ macros
// report to Qt's test log, not to GoogleTest, so a test that used them could not fail.)
inline ::testing::AssertionResult EventuallyReads(const QLabel* label, const std::string& text) {
    if (QTest::qWaitFor([&] { return label->text().toStdString() == text; }, 5000)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "reads \"" << label->text().toStdString() << "\", not \"" << text << "\"";
}

}  // namespace dudedur::app
