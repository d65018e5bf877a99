#pragma once

#include "InfoDialog.h"
#include "ui_tipyatriky1.h"

// The Tips dialog: how to make the two word-list files.
class Ttipyatriky : public InfoDialog, public Ui::Ttipyatriky
{
    Q_OBJECT
public:
    explicit Ttipyatriky(QWidget *owner);
};
