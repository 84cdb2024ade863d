#pragma once

// Helpers shared by the tests and the benchmarks: synthetic mouse input, the
// card table looked up by code, and what this process has loaded. Nothing
// here needs QtTest or a started program, so the benchmarks use it as well.

#include "cards/cardtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace fixture {

// The code a card index writes into its slot; empty for 0, 189 and outside.
inline QString cardCode(int card)
{
    const std::string_view code = cards::code(card);
    return QString::fromUtf8(code.data(), qsizetype(code.size()));
}

// The drawable card (1 .. 360) whose code is `code`, or -1.
inline int cardWithCode(const QString &code)
{
    for (int card = 1; card <= cards::DrawableCodes; ++card) {
        if (!code.isEmpty() && cardCode(card) == code)
            return card;
    }
    return -1;
}

// A real press or release at a position. QTest's own helpers read (0, 0) as
// "the centre", so the top-left pixel needs an event of our own.
inline void mouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void press(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonPress, at);
}

inline void release(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonRelease, at);
}

// A press and its release at one place.
inline void click(QWidget *widget, QPoint at)
{
    press(widget, at);
    release(widget, at);
}

// The file of the shared library mapped into this process whose file name
// contains `name`; empty when none is.
inline QString mappedLibrary(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.mid(slash).contains(name))
            return QString::fromLocal8Bit(line.mid(slash));
    }
    return {};
}

inline bool mapped(const char *name)
{
    return !mappedLibrary(name).isEmpty();
}

} // namespace fixture
