// How the desktop knows the program: its icon on the window and the task bar, the name of its
// desktop entry, and Qt's own texts (standard buttons, context menus) in Polish like the rest of
// the window.
#pragma once

#include <QIcon>
#include <QString>

class QTranslator;

namespace dudedur::app {

// The desktop entry's name without ".desktop"; also the icon's name in the hicolor theme.
inline constexpr const char* kDesktopFileName = "pl.ruzerod.Dudedur";

// The program's icon at every size it ships in (16 to 256 pixels), from the built-in resources.
QIcon ProgramIcon();

// Sets the program's icon as every window's default icon, and the desktop file name that lets a
// Wayland compositor or a task bar match the windows to the desktop entry. Needs a QApplication.
void SetProgramIdentity();

// Where Qt's Polish translation of its own texts (qtbase_pl.qm) is looked for.
QString QtPolishTranslationFile();

// Loads Qt's Polish translation into the translator and installs it in the application, whatever
// the user's locale: the window is always Polish. Returns false, and installs nothing, when the
// translation is not there (Qt's texts then stay English). The translator must outlive the
// windows that use it; destroying it uninstalls it.
bool InstallQtPolishTexts(QTranslator& translator);

}  // namespace dudedur::app
