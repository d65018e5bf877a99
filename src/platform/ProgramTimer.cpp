/*
 * Forwards QTimer timeouts as tick() and adds an enable switch that starts the timer only when it
 * is not already running.
 */
#include "ProgramTimer.h"

ProgramTimer::ProgramTimer(QObject *parent)
    : QTimer(parent)
{
    connect(this, &QTimer::timeout, this, &ProgramTimer::tick);
}

void ProgramTimer::setEnabled(bool enabled)
{
    if (enabled && !isActive())
        start();
    else if (!enabled)
        stop();
}
