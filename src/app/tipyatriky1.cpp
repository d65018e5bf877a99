#include "tipyatriky1.h"

Ttipyatriky::Ttipyatriky(QWidget *owner)
    : InfoDialog(owner)
{
    setupUi(this);
    setObjectName(QStringLiteral("tipyatriky"));
    Label1->adjustSize();
    Label2->adjustSize();
    finishSetup(Button1);
}
