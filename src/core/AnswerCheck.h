#pragma once

#include <QString>

// A typed answer matches the correct one when both are equal after Unicode
// normalisation (NFC) and full upper-casing: letter case never counts, while
// spaces, punctuation and accents do. Two empty texts are equal.
bool answersMatch(const QString &typed, const QString &correct);

// Czech school grade, "1" (best) to "5", for 0..10 errors.
QString gradeForErrors(int errors);

// "Počet chyb v testu N z 10"
QString errorCountText(int errors);
