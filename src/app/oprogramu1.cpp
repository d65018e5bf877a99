/*
 * Builds the About dialog. It fills two link labels with the maker's e-mail and web address, sizes
 * the labels to their captions, and sends each label click through runGuarded to open a mail
 * message or the web page through the platform.
 */
#include "oprogramu1.h"

#include "HandlerGuard.h"
#include "LabelSizing.h"
#include "Links.h"
#include "Platform.h"

Toprogramu::Toprogramu(QWidget *owner)
    : InfoDialog(owner)
{
    setupUi(this);
    setObjectName(QStringLiteral("oprogramu"));
    Label8->setText(Links::makerEmail());
    Label8->setToolTip(QStringLiteral("Kliknutím vytvoříte zprávu elektronické pošty"));
    Label22->setText(Links::makerWeb());
    Label22->setToolTip(QStringLiteral("Kliknutím najedete  na internet"));
    // Runs after the link texts are set, so those labels are sized to their new captions.
    sizeLabelsToCaptions(this);
    connect(Label8, &LinkLabel::clicked, this, [this] { runGuarded(this, [this] { Label8Click(); }); });
    connect(Label22, &LinkLabel::clicked, this, [this] { runGuarded(this, [this] { Label22Click(); }); });
    finishSetup(Button1);
}

void Toprogramu::Label8Click()
{
    platform().openLink(this, Links::mail(QStringLiteral("Brelano 1.0")));
}

void Toprogramu::Label22Click()
{
    platform().openLink(this, Links::makerWeb());
}
