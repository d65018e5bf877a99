/*
 * Runs a handler, turning a ProgramError or std::exception into the platform's error box and a
 * false result.
 */
#include "HandlerGuard.h"

#include "ErrorText.h"
#include "Platform.h"
#include "ProgramError.h"

bool runGuarded(QWidget *owner, const std::function<void()> &handler)
{
    QString message;
    try {
        handler();
        return true;
    } catch (const ProgramError &error) {
        message = error.message();
    } catch (const std::exception &error) {
        // Exceptions of other types are not caught here and pass on to the caller.
        message = QString::fromLocal8Bit(error.what());
    }
    platform().showErrorBox(owner, errorBoxText(message));
    return false;
}
