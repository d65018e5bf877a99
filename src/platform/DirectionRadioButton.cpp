#include "DirectionRadioButton.h"

DirectionRadioButton::DirectionRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    // Qt's exclusive radio buttons cannot be unchecked; this pair manages
    // its exclusivity itself.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this] {
        updateTabStop();
        if (m_partner)
            m_partner->updateTabStop();
    });
}

void DirectionRadioButton::setPartner(DirectionRadioButton *partner)
{
    m_partner = partner;
    updateTabStop();
}

void DirectionRadioButton::updateTabStop()
{
    const bool partnerHasIt = m_partner && m_partner->isChecked() && !isChecked();
    setFocusPolicy(partnerHasIt ? Qt::ClickFocus : Qt::StrongFocus);
}

void DirectionRadioButton::setCheckedFromCode(bool checked)
{
    if (checked == isChecked())
        return;
    setChecked(checked);
    if (!checked)
        return;
    if (m_partner)
        m_partner->setChecked(false);
    Q_EMIT activated();
}

void DirectionRadioButton::nextCheckState()
{
    // A click checks the button; it never unchecks it.
    setCheckedFromCode(true);
}
