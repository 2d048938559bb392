// The main window: its construction, the mapping between its controls and the stored options,
// its handlers, the guard that keeps an escaping exception from ending the program, and the live
// count of the exercises that fit.
#include "app/form_zadania_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QThreadPool>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <span>
#include <string_view>

#include "app/accessibility.h"
#include "app/class_page.h"
#include "app/count_label.h"
#include "app/office_style.h"
#include "app/parts_page.h"
#include "app/preview_page.h"
#include "common/build_info.h"
#include "frontend/form_request.h"
#include "model/random.h"
#include "settings/class_list.h"
#include "settings/option_keys.h"
#include "worksheet/coded_sheet.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_fit.h"
#include "worksheet/sheet_promises.h"
#include "worksheet/write_sheet.h"

namespace dudedur::app {
namespace {

using settings::FormOptions;

void SelectPosition(QComboBox* list, int32_t position) {
    // A position outside the list leaves it with no entry and empty text.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

}  // namespace

TFormZadaniaForm::TFormZadaniaForm(WindowServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), ProgramVersion(kProgramVersion) {
    ui_.SetupUi(this);
    RolePDF1.SetPageSize(psA4);
    RolePDF1.SetOrientation(poPortrait);

    const settings::PreparedSettings prepared = services_.prepareSettings();
    SettingsFolder = prepared.settingsFolder;
    SettingsFile = prepared.settingsFile;
    OutputFolder = prepared.outputFolder;
    // The form list in step with the missing-argument box, which older files hold alone.
    FormOptions shown = prepared.options;
    settings::ApplyFormRule(shown);
    ShowFormOptions(shown);
    AdvOfficeCheckBoxTrzSkladnikiClick();
    parts_ = PartsAsShown(prepared.parts);
    ShowWhatPartsDecide();
    classListText_ = services_.loadClassList(settings::ClassListPath(SettingsFolder));
    loadedClassListText_ = classListText_;
    ShowAudience();

    setWindowTitle(QStringLiteral("Dudedur wersja: ") + QString::fromStdString(ProgramVersion));
    ConnectHandlers();
    MakeAccessible(this);
}

TFormZadaniaForm::~TFormZadaniaForm() {
    // A count still running would answer a window that is gone.
    QThreadPool::globalInstance()->waitForDone();
}

FormOptions TFormZadaniaForm::ReadFormOptions() const {
    FormOptions options;
    for (const settings::Option& option : settings::kOptions) {
        if (option.tick != nullptr) {
            options.*option.tick = ui_.CheckBox(option)->isChecked();
        } else if (option.number != nullptr) {
            options.*option.number = ui_.SpinBox(option)->value();
        } else if (option.numbers != nullptr) {
            settings::NumberSet numbers = 0;
            int32_t n = option.least;
            for (const QCheckBox* box : ui_.NumberBoxes(option)) {
                if (box->isChecked()) numbers = static_cast<settings::NumberSet>(numbers | 1u << n);
                ++n;
            }
            options.*option.numbers = numbers;
        } else {
            // currentIndex() is -1, kNoEntry, for a list with no entry.
            options.*option.position = ui_.PickList(option)->currentIndex();
        }
    }
    return options;
}

void TFormZadaniaForm::ShowFormOptions(const FormOptions& options) {
    // Every entry offered while the positions are set, then those large print allows; a choice
    // held for ordinary print is the shown options' own.
    problemsBeforeLargePrint_ = -1;
    OfferPrintChoices(false);
    // setChecked does not emit clicked, so no handler runs.
    for (const std::size_t index : settings::kReadOrder) {
        const settings::Option& option = settings::kOptions[index];
        if (option.tick != nullptr) {
            ui_.CheckBox(option)->setChecked(options.*option.tick);
        } else if (option.number != nullptr) {
            ui_.SpinBox(option)->setValue(options.*option.number);  // kept within its range
        } else if (option.numbers != nullptr) {
            int32_t n = option.least;
            for (QCheckBox* box : ui_.NumberBoxes(option)) {
                box->setChecked(settings::HasNumber(options.*option.numbers, n++));
            }
        } else {
            SelectPosition(ui_.PickList(option), options.*option.position);
        }
    }
    OfferPrintChoices(options.AdvOfficeCheckBoxDuzyDruk);
}

void TFormZadaniaForm::ConnectHandlers() {
    connect(ui_.AdvGlowButtonGen, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { AdvGlowButtonGenClick(); }); });
    connect(ui_.AdvGlowButton1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { AdvGlowButton1Click(); }); });
    // clicked, not toggled: loading the options must not run the rule box by box.
    connect(ui_.CheckBox(&FormOptions::AdvOfficeCheckBoxTrzSkladniki), &QCheckBox::clicked, this,
            [this] { RunGuarded([this] { AdvOfficeCheckBoxTrzSkladnikiClick(); }); });
    connect(ui_.CheckBox(&FormOptions::AdvOfficeCheckBoxNiewiadoma), &QCheckBox::clicked, this,
            [this](bool ticked) {
                RunGuarded([this, ticked] { AdvOfficeCheckBoxNiewiadomaClick(ticked); });
            });
    // activated, not currentIndexChanged: only the user's choice moves the box.
    connect(ui_.PickList(&FormOptions::AdvComboBoxFormaZadania), &QComboBox::activated, this,
            [this](int position) {
                RunGuarded([this, position] { AdvComboBoxFormaZadaniaChange(position); });
            });
    connect(ui_.CheckBox(&FormOptions::AdvOfficeCheckBoxDuzyDruk), &QCheckBox::clicked, this,
            [this] { RunGuarded([this] { AdvOfficeCheckBoxDuzyDrukClick(); }); });
    connect(ui_.AdvOfficePager1, &QTabWidget::currentChanged, this,
            [this] { RunGuarded([this] { AdvOfficePager1Change(); }); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused == nullptr) {
            focusLeftProgram_ = true;
        } else if (focused != windowHandle()) {
            focusLeftProgram_ = false;  // a window of the program, such as a box
        }
    });
    // Every option change updates the count of exercises that fit, and the preview.
    const auto optionChanged = [this] {
        if (showingOptions_) return;
        RunGuarded([this] {
            ShowAudience();
            UpdateCount();
            RefreshPreview();
        });
    };
    for (const settings::Option& option : settings::kOptions) {
        if (option.tick != nullptr) {
            connect(ui_.CheckBox(option), &QCheckBox::toggled, this, optionChanged);
        } else if (option.number != nullptr) {
            connect(ui_.SpinBox(option), &QSpinBox::valueChanged, this, optionChanged);
        } else if (option.numbers != nullptr) {
            for (QCheckBox* box : ui_.NumberBoxes(option)) {
                connect(box, &QCheckBox::toggled, this, optionChanged);
            }
        } else {
            connect(ui_.PickList(option), &QComboBox::currentIndexChanged, this, optionChanged);
        }
    }
    UpdateCount();
    ConnectLink(ui_.HTMLabel1);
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
    // The pages are laid out once shown: a long count lies over the one shown.
    if (event->type() == QEvent::Show) ui_.LabelPasujace->Place();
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
    // The settings page when first shown; back from a box or a dialog of the program, the page
    // stays as the teacher left it, so that the next click lands where it was aimed.
    if (!shownOnce_ && isVisible()) {
        // raises AdvOfficePager1Change
        ui_.AdvOfficePager1->setCurrentWidget(ui_.AdvOfficePagerTesty);
        shownOnce_ = true;
    }
    constexpr int kTopEdge = 40;
    move(x(), kTopEdge);
}

