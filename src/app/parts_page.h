// The page "Części arkusza": the parts of a sheet in parts, listed in order, each made from the
// options the other pages show ("Dodaj bieżące opcje", "Zastąp bieżącymi"), shown there again for
// editing ("Pokaż w opcjach"), moved, removed, given its number of problems and its instruction;
// and the whole sheet saved to a sheet file and opened again. The parts themselves are the
// window's: the page edits them and tells the window after every change.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/window_services.h"
#include "settings/sheet_plan.h"
#include "worksheet/blank_style.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace dudedur::app {

// The parts as the window holds them: each one's form list in step with its missing-argument box
// (settings::ApplyFormRule), as files keep the argument form in the box alone.
std::vector<settings::PartOptions> PartsAsShown(std::vector<settings::PartOptions> parts);

class PartsPage : public QWidget {
    Q_OBJECT

  public:
    // What the page asks of the window.
    struct Host {
        // The options the option pages show.
        std::function<settings::FormOptions()> readOptions;
        // Shows options on the option pages, the sheet's and the parts' alike.
        std::function<void(const settings::FormOptions&)> showOptions;
        // Turns to the first option page.
        std::function<void()> turnToOptions;
        // The parts, or the sheet's options, changed.
        std::function<void()> partsChanged;
        // A refusal or a failure the user can act on, in the message box.
        std::function<void(const std::string&)> showMessage;
        // The sheet file to save to or open; empty when the user gave none.
        std::function<std::string(SheetFileChoice)> chooseFile;
    };

    // Edits `parts`, which must outlive the page.
    PartsPage(std::vector<settings::PartOptions>& parts, Host host, QWidget* parent);

    // Lists the parts again, keeping the selection where it can; for parts changed elsewhere.
    void ShowParts();
    // The selected part's place from 0, or -1.
    int Selected() const;
    void Select(int place);

    // The actions of the page's buttons; each explains a refusal in the message box.
    void AddCurrent();
    void ReplaceSelected();
    void ShowSelectedInOptions();
    void MoveSelected(int step);
    void RemoveSelected();
    void SaveSheet();
    void OpenSheet();

  private:
    void BuildControls();
    // A part of the options shown, with `problems` and `instruction`, or the refusal of it.
    bool MakePart(int32_t problems, settings::PartOptions& part);
    int32_t RowsOfOthers(int place) const;
    // How the sheet of the options shown draws its blanks, which the form's own instructions
    // follow.
    BlankStyle DrawnBlanks() const;
    void ShowSelection();
    void ProblemsChanged(int problems);
    void InstructionEdited(const QString& text);
    void Changed();

    std::vector<settings::PartOptions>& parts_;
    Host host_;
    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QPushButton* remove_ = nullptr;
    QSpinBox* problems_ = nullptr;
    QLabel* limit_ = nullptr;
    QLineEdit* instruction_ = nullptr;
    QLabel* rows_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* open_ = nullptr;
};

}  // namespace dudedur::app
