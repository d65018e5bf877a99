#pragma once

#include <QRadioButton>

// One of two radio buttons that belong together. Checking one, by a click or
// from code, unchecks its partner and emits activated(); checking one that is
// already checked does nothing, and unchecking from code emits nothing and
// checks no other, so both can end up unchecked. Of a pair with one checked,
// Tab reaches only the checked one.
class DirectionRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit DirectionRadioButton(QWidget *parent = nullptr);

    void setPartner(DirectionRadioButton *partner);
    void setCheckedFromCode(bool checked);

Q_SIGNALS:
    void activated();

protected:
    void nextCheckState() override;

private:
    void updateTabStop();

    DirectionRadioButton *m_partner = nullptr;
};
