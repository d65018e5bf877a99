/*
 * Keeps the minutes as text in the line edit instead of a stored number. value parses that text on
 * each call, while setValue, stepBy and leaving the box write a clamped number back. Keys are
 * filtered before they reach QAbstractSpinBox. validate accepts all text and fixup changes
 * nothing, so pasted text stands as it is.
 */
#include "MinutesSpinBox.h"

#include "Platform.h"
#include "WholeNumber.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

MinutesSpinBox::MinutesSpinBox(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    lineEdit()->setMaxLength(10);
    setValue(1);
}

int MinutesSpinBox::value() const
{
    // Example: "abc" or empty text reads as 1, and "50" reads as 50, unclamped.
    return parseWholeNumber(text()).value_or(m_minimum);
}

void MinutesSpinBox::setValue(int value)
{
    setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

void MinutesSpinBox::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void MinutesSpinBox::stepBy(int steps)
{
    // Computed in 64 bits: the text may hold any 32-bit number.
    setValue(int(std::clamp<qint64>(qint64(value()) + steps, m_minimum, m_maximum)));
    selectAll();
}

QValidator::State MinutesSpinBox::validate(QString &, int &) const
{
    // Any text may stand in the box; keys are filtered as they are typed.
    return QValidator::Acceptable;
}

void MinutesSpinBox::fixup(QString &) const
{
}

QAbstractSpinBox::StepEnabled MinutesSpinBox::stepEnabled() const
{
    // Both arrows stay enabled even at the limits; stepping there only rewrites the clamped value.
    return StepUpEnabled | StepDownEnabled;
}

bool MinutesSpinBox::acceptsTypedCharacter(QChar character) const
{
    if (character == u'\r' || character == u'\n')
        return false;
    // Enter and Return were refused just above, so this lets through only the other control
    // characters.
    if (character.unicode() < 32)
        return true; // Backspace and the editing shortcuts
    if (character >= u'0' && character <= u'9')
        return true;
    // A decimal point can be typed, though parseWholeNumber refuses it, so "1.5" reads as the
    // minimum.
    return character == u'+' || character == u'-' || QLocale().decimalPoint() == QString(character);
}

void MinutesSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Shortcuts (paste, cut, select all) are not typed characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    // Enter is consumed with a beep, so it never reaches the base class.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter || (typed.size() == 1 && !acceptsTypedCharacter(typed.front()))
        || (typed.size() > 1 && !std::all_of(typed.begin(), typed.end(),
                                             [this](QChar c) { return acceptsTypedCharacter(c); }))) {
        event->accept();
        platform().beep();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void MinutesSpinBox::focusOutEvent(QFocusEvent *event)
{
    const auto number = parseWholeNumber(text());
    // Text that is no whole number is left alone; only a number out of range is rewritten, for
    // example "25" becomes "10".
    if (number && (*number < m_minimum || *number > m_maximum))
        setValue(*number);
    QAbstractSpinBox::focusOutEvent(event);
}
