#pragma once

#include <QDialog>

class QAbstractButton;

// What the About and Tips dialogs share: a fixed-size dialog with a close box
// only, centred on the screen, closed by its "Ok" button, by Escape and by the
// close box.
class InfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InfoDialog(QWidget *owner);

protected:
    // Call at the end of the subclass's constructor, once the layout is set.
    void finishSetup(QAbstractButton *okButton);

    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormKeyDown(int key);
    void Button1Click();
};
