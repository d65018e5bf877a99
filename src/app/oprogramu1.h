/*
 * Declares the About dialog and the click handlers of its two link labels.
 */
#pragma once

#include "InfoDialog.h"
#include "ui_oprogramu1.h"

// The About dialog.
class Toprogramu : public InfoDialog, public Ui::Toprogramu
{
    Q_OBJECT
public:
    explicit Toprogramu(QWidget *owner);

private:
    void Label8Click();
    void Label22Click();
};
