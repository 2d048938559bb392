/*
 * Supplies the implementations of a real run behind WindowServices. Qt file dialogs and an input
 * dialog answer the window's questions, and the settings, sheet-writing, desktop and message-box
 * functions are wired in as they are. Each dialog here returns the empty text when the user
 * cancels, which the window reads as no answer.
 */
#include "app/window_services.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

#include "app/error_box.h"
#include "app/promise_box.h"
#include "platform/desktop_opener.h"
#include "settings/class_list.h"

namespace dudedur::app {
namespace {

std::string ChooseSheetFile(QWidget* parent, SheetFileChoice choice, const std::string& folder) {
    // Two filters joined by ";;", as QFileDialog expects; the first one is selected when the
    // dialog opens.
    const QString filter = QStringLiteral("Arkusze zadań (*.ini);;Wszystkie pliki (*)");
    const QString start = QString::fromStdString(folder);
    if (choice == SheetFileChoice::kOpen) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Otwórz arkusz"), start, filter)
            .toStdString();
    }
    // A cancelled dialog returns the empty text, which must stay empty rather than become ".ini".
    // A name such as "a.txt" keeps its own suffix.
    QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Zapisz arkusz"), start, filter);
    // A name given without an extension gets the one the open dialog looks for.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ini");
    return path.toStdString();
}

std::string ChooseClassListFile(QWidget* parent, const std::string& folder) {
    return QFileDialog::getOpenFileName(
               parent, QStringLiteral("Wczytaj listę uczniów"), QString::fromStdString(folder),
               QStringLiteral("Listy uczniów (*.txt);;Wszystkie pliki (*)"))
        .toStdString();
}

std::string AskSheetCode(QWidget* parent, const std::string& typed) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Arkusz z kodu"));
    dialog.setLabelText(QStringLiteral("Kod arkusza (ze stopki jego stron):"));
    dialog.setTextValue(QString::fromStdString(typed));
    // The dialog selects its text as it shows: a refused code is typed over or corrected.
    if (dialog.exec() != QDialog::Accepted) return {};
    // Trimmed of surrounding spaces, so a box holding only spaces gives the empty text, the same
    // as a cancel.
    return dialog.textValue().trimmed().toStdString();
}

}  // namespace

WindowServices DefaultWindowServices() {
    WindowServices services;
    services.prepareSettings = settings::PrepareSettings;
    services.saveSettings = settings::SaveSettingsWithParts;
    services.writeSheet = WriteSheet;
    // The opener's result is dropped, since openTarget returns nothing to the window.
    services.openTarget = [](const std::string& target) {
        static_cast<void>(platform::OpenWithDesktop(target));
    };
    services.showMessage = ShowMessageBox;
    services.showError = ShowErrorBox;
    services.askToWriteAnyway = AskToWriteAnyway;
    services.chooseSheetFile = ChooseSheetFile;
    services.chooseClassListFile = ChooseClassListFile;
    services.askSheetCode = AskSheetCode;
    services.loadClassList = settings::LoadClassListText;
    services.saveClassList = settings::SaveClassListText;
    return services;
}

}  // namespace dudedur::app
