// The reference for bench/window_startup.sh: an empty Qt Widgets window of the main window's
// size and kind (a fixed dialog border), started the way the program's window is, with nothing
// in it. The main window's start is measured against this one.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dudedur"));
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    constexpr int kClientWidth = 573;
    constexpr int kClientHeight = 500;
    window.setFixedSize(kClientWidth, kClientHeight);
    window.setWindowTitle(QStringLiteral("Dudedur"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    return QApplication::exec();
}
