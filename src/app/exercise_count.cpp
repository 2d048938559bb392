// The live count of the exercises that fit the options the window shows, counted off the
// window's thread as the options change.
#include <QLabel>
#include <QPointer>
#include <QThreadPool>

#include "app/form_zadania_form.h"
#include "frontend/form_request.h"
#include "model/catalogue_count.h"

namespace dudedur::app {
namespace {

// A number with its thousands set apart by spaces: 1 112 935.
QString Grouped(int64_t number) {
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
    return digits;
}

}  // namespace

void TFormZadaniaForm::BuildCountLabel() {
    // Right of the tabs, so that it is in sight on both options pages.
    LabelPasujace = new QLabel(Panel2);
    LabelPasujace->setObjectName(QStringLiteral("LabelPasujace"));
    LabelPasujace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelPasujace->setGeometry(250, 1, 314, 20);
    LabelPasujace->setAccessibleName(QStringLiteral("Pasujących zadań"));
}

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
                if (window && request == window->countRequest_) window->ShowCount(count, print);
            },
            Qt::QueuedConnection);
    });
}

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
    LabelPasujace->setStyleSheet(warning ? QStringLiteral("color: #C00000;") : QString());
}

}  // namespace dudedur::app
