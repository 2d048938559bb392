// The event handlers of the main window and the guard that keeps an escaping exception from
// ending the program.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "app/form_zadania_form.h"
#include "frontend/form_request.h"
#include "model/sweep.h"

namespace dudedur::app {

void TFormZadaniaForm::ConnectHandlers() {
    connect(AdvGlowButtonGen, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { AdvGlowButtonGenClick(); }); });
    connect(AdvGlowButton1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { AdvGlowButton1Click(); }); });
    // clicked, not toggled: loading the options must not run the rule box by box.
    connect(AdvOfficeCheckBoxTrzSkladniki, &QCheckBox::clicked, this,
            [this] { RunGuarded([this] { AdvOfficeCheckBoxTrzSkladnikiClick(); }); });
    connect(AdvOfficePager1, &QTabWidget::currentChanged, this,
            [this] { RunGuarded([this] { AdvOfficePager1Change(); }); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused == nullptr) {
            focusLeftProgram_ = true;
        } else if (focused != windowHandle()) {
            focusLeftProgram_ = false;  // a window of the program, such as a box
        }
    });
    // Every option change updates the count of exercises that fit.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::toggled, this, [this] { RunGuarded([this] { UpdateCount(); }); });
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this,
                [this] { RunGuarded([this] { UpdateCount(); }); });
    }
    UpdateCount();
    ConnectLink(HTMLabel1);
}

void TFormZadaniaForm::ConnectLink(QLabel* link) {
    connect(link, &QLabel::linkActivated, this,
            [this](const QString& target) { RunGuarded([&] { OpenLink(target); }); });
}

void TFormZadaniaForm::RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("");
    }
}

bool TFormZadaniaForm::event(QEvent* event) {
    // The window becomes the program's active window when it is first shown and when it takes
    // the focus back from another window of the program; coming back from another program (the
    // PDF viewer, the browser of a link) leaves its page and place as the user left them.
    if (event->type() == QEvent::WindowActivate) {
        if (!focusLeftProgram_) RunGuarded([this] { FormActivate(); });
        focusLeftProgram_ = false;
    }
    return QWidget::event(event);
}

void TFormZadaniaForm::closeEvent(QCloseEvent* event) {
    RunGuarded([this] { FormClose(); });
    event->accept();
}

void TFormZadaniaForm::FormActivate() {
    AdvOfficeCheckBoxTrzSkladnikiClick();
    AdvOfficePager1->setCurrentWidget(AdvOfficePagerTesty);  // raises AdvOfficePager1Change
    constexpr int kTopEdge = 40;
    move(x(), kTopEdge);
}

void TFormZadaniaForm::FormClose() {
    // The store fails silently: the values concerned are lost, nothing else.
    static_cast<void>(services_.saveSettings(SettingsFile, ReadFormOptions()));
}

void TFormZadaniaForm::AdvGlowButton1Click() { close(); }

void TFormZadaniaForm::AdvGlowButtonGenClick() {
    Result<GenerateRequest> request = RequestFromForm(ReadFormOptions());
    if (!request.ok()) {
        model.ClearGroups();
        ShowFailure(request.status());
        return;
    }
    request.value().outputFolder = OutputFolder;
    request.value().open = true;

    WorksheetSession session{model, RolePDF1, DocumentTime};
    const Result<std::string> written = services_.generate(
        request.value(), session,
        [this](int32_t position, int32_t maximum) { ShowProgress(position, maximum); });
    DocumentTime = session.documentTime;
    if (!written.ok()) ShowFailure(written.status());
}

void TFormZadaniaForm::AdvOfficeCheckBoxTrzSkladnikiClick() {
    const bool threeArguments = AdvOfficeCheckBoxTrzSkladniki->isChecked();
    if (!threeArguments) AdvOfficeCheckBoxNawiasy->setChecked(false);
    AdvOfficeCheckBoxNawiasy->setEnabled(threeArguments);
}

void TFormZadaniaForm::AdvOfficePager1Change() {
    const bool help = AdvOfficePager1->currentWidget() == AdvOfficePage1;
    if (help) BuildHelpPageOnce();
    // Shown on both options pages, hidden on the help page.
    AdvGlowButtonGen->setVisible(!help);
    LabelPasujace->setVisible(!help);
}

void TFormZadaniaForm::OpenLink(const QString& target) {
    services_.openTarget(target.toStdString());
}

void TFormZadaniaForm::ShowMessage(const std::string& text) {
    services_.showMessage(this, text);
    // The window takes the focus back from the box; activate it here rather than trust every
    // window system to report that.
    FormActivate();
}

void TFormZadaniaForm::ShowFailure(const Status& failure) {
    // What the user can act on goes into a message box; anything else into the error box.
    if (failure.IsRefusal()) {
        ShowMessage(failure.message());
    } else {
        ShowError(failure.message());
    }
}

void TFormZadaniaForm::ShowError(const std::string& message) {
    services_.showError(this, message);
    FormActivate();
}

void TFormZadaniaForm::ShowProgress(int32_t position, int32_t maximum) {
    AdvProgress1->setMaximum(maximum);
    // The last position is one above the maximum; a QProgressBar ignores such a value, so it
    // is shown as the full bar it stands for.
    AdvProgress1->setValue(std::min(position, maximum));
    // The sweep processes no events; paint the bar now.
    AdvProgress1->repaint();
}

}  // namespace dudedur::app
