#include "platform/random.h"

#include <QRandomGenerator>

namespace platform {
namespace {

// The program's own stream, seeded from the system once. One oracle frame
// asks for several thousand numbers: a lighter generator than
// QRandomGenerator or a Mersenne twister keeps them cheaper than its pixels.
SeededRandom s_system(QRandomGenerator::system()->generate64());
RandomSource *s_current = &s_system;

} // namespace

RandomSource &random()
{
    return *s_current;
}

void setRandomSource(RandomSource *source)
{
    s_current = source ? source : &s_system;
}

SeededRandom::SeededRandom(quint64 seed) : m_state(seed) {}

namespace {
inline double splitmix(quint64 &state)
{
    // splitmix64: small, fast, and good enough to scatter clicks and frames.
    quint64 z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
}
} // namespace

void SeededRandom::fill(double *out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = splitmix(m_state);
}

double SeededRandom::next()
{
    return splitmix(m_state);
}

ScriptedRandom::ScriptedRandom(QList<double> values, double fallback)
    : m_values(std::move(values)), m_fallback(fallback)
{}

double ScriptedRandom::next()
{
    const double value = m_consumed < m_values.size() ? m_values.at(m_consumed) : m_fallback;
    ++m_consumed;
    return value;
}

} // namespace platform
