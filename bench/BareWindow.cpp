// The yardstick for start-up: a bare Qt window with a menu bar, 30 line edits
// and a status bar, nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    for (const char *title : {"Soubor", "Nastavení", "Nápověda"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Položka"));
    auto *central = new QWidget(&window);
    for (int box = 0; box < 30; ++box)
        (new QLineEdit(central))->setGeometry(box / 10 * 169, 48 + box % 10 * 18, 170, 17);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral(" "));
    window.setFixedSize(508, 420);
    window.show();
    return QApplication::exec();
}
