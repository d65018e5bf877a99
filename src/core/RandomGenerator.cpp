/*
 * Steps the linear congruential seed and scales it below bound by multiplication.
 */
#include "RandomGenerator.h"

quint32 RandomGenerator::nextBelow(quint32 bound)
{
    m_seed = m_seed * 134775813u + 1u; // wraps modulo 2^32
    return quint32((quint64(m_seed) * bound) >> 32);
}
