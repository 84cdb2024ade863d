#include "platform/random.h"

#include <QRandomGenerator>

#include <random>

namespace platform {
namespace {

class SystemRandom : public RandomSource
{
public:
    // A plain generator of our own, seeded from the system once: one oracle
    // frame asks for several thousand numbers, and QRandomGenerator spends
    // more on each of them than the frame spends on its pixels.
    double next() override { return double(m_generator() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_generator{QRandomGenerator::system()->generate64()};
};

SystemRandom s_system;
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
