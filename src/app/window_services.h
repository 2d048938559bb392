// What the main window asks of the rest of the program: the settings store, the sheet's writer,
// the desktop's opener and the modal boxes. The window only maps its controls to options and
// shows results; tests hand in their own services so that nothing blocks or leaves the sandbox.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "common/status.h"
#include "settings/form_options.h"
#include "settings/settings_store.h"
#include "settings/sheet_plan.h"
#include "worksheet/make_sheet.h"
#include "worksheet/write_sheet.h"

class QWidget;

namespace dudedur::app {

// Whether a sheet file is chosen to be written or read.
enum class SheetFileChoice { kSave, kOpen };

struct WindowServices {
    // Fixes the folders and loads the options (brackets rule applied); run once at construction.
    std::function<settings::PreparedSettings()> prepareSettings;
    // Writes the options and the parts of the sheet to the settings file; a failure is not shown
    // to the user.
    std::function<Status(const std::string& path, const settings::SheetPlan&)> saveSettings;
    // Writes a made sheet (WriteSheet), returning the path written.
    std::function<Result<std::string>(const MadeSheet&, const SheetOutput&, TRolePDF&,
                                      std::time_t documentTime)>
        writeSheet;
    // Opens a web address or a finished document in the desktop's application for it.
    std::function<void(const std::string& target)> openTarget;
    // A message the user can act on, in a modal box with one OK button.
    std::function<void(QWidget* parent, const std::string& text)> showMessage;
    // Asks for the sheet file to write or read, starting in `folder`; the empty text when the
    // user gives none.
    std::function<std::string(QWidget* parent, SheetFileChoice, const std::string& folder)>
        chooseSheetFile;
    // Asks whether to write a sheet that breaks a promise of its options, telling `warning`
    // (BrokenPromises): true to write it anyway.
    std::function<bool(QWidget* parent, const std::string& warning)> askToWriteAnyway;
    // Asks for a class list file to read, starting in `folder`; the empty text when the user
    // gives none.
    std::function<std::string(QWidget* parent, const std::string& folder)> chooseClassListFile;
    // Asks for the code of a version of a class sheet, its box holding `typed` (a code refused
    // before) selected for correction; the empty text when the user gives none.
    std::function<std::string(QWidget* parent, const std::string& typed)> askSheetCode;
    // Reads the class list the window keeps between runs: its text, or the empty text.
    std::function<std::string(const std::string& path)> loadClassList;
    // Writes that list; a failure is not shown to the user and costs nothing else.
    std::function<Status(const std::string& path, std::string_view text)> saveClassList;
    // A failure that escaped a handler, in the error box (the full-stop rule applied by it).
    std::function<void(QWidget* parent, const std::string& message)> showError;
};

// The services of a real run: the per-user settings store, the sheet's writer, the desktop's
// opener, and real modal boxes and file dialogs.
WindowServices DefaultWindowServices();

}  // namespace dudedur::app
