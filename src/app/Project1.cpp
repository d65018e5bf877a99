#include "Fonts.h"
#include "QtPlatform.h"
#include "Unit1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The name picks the per-user configuration folder. No display name: Qt
    // would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("brelano"));
    QApplication::setApplicationVersion(QStringLiteral(BRELANO_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brelano.png")));
    installFontSubstitutes();

    QtPlatform platform;
    setPlatform(&platform);

    int exitCode = 0;
    {
        TForm1 Form1;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            Form1.move(screen->availableGeometry().center() - Form1.rect().center());
        Form1.show();
        exitCode = QApplication::exec();
    }
    setPlatform(nullptr);
    return exitCode;
}
