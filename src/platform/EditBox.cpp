/*
 * Extends QLineEdit with an upper-case mode, kept by a validator that rewrites input, and with a
 * background colour set through the palette's Base role.
 */
#include "EditBox.h"

#include <QApplication>
#include <QValidator>

namespace {

// Upper-cases whatever reaches the box: typing, pasting and setText alike.
class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // Rewrites the input in place and always accepts, so nothing is refused, only changed.
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

EditBox::EditBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void EditBox::setUpperCaseMode(bool on)
{
    if (on == m_upperCase)
        return;
    m_upperCase = on;
    if (on) {
        setValidator(new UpperCaseValidator(this));
        // Text already in the box is converted here so that it matches the mode at once.
        setText(text().toUpper());
    } else {
        // The validator has this box as parent; deleting it keeps validators from piling up when
        // the mode is switched back and forth.
        delete validator();
        setValidator(nullptr);
    }
}

void EditBox::setColour(const QColor &colour)
{
    QPalette palette = this->palette();
    // Setting all three groups keeps the colour when the window is inactive or the box disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    setPalette(palette);
}

QColor EditBox::colour() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

QColor EditBox::windowColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}
