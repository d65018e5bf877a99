/*
 * Draws ten rows. Each index comes from the generator, scaled below the Czech list's length, and
 * picks the question from the shown list and the answer from the other.
 */
#include "TestDraw.h"

#include "RandomGenerator.h"
#include "WordList.h"

#include <limits>

void drawTestRows(const WordList &czech, const WordList &foreign, Direction direction,
                  RandomGenerator &generator, TestRows &rows)
{
    const WordList &shown = direction == Direction::CzechToForeign ? czech : foreign;
    const WordList &other = direction == Direction::CzechToForeign ? foreign : czech;
    for (int row = 1; row <= kTestRowCount; ++row) {
        // Lengths beyond quint32's range are clamped so the bound fits.
        const auto bound = quint32(std::min<qsizetype>(czech.count(), std::numeric_limits<quint32>::max()));
        const quint32 index = generator.nextBelow(bound);
        rows.setQuestion(row, shown.at(index));
        rows.setCorrectAnswer(row, other.at(index));
    }
}