void TFormZadaniaForm::FormClose() {
    // The store fails silently: the values concerned are lost, nothing else. The options first,
    // so that a class list that cannot be written costs only itself.
    static_cast<void>(services_.saveSettings(SettingsFile, CurrentPlan()));
    // A list never touched is not written: no file appears for a teacher who never made one.
    if (classListText_ != loadedClassListText_) {
        static_cast<void>(
            services_.saveClassList(settings::ClassListPath(SettingsFolder), classListText_));
    }
}

void TFormZadaniaForm::AdvGlowButton1Click() { close(); }

void TFormZadaniaForm::AdvGlowButtonGenClick() {
    const Result<SheetDefinition> spec = CurrentSpec();
    if (!spec.ok()) {
        ShowFailure(spec.status());
        return;
    }
    if (preview_ != nullptr) {
        // The sheet of the options shown: the preview follows every change, so its newest sheet
        // is theirs, waited for when it is still being made, with its exercises drawn anew.
        const Result<std::shared_ptr<const MadeSheet>> shown = preview_->SettledSheet();
        if (!shown.ok()) {
            ShowFailure(shown.status());
            return;
        }
        WriteSheetAndOpen(*shown.value());
        return;
    }
    MakeAndWrite(spec.value(), {.seed = NewSheetSeed(ProcessRandom())});
}

