// The lower part of the page "Klasa": the class list the sheet is made for when it is for pupils,
// typed or pasted one name per line or read from a text file ("Wczytaj z pliku…"), with the
// number of names it holds; and "Arkusz z kodu…", which makes one version of a class sheet again
// from the code on its pages. The choice of who the sheet is for and the number of groups stand
// above it on the page, as options of the window. The list's text is the window's: the page
// edits it and tells the window after every change.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dudedur::app {

class ClassPage : public QWidget {
    Q_OBJECT

  public:
    // What the page asks of the window.
    struct Host {
        // The list's text changed.
        std::function<void()> listChanged;
        // A refusal the user can act on, in the message box.
        std::function<void(const std::string&)> showMessage;
        // The class list file to read; empty when the user gave none.
        std::function<std::string()> chooseListFile;
        // Asks for a sheet code and makes that version again.
        std::function<void()> sheetFromCode;
    };

    // Edits `listText`, which must outlive the page.
    ClassPage(std::string& listText, Host host, QWidget* parent);

    // The page's controls in the order the Tab key visits them.
    std::vector<QWidget*> TabOrder() const;

    // The action of "Wczytaj z pliku…"; explains a refused file in the message box.
    void LoadListFromFile();

  private:
    void BuildControls();
    void ListEdited();
    void ShowNameCount();

    std::string& listText_;
    Host host_;
    QPlainTextEdit* list_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* fromCode_ = nullptr;
};

}  // namespace dudedur::app
