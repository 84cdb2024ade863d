#include "platform/random.h"

#include <QRandomGenerator>

namespace platform {
namespace {

class SystemRandom : public RandomSource
{
public:
    // A generator of our own: the global one takes a lock at every number, and
    // one oracle frame asks for several thousand.
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator = QRandomGenerator::securelySeeded();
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