void TFormZadaniaForm::MakeAndWrite(const SheetDefinition& spec, const SheetDraw& draw) {
    const Result<SheetCatalogues> catalogues = SheetCatalogues::Index(
        spec, [this](int32_t position, int32_t maximum) { ShowProgress(position, maximum); });
    if (!catalogues.ok()) {
        ShowFailure(catalogues.status());
        return;
    }
    const MadeSheet made =
        MakeSheet(spec, draw, std::make_shared<const SheetCatalogues>(catalogues.value()),
                  std::time(nullptr));
    WriteSheetAndOpen(made);
}

void TFormZadaniaForm::WriteSheetAndOpen(const MadeSheet& made) {
    if (const std::string broken = BrokenPromises(made); !broken.empty()) {
        const bool anyway = services_.askToWriteAnyway(this, broken);
        // Back from the box as from any other of the program's.
        FormActivate();
        if (!anyway) return;
    }
    lastSheet_ = std::make_shared<const MadeSheet>(made);
    DocumentTime = std::time(nullptr);
    const Result<std::string> written =
        services_.writeSheet(made, {.path = {}, .folder = OutputFolder}, RolePDF1, DocumentTime);
    if (!written.ok()) {
        ShowFailure(written.status());
        return;
    }
    services_.openTarget(written.value());
}

Result<SheetDefinition> TFormZadaniaForm::CurrentSpec() const {
    const Result<SheetAudience> audience = CurrentAudience();
    if (!audience.ok()) return audience.status();
    return SheetDefinitionFrom(CurrentPlan(), audience.value());
}

void TFormZadaniaForm::AdvGlowButtonArkuszZKoduClick() {
    // A refused code comes back in the box after the message, to be corrected, not typed again.
    std::string typed;
    while (true) {
        const std::string code = services_.askSheetCode(this, typed);
        if (code.empty()) return;
        const Result<CodedSheet> coded = SheetFromCode(code);
        if (coded.ok()) {
            MakeAndWrite(coded.value().spec, coded.value().draw);
            return;
        }
        ShowMessage(coded.message());
        typed = code;
    }
}

Result<SheetAudience> TFormZadaniaForm::CurrentAudience() const {
    const FormOptions options = ReadFormOptions();
    switch (options.AdvComboBoxArkuszDla) {
        case static_cast<int32_t>(Audience::kGroups):
            return SheetAudience{.audience = Audience::kGroups,
                                 .groups = options.AdvSpinEditLiczbaGrup,
                                 .pupils = {}};
        case static_cast<int32_t>(Audience::kPupils): {
            Result<std::vector<std::string>> pupils = settings::ParseClassList(classListText_);
            if (!pupils.ok()) return pupils.status();
            return SheetAudience{.audience = Audience::kPupils,
                                 .groups = kLeastGroups,
                                 .pupils = std::move(pupils).value()};
        }
        default:
            // Nothing chosen is the sheet of one person, as before the choice existed.
            return SheetAudience{};
    }
}

void TFormZadaniaForm::ShowAudience() {
    const int32_t choice = ReadFormOptions().AdvComboBoxArkuszDla;
    ui_.SpinBox(settings::OptionOf(&FormOptions::AdvSpinEditLiczbaGrup))
        ->setEnabled(choice == static_cast<int32_t>(Audience::kGroups));
    if (preview_ != nullptr) {
        preview_->ShowClassNote(choice == static_cast<int32_t>(Audience::kGroups) ||
                                choice == static_cast<int32_t>(Audience::kPupils));
    }
}

void TFormZadaniaForm::AdvOfficeCheckBoxTrzSkladnikiClick() {
    QCheckBox* brackets = ui_.CheckBox(&FormOptions::AdvOfficeCheckBoxNawiasy);
    const bool threeArguments =
        ui_.CheckBox(&FormOptions::AdvOfficeCheckBoxTrzSkladniki)->isChecked();
    if (!threeArguments) brackets->setChecked(false);
    brackets->setEnabled(threeArguments);
}

void TFormZadaniaForm::AdvOfficeCheckBoxNiewiadomaClick(bool ticked) {
    FormOptions options = ReadFormOptions();
    settings::TickMissingArgument(options, ticked);
    ShowForm(options);
}

void TFormZadaniaForm::AdvComboBoxFormaZadaniaChange(int32_t position) {
    FormOptions options = ReadFormOptions();
    settings::PickForm(options, position);
    ShowForm(options);
}

void TFormZadaniaForm::AdvOfficeCheckBoxDuzyDrukClick() {
    OfferPrintChoices(ui_.CheckBox(&FormOptions::AdvOfficeCheckBoxDuzyDruk)->isChecked());
    // The parts' room in a set follows the print.
    if (partsPage_ != nullptr) partsPage_->ShowParts();
}

