#pragma once

#include <functional>

class QWidget;

// Runs one event handler. An error ends the handler where it arose and is
// shown in the application's error box; what the handler changed before stays
// changed and the program goes on. Returns false when the handler failed.
bool runGuarded(QWidget *owner, const std::function<void()> &handler);
