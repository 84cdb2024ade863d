#pragma once

#include <QList>

namespace platform {

// The one uniform source of reals in [0, 1) that the whole program draws from.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // The next n numbers in order, as n calls of next() would give them.
    virtual void fill(double *out, int n)
    {
        for (int i = 0; i < n; ++i)
            out[i] = next();
    }
};

RandomSource &random();

// Replaces the source (nullptr restores the system one). The caller keeps
// ownership and must outlive its use.
void setRandomSource(RandomSource *source);

// A reproducible stream of numbers from a seed, for tools and storms of
// events that must come out the same at every run.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint64 seed);
    double next() override;
    void fill(double *out, int n) override;

private:
    quint64 m_state;
};

// Replays a fixed list of numbers, then repeats `fallback`; lets tests script
// exactly which card each click draws.
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QList<double> values = {}, double fallback = 0.0);
    double next() override;
    void setFallback(double value) { m_fallback = value; }
    int consumed() const { return m_consumed; }

private:
    QList<double> m_values;
    double m_fallback;
    int m_consumed = 0;
};

} // namespace platform
