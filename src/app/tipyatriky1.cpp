/*
 * Builds the Tips dialog from its form and sizes its labels to their captions.
 */
#include "tipyatriky1.h"

#include "LabelSizing.h"

Ttipyatriky::Ttipyatriky(QWidget *owner)
    : InfoDialog(owner)
{
    setupUi(this);
    setObjectName(QStringLiteral("tipyatriky"));
    sizeLabelsToCaptions(this);
    finishSetup(Button1);
}
