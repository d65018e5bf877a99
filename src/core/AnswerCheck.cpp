/*
 * Compares a typed answer with the correct one after NFC normalisation and upper-casing, and turns
 * a test's error count into a grade and a status text.
 */
#include "AnswerCheck.h"

namespace {

QString folded(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toUpper();
}

} // namespace

bool answersMatch(const QString &typed, const QString &correct)
{
    return folded(typed) == folded(correct);
}

QString gradeForErrors(int errors)
{
    // For example, 3 errors give grade 2 and 8 give 5; negative counts give 1.
    if (errors <= 1)
        return QStringLiteral("1");
    if (errors <= 3)
        return QStringLiteral("2");
    if (errors <= 5)
        return QStringLiteral("3");
    if (errors <= 7)
        return QStringLiteral("4");
    return QStringLiteral("5");
}

QString errorCountText(int errors)
{
    return QStringLiteral("Počet chyb v testu %1 z 10").arg(errors);
}
