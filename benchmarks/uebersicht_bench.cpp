// The class overview over a 100-case file: opening it until it is painted, and following one typed
// grade in the main window until both windows are repainted. Runs on the platform QT_QPA_PLATFORM
// names (offscreen when unset).

#include "dateidialoge.h"

#include "entry/notenpanel.h"
#include "files/falldatei.h"
#include "overview/uebersichtsfenster.h"
#include "shell/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace quenlar;

namespace {

// 100 pupils across classes 7, 9, 10 Typ A and 10 Typ B, never decided: opening decides case 1,
// the overview shows the rest as open, and every row has its own names and grades.
void schreibeKlasse(const QString &pfad)
{
    const int klassen[] = {7, 9, Klasse10A, Klasse10B};
    QList<Fallsatz> l;
    for (int i = 0; i < 100; ++i) {
        Fallsatz r;
        const int c = klassen[i % 4];
        r.setKlasse(c);
        for (int k = 1; k <= FachAnzahl; ++k) {
            r.setStatus(k, klassenGruppe(c, k));
            r.setNote(k, QString::number(1 + (i * 7 + k) % 6));
        }
        r.setZelle(1, QStringLiteral("x"));
        r.setName(QStringLiteral("Nachname %1").arg(i));
        r.setVorname(QStringLiteral("Vorname %1").arg(i));
        l.append(r);
    }
    QString fehler;
    if (!Falldatei::schreiben(pfad, l.constData(), l.size(), fehler))
        qFatal("no file");
}

// One application for the whole run, made by the first benchmark that needs it.
bool anwendung()
{
    static int argc = 1;
    static char name[] = "uebersicht_bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return true;
}

struct MitDatei {
    bool da = anwendung();
    QTemporaryDir ordner;
    DateiDialoge dialoge;
    Hauptfenster fenster{ordner.path(), &dialoge};
    MitDatei()
    {
        dialoge.pfad = ordner.filePath(QStringLiteral("hundert.hst"));
        schreibeKlasse(dialoge.pfad);
        fenster.zeigen();
        if (!QTest::qWaitForWindowExposed(&fenster))
            qFatal("window not shown");
        fenster.entscheidungsmodusStarten();
        fenster.klassendatei().oeffnen();
        QApplication::processEvents();
        if (fenster.tabelle().fallanzahl != 100)
            qFatal("file not opened");
    }
};

// A new overview window each time: built, filled, shown and painted.
void BM_UebersichtOeffnen100Faelle(benchmark::State &state)
{
    MitDatei f;
    for (auto _ : state) {
        Uebersichtsfenster u(f.fenster.tabelle(), f.fenster.einstellungen(), &f.fenster);
        u.zeigen();
        QApplication::processEvents();
        if (u.tabelle()->model()->rowCount() != 100)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        u.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UebersichtOeffnen100Faelle)->Unit(benchmark::kMillisecond);

// One grade typed in the main window until its row, the summary and both windows are repainted;
// with the overview closed for comparison.
void tippen(benchmark::State &state, bool offen)
{
    MitDatei f;
    if (offen) {
        f.fenster.klassenuebersichtZeigen();
        QApplication::processEvents();
        if (!f.fenster.uebersicht() || !f.fenster.uebersicht()->isVisible())
            state.SkipWithError("overview not open");
    }
    QLineEdit *sport = f.fenster.notenpanel()->feld(Sport);
    const char zeichen[] = {'5', '2'};
    int i = 0;
    for (auto _ : state) {
        sport->setFocus();
        QTest::keyClick(sport, zeichen[i++ % 2]);
        QApplication::processEvents();
    }
    if (offen && f.fenster.uebersicht()->tabelle()->model()->index(0, Klassenuebersicht::notenspalte(Sport)).data()
                     != QString(QChar::fromLatin1(zeichen[(i - 1) % 2])))
        state.SkipWithError("row not updated");
}

void BM_NoteMitUebersicht(benchmark::State &state)
{
    tippen(state, true);
}
BENCHMARK(BM_NoteMitUebersicht)->Unit(benchmark::kMicrosecond);

void BM_NoteOhneUebersicht(benchmark::State &state)
{
    tippen(state, false);
}
BENCHMARK(BM_NoteOhneUebersicht)->Unit(benchmark::kMicrosecond);

// The overview's own share of a typed grade: rebuilding the changed row and recounting.
void BM_ZeileNachEinerNote(benchmark::State &state)
{
    MitDatei f;
    Klassenuebersicht m(f.fenster.tabelle());
    Fallsatz &r = f.fenster.tabelle().fall(50);
    int i = 0;
    for (auto _ : state) {
        r.setNote(Deutsch, QString::number(1 + i++ % 6));
        m.fallGeaendert(50);
    }
}
BENCHMARK(BM_ZeileNachEinerNote)->Unit(benchmark::kMicrosecond);

} // namespace
