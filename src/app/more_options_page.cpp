// The page "Więcej opcji": the options beyond the settings page, made from the option table's
// section "Dodatkowe", and the live count of the exercises that fit the current options.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QThreadPool>
#include <string>

#include "app/form_zadania_form.h"
#include "frontend/form_request.h"
#include "model/catalogue_count.h"
#include "settings/option_keys.h"

namespace dudedur::app {
namespace {

// A string_view need not end in a null, so the length is passed rather than relying on a
// terminator.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number with its thousands set apart by spaces: 1 112 935.
QString Grouped(int64_t number) {
    QString digits = QString::number(number);
    // Worked example: 1112935 gives "1112935" of size 7; a space goes in at 4 ("1112 935"), then
    // at 1 ("1 112 935"); at -2 the loop stops. Three digits or fewer get no space.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
    return digits;
}

}  // namespace

// Builds the tab "Więcej opcji" and fills its group box from settings::kExtraKeys, one row per
// key: a key with a flag becomes a check box, any other key becomes a pick list with a
// right-aligned caption to its left. Each control takes the key's name as its object name, which
// is how the member pointers are found at the end.
void TFormZadaniaForm::BuildMoreOptionsPage() {
    AdvOfficePageWiecej = new QWidget;
    AdvOfficePageWiecej->setObjectName(QStringLiteral("AdvOfficePageWiecej"));
    AdvOfficePageWiecej->setAttribute(Qt::WA_StyledBackground);
    AdvOfficePager1->addTab(AdvOfficePageWiecej, QStringLiteral("  &Więcej opcji  "));

    AdvGroupBox4 = new QGroupBox(QStringLiteral("  Więcej opcji  "), AdvOfficePageWiecej);
    AdvGroupBox4->setObjectName(QStringLiteral("AdvGroupBox4"));
    AdvGroupBox4->setGeometry(12, 12, 545, 112);

    constexpr int kListLeft = 232;
    constexpr int kLabelGap = 6;
    // Rows are 27 pixels apart from 24: 24, 51, 78, 105 and on, in the order of kExtraKeys.
    int top = 24;
    for (const settings::OptionKey& key : settings::kExtraKeys) {
        const QString name = Text(key.name);
        if (key.flag != nullptr) {
            auto* box = new QCheckBox(Text(key.caption), AdvGroupBox4);
            box->setObjectName(name);
            box->setGeometry(50, top, 365, 20);
        } else {
            auto* list = new QComboBox(AdvGroupBox4);
            list->setObjectName(name);
            list->setGeometry(kListLeft, top, 200, 21);
            for (const std::string_view entry : key.entries) list->addItem(Text(entry));
            auto* label = new QLabel(Text(key.caption), AdvGroupBox4);
            label->setObjectName(name + QStringLiteral("Label"));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The caption spans from 0 to 226 (232 - 6), right-aligned, so its text ends 6 pixels
            // before the list starts.
            label->setGeometry(0, top, kListLeft - kLabelGap, 21);
            // The buddy lets the caption's mnemonic move keyboard focus to the list.
            label->setBuddy(list);
        }
        top += 27;
    }
    // Found by object name only after every row exists; findChild gives nullptr for a name
    // kExtraKeys did not produce.
    AdvComboBoxPrzekraczanie = findChild<QComboBox*>(QStringLiteral("AdvComboBoxPrzekraczanie"));
    AdvComboBoxPowtorzenia = findChild<QComboBox*>(QStringLiteral("AdvComboBoxPowtorzenia"));
    AdvOfficeCheckBoxLiniaUcznia =
        findChild<QCheckBox*>(QStringLiteral("AdvOfficeCheckBoxLiniaUcznia"));
}

void TFormZadaniaForm::BuildCountLabel() {
    // Right of the tabs, so that it is in sight on both options pages.
    LabelPasujace = new QLabel(Panel2);
    LabelPasujace->setObjectName(QStringLiteral("LabelPasujace"));
    LabelPasujace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelPasujace->setGeometry(250, 1, 314, 20);
    LabelPasujace->setAccessibleName(QStringLiteral("Pasujących zadań"));
}

// Turns the form into generation and worksheet options; when either is refused, the label is
// emptied. Otherwise the options are copied into a pool task that counts the catalogue and posts
// the answer back to the window's thread.
void TFormZadaniaForm::UpdateCount() {
    const settings::FormOptions form = ReadFormOptions();
    const Result<GenerationOptions> generation = GenerationOptionsFromForm(form);
    const Result<WorksheetOptions> worksheet = WorksheetOptionsFromForm(form);
    if (!generation.ok() || !worksheet.ok()) {
        LabelPasujace->clear();  // a list without an entry: the generate button tells why
        return;
    }
    // Counted on a worker thread; only the answer to the latest options is shown.
    const int request = ++countRequest_;
    const GenerationOptions options = generation.value();
    const WorksheetOptions print = worksheet.value();
    QPointer<TFormZadaniaForm> window(this);
    QThreadPool::globalInstance()->start([window, request, options, print] {
        const int64_t count = CountCatalogue(options);
        QMetaObject::invokeMethod(
            window,
            [window, request, count, print] {
                // The QPointer turns null once the window is destroyed, so a late answer never
                // touches a freed window.
                if (window && request == window->countRequest_) window->ShowCount(count, print);
            },
            Qt::QueuedConnection);
    });
}

// needed is how many distinct exercises the repeat rule asks for. Within a sheet it is sets times
// problems in 64 bits, e.g. 3 × 10 = 30; within a set it is 10; for any other scope it is 0, so
// only a zero count warns.
void TFormZadaniaForm::ShowCount(int64_t count, const WorksheetOptions& print) {
    const int64_t needed = print.repeats == RepeatScope::kWithinSheet
                               ? int64_t{print.setCount} * print.problemsPerSet
                           : print.repeats == RepeatScope::kWithinSet ? print.problemsPerSet
                                                                      : 0;
    QString text = QStringLiteral("Pasujących zadań: ") + Grouped(count);
    bool warning = false;
    if (count == 0) {
        text = QStringLiteral("Żadne zadanie nie pasuje do wybranych opcji");
        warning = true;
    } else if (count < needed) {
        text += QStringLiteral(" – za mało, by się nie powtarzały");
        warning = true;
    }
    LabelPasujace->setText(text);
    // An empty style sheet takes the red back off after an earlier warning.
    LabelPasujace->setStyleSheet(warning ? QStringLiteral("color: #C00000;") : QString());
}

}  // namespace dudedur::app
