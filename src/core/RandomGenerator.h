#pragma once

#include <QtGlobal>

// The program's one random generator: a 32-bit linear congruential generator
// that starts from 0 at every run, so every run draws the same words in the
// same order for lists of the same sizes.
class RandomGenerator
{
public:
    // Advances the seed and returns an index in 0..bound-1 (0 when bound is 0).
    quint32 nextBelow(quint32 bound);

    quint32 seed() const { return m_seed; }

private:
    quint32 m_seed = 0;
};
