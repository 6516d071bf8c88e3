#pragma once
// A Sicherungstakt that the test turns by hand, so no test waits a minute for a recovery copy,
// and a copy as a killed program leaves it.

#include "files/wiederherstellung.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace quenlar::test {

struct Handtakt : Sicherungstakt {
    void starten(int ms, std::function<void()> f) override
    {
        gestelltMs = ms;
        faellig = std::move(f);
        an = true;
    }
    bool laeuft() const override { return an; }
    void anhalten() override { an = false; }
    // The time has come: what was due runs now. False when nothing was due.
    bool ausloesen()
    {
        if (!an)
            return false;
        an = false;
        faellig();
        return true;
    }

    int gestelltMs = -1;
    bool an = false;
    std::function<void()> faellig;
};

// A process id that certainly belongs to no running program: its program has ended.
inline qint64 toterProzess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    EXPECT_TRUE(p.waitForStarted());
    const qint64 pid = p.processId();
    EXPECT_TRUE(p.waitForFinished());
    return pid;
}

// The copy that has died would have left it.
inline QByteArray alsVerwaist(QByteArray kopie)
{
    const QByteArray vorher = "prozess=" + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    EXPECT_TRUE(kopie.contains(vorher));
    return kopie.replace(vorher, "prozess=" + QByteArray::number(toterProzess()) + '\n');
}

} // namespace quenlar::test
