#pragma once

#include <QAbstractSpinBox>

// The minutes box: free text with up and down arrows. Reading parses the
// text without clamping (text that is no whole number reads as the minimum);
// setting, the arrows and leaving the box clamp to the range. Typed keys are
// filtered with a beep; pasted text is not.
class MinutesSpinBox : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit MinutesSpinBox(QWidget *parent = nullptr);

    int value() const;
    void setValue(int value);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    void setText(const QString &text);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool acceptsTypedCharacter(QChar character) const;

    int m_minimum = 1;
    int m_maximum = 10;
};
