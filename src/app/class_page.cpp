/*
 * Builds the lower part of the "Klasa" page at fixed pixel places, fills the list editor from the
 * window's text and keeps the two in step. Every edit copies the editor's text into the window's
 * string, recounts the names and calls the host's listChanged. Loading from a file asks the host
 * for a path, reads it with ReadClassList and puts the names into the editor, so the edit path
 * does the rest; a refused file only reaches showMessage. The count label parses the stored text,
 * and for a list that would be refused it counts non-blank lines and gives the reason in a tinted
 * tip.
 */
#include "app/class_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

#include "app/office_style.h"
#include "settings/class_list.h"

namespace dudedur::app {
namespace {

// The page's controls, in pixels of the area below the group box "Arkusz dla" and of their group
// boxes.
constexpr int kListBoxHeight = 254;
// One height shared by the count label, both buttons and the code hint, so they line up in a row.
constexpr int kButtonHeight = 24;

// The accessible name drops the '…', so "Wczytaj z pliku…" is read out as "Wczytaj z pliku".
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    // Read out without the dots of a button that opens a box.
    button->setAccessibleName(QString(caption).remove(u'…'));
    button->setGeometry(place);
    return button;
}

}  // namespace

// The order matters: the controls must exist before the text is set, and the text is set before
// textChanged is connected, so the first fill neither rewrites listText_ nor calls listChanged;
// the count is therefore shown by hand.
ClassPage::ClassPage(std::string& listText, Host host, QWidget* parent)
    : QWidget(parent), listText_(listText), host_(std::move(host)) {
    setObjectName(QStringLiteral("ClassPage"));
    BuildControls();
    list_->setPlainText(QString::fromStdString(listText_));
    ShowNameCount();
    connect(list_, &QPlainTextEdit::textChanged, this, [this] { ListEdited(); });
    connect(load_, &QPushButton::clicked, this, [this] { LoadListFromFile(); });
    connect(fromCode_, &QPushButton::clicked, this, [this] { host_.sheetFromCode(); });
}

void ClassPage::BuildControls() {
    auto* group = new QGroupBox(QStringLiteral("  Lista uczniów  "), this);
    group->setObjectName(QStringLiteral("AdvGroupBoxListaUczniow"));
    group->setGeometry(12, 0, 545, kListBoxHeight);

    auto* hint = new QLabel(
        QStringLiteral("Dla arkusza uczniów z listy: jedno imię i nazwisko w wierszu."), group);
    hint->setObjectName(QStringLiteral("LabelListaUczniow"));
    hint->setGeometry(12, 20, 521, 20);

    list_ = new QPlainTextEdit(group);
    list_->setObjectName(QStringLiteral("MemoListaUczniow"));
    list_->setAccessibleName(QStringLiteral("Lista uczniów"));
    list_->setTabChangesFocus(true);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The editor ends at 42 + 178 = 220, leaving room for the row at 228, whose 24 px end at 252
    // inside the box's 254.
    list_->setGeometry(12, 42, 521, 178);
    hint->setBuddy(list_);

    count_ = new QLabel(group);
    count_->setObjectName(QStringLiteral("LabelLiczbaUczniow"));
    count_->setGeometry(12, 228, 300, kButtonHeight);

    constexpr int kLoadWidth = 129;
    // The right edge of 533 is the editor's right edge (12 + 521), so the button starts at 533 -
    // 129 = 404.
    load_ = AddButton(group, "ButtonWczytajListe", QStringLiteral("Wczytaj z pliku…"),
                      {533 - kLoadWidth, 228, kLoadWidth, kButtonHeight});

    auto* code = new QGroupBox(QStringLiteral("  Kod arkusza  "), this);
    code->setObjectName(QStringLiteral("AdvGroupBoxKodArkusza"));
    // Starts 8 px below the list's box: 254 + 8 = 262.
    code->setGeometry(12, kListBoxHeight + 8, 545, 56);
    fromCode_ = AddButton(code, "ButtonArkuszZKodu", QStringLiteral("Arkusz z kodu…"),
                          {12, 22, kLoadWidth, kButtonHeight});
    auto* codeHint =
        new QLabel(QStringLiteral("Drukuje jeszcze raz wersję z kodem ze stopki arkusza."), code);
    codeHint->setObjectName(QStringLiteral("LabelKodArkusza"));
    // Starts 10 px right of the button (12 + 129 + 10 = 151) and is 521 - 139 = 382 wide, so it
    // also ends at 533.
    codeHint->setGeometry(12 + kLoadWidth + 10, 22, 521 - kLoadWidth - 10, kButtonHeight);
}

std::vector<QWidget*> ClassPage::TabOrder() const { return {list_, load_, fromCode_}; }

void ClassPage::LoadListFromFile() {
    const std::string path = host_.chooseListFile();
    // No path leaves the list as it was.
    if (path.empty()) return;
    const Result<std::vector<std::string>> names = settings::ReadClassList(path);
    if (!names.ok()) {
        // A refused file leaves the editor and listText_ untouched.
        host_.showMessage(names.message());
        return;
    }
    // textChanged makes it the list's text and tells the window.
    list_->setPlainText(QString::fromStdString(settings::ClassListText(names.value())));
}

void ClassPage::ListEdited() {
    // listText_ refers to the window's string, so it must be written before ShowNameCount parses
    // it and before the host is told.
    listText_ = list_->toPlainText().toStdString();
    ShowNameCount();
    host_.listChanged();
}

void ClassPage::ShowNameCount() {
    const Result<std::vector<std::string>> names = settings::ParseClassList(listText_);
    if (names.ok()) {
        count_->setText(QStringLiteral("Nazwisk na liście: %1").arg(names.value().size()));
        // Clears the tip and tint left by an earlier refused text.
        count_->setToolTip({});
        count_->setStyleSheet({});
        return;
    }
    // A list that would be refused: the lines that hold a name, and why in the tip.
    qsizetype lines = 0;
    for (const QString& line : QString::fromStdString(listText_).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) ++lines;
    }
    count_->setText(QStringLiteral("Nazwisk na liście: %1").arg(lines));
    // For "Jan\n\n  \nOla" the count shows 2. A refused text with no non-blank lines shows 0 with
    // no tip or tint.
    count_->setToolTip(lines == 0 ? QString() : QString::fromStdString(names.message()));
    count_->setStyleSheet(lines == 0 ? QString() : WarningStyleSheet());
}

}  // namespace dudedur::app
