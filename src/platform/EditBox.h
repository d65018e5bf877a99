#pragma once

#include <QLineEdit>

// A one-line edit box with two things a QLineEdit lacks: an upper-case mode
// (the text it holds and everything typed later shown in capitals) and a
// settable background colour.
class EditBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditBox(QWidget *parent = nullptr);

    void setUpperCaseMode(bool on);
    bool upperCaseMode() const { return m_upperCase; }

    void setColour(const QColor &colour);
    QColor colour() const;

    // The system's window colour: the normal background of an edit box.
    static QColor windowColour();

private:
    bool m_upperCase = false;
};
