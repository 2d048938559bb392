#include "app/program_identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

// The icon's resources live in this static library; nothing references them by name, so they
// are registered by hand. Must stand outside any namespace, the unnamed one included, for the
// registration function it declares to be the one rcc generated.
static void RegisterIconResources() { Q_INIT_RESOURCE(app_icon); }

namespace dudedur::app {

QIcon ProgramIcon() {
    RegisterIconResources();
    // The sizes of a title bar, a task bar and a window switcher. Larger ones come from the icon
    // theme by the desktop file's name; on X11 each size given here is converted and sent to the
    // server at the window's first show, which 128 and 256 pixels made 10 ms slower.
    // Read as PNG and nothing else: a reader left to tell the format from the content loads
    // Qt's GIF, ICO and JPEG plugins first, which slowed the start by a few milliseconds.
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(kDesktopFileName),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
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