void TFormZadaniaForm::OfferPrintChoices(bool largePrint) {
    QComboBox* problems = ui_.PickList(&FormOptions::AdvComboBoxLiczbaZadan);
    const std::span<const std::string_view> entries = settings::kProblemsPerSetEntries;
    const int offered =
        largePrint ? settings::kLargePrintProblemsPosition + 1 : static_cast<int>(entries.size());
    if (problems->currentIndex() >= offered) {
        problemsBeforeLargePrint_ = problems->currentIndex();
        problems->setCurrentIndex(offered - 1);
    }
    while (problems->count() > offered) problems->removeItem(problems->count() - 1);
    for (int i = problems->count(); i < offered; ++i) {
        const std::string_view entry = entries[static_cast<std::size_t>(i)];
        problems->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    // Ordinary print again: the teacher's choice comes back (large print offered no other).
    if (!largePrint && problemsBeforeLargePrint_ >= 0) {
        problems->setCurrentIndex(problemsBeforeLargePrint_);
        problemsBeforeLargePrint_ = -1;
    }
    const settings::Option& perPage = settings::OptionOf(&FormOptions::AdvComboBoxLiczbaNaStronie);
    ui_.PickList(perPage)->setEnabled(!largePrint);
    ui_.Label(perPage)->setEnabled(!largePrint);
}

void TFormZadaniaForm::ShowWhatPartsDecide() {
    int32_t rows = 0;
    for (const settings::PartOptions& part : parts_) rows += part.problems;
    for (const settings::Option& option : settings::kOptions) {
        if (!settings::DecidedByParts(option)) continue;
        ui_.options[static_cast<std::size_t>(&option - settings::kOptions.data())]->setEnabled(
            parts_.empty());
        if (QLabel* label = ui_.Label(option)) label->setEnabled(parts_.empty());
    }
    ui_.LabelDecydujaCzesci->setText(
        parts_.empty() ? QString() : QStringLiteral("ustalają części arkusza: %1").arg(rows));
}

void TFormZadaniaForm::ShowForm(const FormOptions& options) {
    ui_.CheckBox(&FormOptions::AdvOfficeCheckBoxNiewiadoma)
        ->setChecked(options.AdvOfficeCheckBoxNiewiadoma);
    SelectPosition(ui_.PickList(&FormOptions::AdvComboBoxFormaZadania),
                   options.AdvComboBoxFormaZadania);
}

void TFormZadaniaForm::AdvOfficePager1Change() {
    const bool help = ui_.AdvOfficePager1->currentWidget() == ui_.AdvOfficePage1;
    if (help) ShowHelpPageOnce();
    if (ui_.AdvOfficePager1->currentWidget() == ui_.AdvOfficePageCzesci) {
        ShowPartsPageOnce();
        // The forms' own instructions follow large print and the blanks, set on other pages.
        partsPage_->ShowParts();
    }
    if (ui_.AdvOfficePager1->currentWidget() == ui_.AdvOfficePageKlasa) ShowClassPageOnce();
    if (ui_.AdvOfficePager1->currentWidget() == ui_.AdvOfficePagePodglad) ShowPreviewPageOnce();
    // Shown on both options pages, hidden on the help page.
    ui_.AdvGlowButtonGen->setVisible(!help);
    ui_.LabelPasujace->setVisible(!help);
    ui_.LabelPasujace->Place();
}

void TFormZadaniaForm::ShowHelpPageOnce() {
    if (ui_.HTMLabel3 != nullptr) return;
    ui_.SetupHelpPage(this);
    ConnectLink(ui_.HTMLabel4);
    ConnectLink(ui_.HTMLabelNowaWersja);
}

void TFormZadaniaForm::ShowPreviewPageOnce() {
    if (preview_ != nullptr) return;
    preview_ =
        new PreviewPage([this] { return CurrentSpec(); },
                        [] { return NewSheetSeed(ProcessRandom()); }, ui_.AdvOfficePagePodglad);
    preview_->setGeometry(ui_.AdvOfficePagePodglad->rect());
    Ui::GiveFormFont(this, preview_);
    preview_->show();  // a child added to a page already shown stays hidden until told
    ShowAudience();
    preview_->Refresh();
}

void TFormZadaniaForm::ShowClassPageOnce() {
    if (classPage_ != nullptr) return;
    ClassPage::Host host;
    host.listChanged = [this] {
        UpdateCount();
        if (ReadFormOptions().AdvComboBoxArkuszDla == static_cast<int32_t>(Audience::kPupils)) {
            RefreshPreview();
        }
    };
    host.showMessage = [this](const std::string& text) { ShowMessage(text); };
    host.chooseListFile = [this] { return services_.chooseClassListFile(this, OutputFolder); };
    host.sheetFromCode = [this] { RunGuarded([this] { AdvGlowButtonArkuszZKoduClick(); }); };
    classPage_ = new ClassPage(classListText_, std::move(host), ui_.AdvOfficePageKlasa);
    // Below the group box "Arkusz dla", which holds the options of the page.
    const int top = ui_.AdvGroupBox7->geometry().bottom() + 1 + 10;
    classPage_->setGeometry(0, top, ui_.AdvOfficePageKlasa->width(),
                            ui_.AdvOfficePageKlasa->height() - top);
    Ui::GiveFormFont(this, classPage_);
    MakeAccessible(classPage_);
    // The list and its buttons follow the options of the page in the window's tab order.
    QWidget* previous = ui_.SpinBox(settings::OptionOf(&FormOptions::AdvSpinEditLiczbaGrup));
    for (QWidget* next : classPage_->TabOrder()) {
        setTabOrder(previous, next);
        previous = next;
    }
    classPage_->show();  // a child added to a page already shown stays hidden until told
}

void TFormZadaniaForm::ShowPartsPageOnce() {
    if (partsPage_ != nullptr) return;
    PartsPage::Host host;
    host.readOptions = [this] { return ReadFormOptions(); };
    host.showOptions = [this](const FormOptions& options) { ShowChangedOptions(options); };
    host.turnToOptions = [this] { ui_.AdvOfficePager1->setCurrentWidget(ui_.AdvOfficePagerTesty); };
    host.partsChanged = [this] {
        ShowWhatPartsDecide();
        UpdateCount();
        RefreshPreview();
    };
    host.showMessage = [this](const std::string& text) { ShowMessage(text); };
    host.chooseFile = [this](SheetFileChoice choice) {
        return services_.chooseSheetFile(this, choice, OutputFolder);
    };
    partsPage_ = new PartsPage(parts_, std::move(host), ui_.AdvOfficePageCzesci);
    partsPage_->setGeometry(ui_.AdvOfficePageCzesci->rect());
    Ui::GiveFormFont(this, partsPage_);
    MakeAccessible(partsPage_);
    partsPage_->show();  // a child added to a page already shown stays hidden until told
}

void TFormZadaniaForm::ShowChangedOptions(const FormOptions& options) {
    FormOptions shown = options;
    settings::ApplyBracketsRule(shown);
    settings::ApplyFormRule(shown);
    showingOptions_ = true;
    ShowFormOptions(shown);
    showingOptions_ = false;
    AdvOfficeCheckBoxTrzSkladnikiClick();
    ShowAudience();
    UpdateCount();
    RefreshPreview();
}

void TFormZadaniaForm::RefreshPreview() {
    if (preview_ != nullptr) preview_->Refresh();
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
    ui_.AdvProgress1->setMaximum(maximum);
    // The last position is one above the maximum; a QProgressBar ignores such a value, so it
    // is shown as the full bar it stands for.
    ui_.AdvProgress1->setValue(std::min(position, maximum));
    // The sweep processes no events; paint the bar now.
    ui_.AdvProgress1->repaint();
}

void TFormZadaniaForm::UpdateCount() {
    const settings::SheetPlan plan = CurrentPlan();
    // A class sheet: whether every version can have exercises of its own in each row.
    const Result<SheetAudience> audience = CurrentAudience();
    const int32_t versions = audience.ok() ? audience.value().VersionCount() : 1;
    // Counted on a worker thread; only the answer to the latest options is shown.
    const int request = ++countRequest_;
    QPointer<TFormZadaniaForm> window(this);
    QThreadPool::globalInstance()->start([window, request, plan, versions, known = fewest_] {
        KnownFewest found = known;
        const Result<PlanFit> fit = FitOfPlan(plan, versions, &found);
        // Only a fewest found anew is kept: an older answer must not undo a newer one's.
        const bool foundAnew = !(found == known);
        QMetaObject::invokeMethod(
            window,
            [window, request, fit, foundAnew, found] {
                if (!window) return;
                if (foundAnew) window->fewest_ = found;
                if (request == window->countRequest_) window->ShowCount(fit);
            },
            Qt::QueuedConnection);
    });
}

void TFormZadaniaForm::ShowCount(const Result<PlanFit>& fit) {
    if (!fit.ok()) {
        // A list without an entry: the generate button tells why.
        ui_.LabelPasujace->ShowText({});
        return;
    }
    const FitReport& report = fit.value().sheet;
    ui_.LabelPasujace->ShowText(QString::fromStdString(report.text));
    ui_.LabelPasujace->setStyleSheet(report.warning ? WarningStyleSheet() : QString());
}

}  // namespace dudedur::app
