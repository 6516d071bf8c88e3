// The Konferenzmappe of 100 pupils: made in the process (content, layout, PDF), and by the
// command-line tool as a teacher's script calls it, each run a fresh process. Both must stay under
// 500 ms.

#include "files/falldatei.h"
#include "files/falltabelle.h"
#include "mappe/mappensatz.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quenlar;

namespace {

// The sample file's pupils, repeated to 100, all with a section.
QString hundert(const QTemporaryDir &dir)
{
    QFile f(QStringLiteral(QUENLAR_TESTDATEI));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    QByteArray aus;
    while (aus.size() < 100 * Fallsatz::Groesse)
        aus += b;
    const QString pfad = dir.filePath(QStringLiteral("hundert.hst"));
    QFile z(pfad);
    if (!z.open(QIODevice::WriteOnly) || z.write(aus.left(100 * Fallsatz::Groesse)) != 100 * Fallsatz::Groesse)
        return {};
    return pfad;
}

void MappeImProzess(benchmark::State &state)
{
    QTemporaryDir dir;
    Falltabelle t;
    QString fehler;
    if (!t.oeffnen(hundert(dir), fehler))
        return state.SkipWithError("no class file");
    Mappenoptionen o;
    o.alle = true;
    for (auto _ : state) {
        const Mappensatz satz(mappeninhalt(t, o));
        if (!mappeAlsPdf(satz, dir.filePath(QStringLiteral("mappe.pdf")), QStringLiteral("Konferenzmappe"), fehler))
            state.SkipWithError("PDF not written");
    }
}
BENCHMARK(MappeImProzess)->Unit(benchmark::kMillisecond);

void MappeKommandozeile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString klasse = hundert(dir);
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("mappe"), klasse, QStringLiteral("--alle"), QStringLiteral("-o"),
                                               dir.filePath(QStringLiteral("mappe.pdf"))});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            state.SkipWithError("quenlar-cli mappe failed");
    }
}
BENCHMARK(MappeKommandozeile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
