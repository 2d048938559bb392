// dudedur_window_shot FILE [PAGE [SHEET [LIST]]]: saves a picture of the main window in its
// first-run state, on the page of that object name when one is given, for the README; with a
// sheet file, the window starts with its options and parts instead, and with a text file, with
// that class list. Touches no settings file and no kept class list; meant for the offscreen
// platform.
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QThreadPool>
#include <iostream>
#include <string>
#include <string_view>

#include "app/form_zadania_form.h"
#include "app/window_services.h"
#include "settings/class_list.h"
#include "settings/sheet_plan_file.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 5) {
        std::cerr << "Użycie: dudedur_window_shot PLIK.png [STRONA [ARKUSZ.ini [LISTA.txt]]]\n";
        return 2;
    }
    dudedur::settings::PreparedSettings prepared;
    if (argc >= 4) {
        const dudedur::Result<dudedur::settings::SheetPlan> plan =
            dudedur::settings::ReadSheetPlan(argv[3]);
        if (!plan.ok()) {
            std::cerr << "dudedur_window_shot: " << plan.message() << '\n';
            return 2;
        }
        prepared.options = plan.value().options;
        prepared.parts = plan.value().parts;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dudedur"));

    dudedur::app::WindowServices services = dudedur::app::DefaultWindowServices();
    services.prepareSettings = [&prepared] { return prepared; };
    services.saveSettings = [](const std::string&, const dudedur::settings::SheetPlan&) {
        return dudedur::Status::Ok();
    };
    const std::string classList = argc == 5 ? argv[4] : "";
    services.loadClassList = [&classList](const std::string&) {
        return classList.empty() ? std::string() : dudedur::settings::LoadClassListText(classList);
    };
    services.saveClassList = [](const std::string&, std::string_view) {
        return dudedur::Status::Ok();
    };
    dudedur::app::TFormZadaniaForm window(services);
    window.show();
    // Showing activates the window, which brings back the settings page; the page comes after.
    QApplication::processEvents();
    if (argc >= 3) {
        if (QWidget* page = window.findChild<QWidget*>(QString::fromLocal8Bit(argv[2]))) {
            window.findChild<QTabWidget*>(QStringLiteral("AdvOfficePager1"))
                ->setCurrentWidget(page);
        }
    }
    // The count of fitting exercises, and the preview's sheet, arrive from worker threads.
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "dudedur_window_shot: nie można zapisać " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
