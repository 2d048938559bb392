// The main window: every option of a worksheet held as the state of its controls, the generate
// button, and a help page with links. Its controls are those of Ui::FormZadaniaForm; each one's
// Qt object name is its name there, which for an option's control is also its key in the
// settings file, so tests and tools find them with findChild.
#pragma once

#include <QWidget>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/form_zadania_form_ui.h"
#include "app/window_services.h"
#include "frontend/plan_fit.h"
#include "model/generation_options.h"
#include "pdf/Pdfhdr.h"
#include "settings/form_options.h"
#include "settings/sheet_plan.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_audience.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/worksheet_options.h"

class QLabel;

namespace dudedur::app {

class ClassPage;
class PartsPage;
class PreviewPage;

class TFormZadaniaForm : public QWidget {
    Q_OBJECT

  public:
    // Builds the controls, loads the saved options into them (the brackets rule applied) and sets
    // the caption. An exception from the services escapes to the caller.
    explicit TFormZadaniaForm(WindowServices services, QWidget* parent = nullptr);
    ~TFormZadaniaForm() override;

    // The options as the controls show them.
    settings::FormOptions ReadFormOptions() const;
    // Sets every option control, in the order the settings file is read; runs no handler.
    void ShowFormOptions(const settings::FormOptions& options);

    // The parts of the sheet, in order; none for a sheet of one kind of exercise.
    const std::vector<settings::PartOptions>& Parts() const { return parts_; }
    // The whole sheet the window shows: the options of the option pages and the parts.
    settings::SheetPlan CurrentPlan() const { return {ReadFormOptions(), parts_}; }
    // Who the sheet is for, as the page "Klasa" shows it: its choice, the number of groups and
    // the class list; or the refusal of the list.
    Result<SheetAudience> CurrentAudience() const;
    // The definition of the sheet the window shows, for its audience, or its refusal.
    Result<SheetDefinition> CurrentSpec() const;
    // The class list's text as the teacher typed it, kept between runs beside the settings file.
    const std::string& ClassListText() const { return classListText_; }

    // When the last worksheet was begun; zero before the first.
    std::time_t LastDocumentTime() const { return DocumentTime; }
    // The sheet last written, or handed to the writer; null before the first.
    std::shared_ptr<const MadeSheet> LastSheet() const { return lastSheet_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private Q_SLOTS:
    // The handlers, each connected to its control through RunGuarded.
    void FormActivate();
    void FormClose();
    void AdvGlowButton1Click();
    void AdvGlowButtonGenClick();
    void AdvOfficeCheckBoxTrzSkladnikiClick();
    // The form list and the missing-argument box follow each other (settings::PickForm).
    void AdvOfficeCheckBoxNiewiadomaClick(bool ticked);
    void AdvComboBoxFormaZadaniaChange(int32_t position);
    // Large print holds the problems list to "10" (settings::ApplyLargePrintRule).
    void AdvOfficeCheckBoxDuzyDrukClick();
    // "Arkusz z kodu…": asks for a code and makes that version of a class sheet again.
    void AdvGlowButtonArkuszZKoduClick();
    void AdvOfficePager1Change();
    // Counts the exercises for the options the controls show, off the window's thread.
    void UpdateCount();

  private:
    void ConnectHandlers();
    void ConnectLink(QLabel* link);
    // Runs a handler; an exception escaping it is shown in the error box and the window goes on.
    void RunGuarded(const std::function<void()>& handler);
    // Lays the help page out the first time it is shown.
    void ShowHelpPageOnce();
    // Builds the preview page the first time it is shown, and makes its first sheet.
    void ShowPreviewPageOnce();
    // Builds the page "Części arkusza" the first time it is shown.
    void ShowPartsPageOnce();
    // Builds the class list and its buttons on the page "Klasa" the first time it is shown.
    void ShowClassPageOnce();
    // The number of groups is in use with groups alone, and the preview says that it shows the
    // first version while the sheet is for a class.
    void ShowAudience();
    // Makes the sheet of `definition` and `draw`, the sweeps moving the progress bar, and writes
    // it.
    void MakeAndWrite(const SheetDefinition& spec, const SheetDraw& draw);
    // Writes `made` into the output folder and opens it, or shows why it cannot be written.
    void WriteSheetAndOpen(const MadeSheet& made);
    // Shows options on the option pages as one change: one count, one preview sheet.
    void ShowChangedOptions(const settings::FormOptions& options);
    // Makes a new preview sheet for changed options, once the preview exists.
    void RefreshPreview();
    void OpenLink(const QString& target);
    void ShowMessage(const std::string& text);
    void ShowError(const std::string& message);
    void ShowFailure(const Status& failure);
    void ShowProgress(int32_t position, int32_t maximum);
    // The sheet's count with its warnings; none for options that give no count.
    void ShowCount(const Result<PlanFit>& fit);
    // Sets the form list and the missing-argument box; runs no handler.
    void ShowForm(const settings::FormOptions& options);
    // Offers the problems list's entries up to "10" with large print, all of them without; a
    // larger choice becomes "10". Entries keep their positions, so the last ones go and come back.
    // Large print puts one set on a page, so the sets-per-page list is disabled meanwhile, its
    // choice kept for ordinary print.
    void OfferPrintChoices(bool largePrint);
    // With parts, the options they decide are disabled, the reason beside them.
    void ShowWhatPartsDecide();

    Ui::FormZadaniaForm ui_;
    WindowServices services_;

    // Members that start-up fixes.
    const std::string ProgramVersion;
    std::string SettingsFolder;
    std::string SettingsFile;
    std::string OutputFolder;
    std::time_t DocumentTime = 0;
    std::shared_ptr<const MadeSheet> lastSheet_;
    TRolePDF RolePDF1;

    // Whether the program's focus went to another program since the window was last active:
    // coming back from there is not an activation of the program's window.
    bool focusLeftProgram_ = false;
    // Whether the window has been activated: only the first activation turns to the settings page.
    bool shownOnce_ = false;
    // The latest count asked for; answers to older ones are dropped.
    int countRequest_ = 0;
    // The fewest exercises of a kind, once a count for a class sheet has found it.
    KnownFewest fewest_;
    // The parts of the sheet, which the page "Części arkusza" edits.
    std::vector<settings::PartOptions> parts_;
    PartsPage* partsPage_ = nullptr;
    // The class list as the teacher typed it, and as it was loaded: saved at close when changed.
    std::string classListText_;
    std::string loadedClassListText_;
    ClassPage* classPage_ = nullptr;
    // The problems list's choice that large print took down to "10", given back when large
    // print is cleared; -1 for none.
    int32_t problemsBeforeLargePrint_ = -1;
    // While options are shown as one change, their controls' own change signals do nothing.
    bool showingOptions_ = false;
    // The preview, made when its page is first opened; until then "Generuj zadania" makes a
    // sheet of its own.
    PreviewPage* preview_ = nullptr;
};

}  // namespace dudedur::app
