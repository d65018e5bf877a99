#pragma once

#include <QString>

class RandomGenerator;
class WordList;

inline constexpr int kTestRowCount = 10;

enum class Direction { CzechToForeign, ForeignToCzech };

// Where the draw writes each row as soon as it has it. A draw that fails part
// way leaves exactly what it wrote before the failure.
class TestRows
{
public:
    virtual ~TestRows() = default;
    virtual void setQuestion(int row, const QString &word) = 0;      // row 1..10
    virtual void setCorrectAnswer(int row, const QString &word) = 0; // row 1..10
};

// Fills the ten rows: for each row an index below the Czech list's length
// (in both directions), the question from the shown list, the correct answer
// from the other one. Throws ProgramError "List index out of bounds (i)" at
// the first entry that does not exist, after the generator has advanced.
void drawTestRows(const WordList &czech, const WordList &foreign, Direction direction,
                  RandomGenerator &generator, TestRows &rows);
