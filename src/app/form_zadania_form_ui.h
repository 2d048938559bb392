// Every control of the main window in one struct, built the way uic builds a form: SetupUi fills
// it in named steps. Each control's object name is its member's name; an option's control is
// named by its key in the settings file and made from its row of the option table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "settings/form_options.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace dudedur::app {
class CountLabel;
}

namespace dudedur::app::Ui {

struct FormZadaniaForm {
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QTabWidget* AdvOfficePager1 = nullptr;
    QWidget* AdvOfficePagerTesty = nullptr;   // "Ustawienia"
    QWidget* AdvOfficePageWiecej = nullptr;   // "Więcej opcji"
    QWidget* AdvOfficePageCzesci = nullptr;   // "Części arkusza": empty until first opened
    QWidget* AdvOfficePageKlasa = nullptr;    // "Klasa": its options; the rest once opened
    QWidget* AdvOfficePagePodglad = nullptr;  // "Podgląd": empty until first opened
    QWidget* AdvOfficePage1 = nullptr;        // "Pomoc"
    // The group boxes that hold the options' controls, in the window's tab order.
    QGroupBox* AdvGroupBox2 = nullptr;  // the operations
    QGroupBox* AdvGroupBox1 = nullptr;  // the task options
    QGroupBox* AdvGroupBox3 = nullptr;  // the print options
    QGroupBox* AdvGroupBox4 = nullptr;  // the page "Więcej opcji"
    QGroupBox* AdvGroupBox5 = nullptr;  // the numbers of the exercises, on "Więcej opcji"
    QGroupBox* AdvGroupBox6 = nullptr;  // large print, on "Więcej opcji"
    QGroupBox* AdvGroupBox7 = nullptr;  // who the sheet is for, on "Klasa"
    // The control of each option, by its row of settings::kOptions: a QCheckBox for a flag, a
    // QComboBox for a list, a QSpinBox for a number, and for a number set a plain QWidget that
    // holds a QCheckBox for each number, named by the option's key and the number.
    std::array<QWidget*, settings::kOptions.size()> options{};
    // Beside the options a sheet's parts decide (settings::DecidedByParts), why they are
    // disabled; empty without parts.
    QLabel* LabelDecydujaCzesci = nullptr;
    QProgressBar* AdvProgress1 = nullptr;
    // How many exercises fit the options, right of the tabs.
    CountLabel* LabelPasujace = nullptr;
    // The bottom bar.
    QFrame* AdvPanel1 = nullptr;
    QLabel* HTMLabel1 = nullptr;
    QPushButton* AdvGlowButtonGen = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;
    // The help page's labels: made by SetupHelpPage, when the page is first shown.
    QLabel* HTMLabel3 = nullptr;
    QLabel* HTMLabel4 = nullptr;
    QLabel* HTMLabelStrony = nullptr;  // what each page is for
    QLabel* HTMLabelNowaWersja = nullptr;

    // Builds every control on `form`, the help page's labels aside, in their first state: the
    // layout's own, before the settings store sets the options.
    void SetupUi(QWidget* form);
    // Lays out the help page's texts and links; their layout was a seventh of the window's
    // start-up, for a page that is not on screen then.
    void SetupHelpPage(QWidget* form);

    QCheckBox* CheckBox(const settings::Option& option) const;
    QComboBox* PickList(const settings::Option& option) const;
    QCheckBox* CheckBox(bool settings::FormOptions::*tick) const;
    QComboBox* PickList(int32_t settings::FormOptions::*position) const;
    QSpinBox* SpinBox(const settings::Option& option) const;
    // The label captioning a pick list, spin box or number set; nullptr for a check box.
    QLabel* Label(const settings::Option& option) const;
    // A number set's check boxes, from its least number to its most.
    std::vector<QCheckBox*> NumberBoxes(const settings::Option& option) const;

  private:
    void CreateForm(QWidget* form);
    void CreatePanels(QWidget* form);
    void CreatePages();
    void CreateGroupBoxes();
    void CreateOptionControls();
    void CreatePartsNote();
    void CreateProgressBar();
    void CreateBottomBar();
    void CreateCountLabel();
    void FitCountLabel();
    void SetTabOrder(QWidget* form);

    // The group boxes in the order the Tab key visits them.
    std::array<QGroupBox*, 7> GroupBoxesInTabOrder() const {
        return {AdvGroupBox2, AdvGroupBox1, AdvGroupBox3, AdvGroupBox4,
                AdvGroupBox5, AdvGroupBox6, AdvGroupBox7};
    }
    // The group box of that object name.
    QGroupBox* GroupBox(std::string_view name) const;
};

// Gives each control below `parent` without a font of its own the form's: a style sheet stops
// fonts passing from a widget to its children.
void GiveFormFont(const QWidget* form, QWidget* parent);

}  // namespace dudedur::app::Ui
