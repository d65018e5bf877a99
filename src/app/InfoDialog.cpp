#include "InfoDialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

InfoDialog::InfoDialog(QWidget *owner)
    : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

void InfoDialog::finishSetup(QAbstractButton *okButton)
{
    setFixedSize(size());
    connect(okButton, &QAbstractButton::clicked, this, &InfoDialog::Button1Click);
    okButton->setFocus();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void InfoDialog::keyPressEvent(QKeyEvent *event)
{
    // The "Ok" button, the only control that takes the focus, leaves
    // Escape to the dialog, so the dialog sees it wherever the focus is.
    FormKeyDown(event->key());
}

void InfoDialog::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void InfoDialog::Button1Click()
{
    close();
}
