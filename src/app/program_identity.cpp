#include "app/program_identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

// The icon's resources live in this static library; nothing references them by name, so they
// are registered by hand. Must stand outside any namespace, the unnamed one included, for the
// registration function it declares to be the one rcc generated.
static void RegisterIconResources() { Q_INIT_RESOURCE(app_icon); }

namespace dudedur::app {

QIcon ProgramIcon() {
    RegisterIconResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(kDesktopFileName),
                     QSize(size, size));
    }
    return icon;
}

void SetProgramIdentity() {
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
}

QString QtPolishTranslationFile() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm");
}

bool InstallQtPolishTexts(QTranslator& translator) {
    const QFileInfo file(QtPolishTranslationFile());
    if (!translator.load(file.fileName(), file.path())) return false;
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace dudedur::app
