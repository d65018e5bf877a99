#pragma once

#include <QTimer>

// A timer switched on and off like a control: enabling a running timer
// leaves it alone (the ticks keep their rhythm), unlike QTimer::start().
class ProgramTimer : public QTimer
{
    Q_OBJECT
public:
    explicit ProgramTimer(QObject *parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return isActive(); }

Q_SIGNALS:
    // Every timeout; a signal of our own so that tests can send a tick.
    void tick();
};
