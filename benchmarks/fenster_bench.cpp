// A key press in a grade field until the result area is repainted, beside the same path in a bare
// Qt window (a line edit whose key press sets a label). Runs on the platform QT_QPA_PLATFORM names
// (offscreen when unset).

#include "dateidialoge.h"

#include "entry/ergebnisbereich.h"
#include "entry/notenpanel.h"
#include "files/falldatei.h"
#include "remarks/bemerkungen.h"
#include "remarks/bemerkungsfenster.h"
#include "shell/hauptfenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace quenlar;

namespace {

// Counts the paint events a widget and its children receive.
class Malzaehler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

void zaehleMalen(QWidget *w, Malzaehler &z)
{
    w->installEventFilter(&z);
    for (QWidget *k : w->findChildren<QWidget *>())
        k->installEventFilter(&z);
}

// Typing alternately 5 and 3 into one field; every key decides and repaints the outcome panels.
void tippen(benchmark::State &state, QWidget *feld, QWidget *ergebnis, bool weiter, QWidget *zurueck)
{
    Malzaehler z;
    zaehleMalen(ergebnis, z);
    const char zeichen[] = {'5', '3'};
    int i = 0;
    for (auto _ : state) {
        QTest::keyClick(feld, zeichen[i++ % 2]);
        QApplication::processEvents();   // the repaint the key press asked for
        if (weiter) {
            state.PauseTiming();
            zurueck->setFocus();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["Malvorgaenge/Taste"] = benchmark::Counter(double(z.anzahl) / double(state.iterations()));
}

struct Quenlar {
    QTemporaryDir ordner;
    StilleDialoge dialoge;
    Hauptfenster fenster{ordner.path(), &dialoge};
    Quenlar()
    {
        fenster.zeigen();
        fenster.activateWindow();
        if (!QTest::qWaitForWindowExposed(&fenster))
            qFatal("window not shown");
        fenster.entscheidungsmodusStarten();
        fenster.klassenwahl()->knopf(7)->setChecked(true);
        // Two 5s already: a third 5 refuses the promotion, a 3 grants it, so every key
        // changes what the result area shows.
        for (int k : {int(Physik), int(Musik)}) {
            fenster.notenpanel()->feld(k)->setText(QStringLiteral("5"));
            fenster.modell().fach[k].note = QStringLiteral("5");
        }
        QApplication::processEvents();
    }
    // The outcome must flip between the two keys, or nothing would need repainting.
    bool kipptZwischen(QWidget *feld)
    {
        QTest::keyClick(feld, '5');
        const bool bei5 = fenster.modell().ergebnis.versA;
        QTest::keyClick(feld, '3');
        return bei5 != fenster.modell().ergebnis.versA;
    }
};

void BM_TasteBisErgebnis_Sport(benchmark::State &state)
{
    Quenlar q;
    QWidget *sport = q.fenster.notenpanel()->feld(Sport);
    sport->setFocus();
    if (!q.kipptZwischen(sport))
        state.SkipWithError("outcome does not change");
    tippen(state, sport, q.fenster.ergebnisbereich(), false, nullptr);
}
BENCHMARK(BM_TasteBisErgebnis_Sport)->Unit(benchmark::kMicrosecond);

// With the cursor moving on to the next field on release, as after every grade but Sport.
void BM_TasteBisErgebnis_MitWeiterruecken(benchmark::State &state)
{
    Quenlar q;
    QWidget *kunst = q.fenster.notenpanel()->feld(Kunst);
    kunst->setFocus();
    if (!q.kipptZwischen(kunst))
        state.SkipWithError("outcome does not change");
    kunst->setFocus();
    tippen(state, kunst, q.fenster.ergebnisbereich(), true, kunst);
}
BENCHMARK(BM_TasteBisErgebnis_MitWeiterruecken)->Unit(benchmark::kMicrosecond);

void BM_TasteBisErgebnis_LeeresQtFenster(benchmark::State &state)
{
    QWidget fenster;
    auto *feld = new QLineEdit(&fenster);
    feld->setMaxLength(1);
    auto *ergebnis = new QLabel(QStringLiteral("ja"), &fenster);
    auto *layout = new QVBoxLayout(&fenster);
    layout->addWidget(feld);
    layout->addWidget(ergebnis);
    QObject::connect(feld, &QLineEdit::textChanged, ergebnis,
                     [ergebnis](const QString &t) { ergebnis->setText(t == QStringLiteral("5") ? "nein" : "ja"); });
    fenster.resize(818, 569);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        qFatal("window not shown");
    feld->setFocus();
    // Replace the one character each time, as the grade field does.
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld] { feld->selectAll(); });
    feld->selectAll();
    tippen(state, feld, ergebnis, false, nullptr);
}
BENCHMARK(BM_TasteBisErgebnis_LeeresQtFenster)->Unit(benchmark::kMicrosecond);

// A class of 100 pupils in class 9, every case a grade set of its own.
QString hundertFaelle(const QString &ordner)
{
    QList<Fallsatz> l;
    for (int i = 0; i < 100; ++i) {
        Fallsatz r;
        r.setKlasse(9);
        for (int k = 1; k <= 19; ++k) {
            r.setNote(k, QString::number(1 + (i + k) % 6));
            r.setStatus(k, k <= 2 ? 1 : k == 3 || k == 4 ? 0 : 2);
        }
        r.setKursME(i % 2 == 0);
        r.setName(QStringLiteral("Kind %1").arg(i));
        l.append(r);
    }
    const QString pfad = ordner + QStringLiteral("/hundert.hst");
    QString fehler;
    if (!Falldatei::schreiben(pfad, l.constData(), l.size(), fehler))
        qFatal("no file");
    return pfad;
}

// The shown window in the decision mode, its open dialog answering with a 100-case file.
struct FensterMitDatei {
    QTemporaryDir ordner;
    DateiDialoge dialoge;
    Hauptfenster fenster{ordner.path(), &dialoge};

    FensterMitDatei()
    {
        dialoge.pfad = hundertFaelle(ordner.path());
        fenster.zeigen();
        if (!QTest::qWaitForWindowExposed(&fenster))
            qFatal("window not shown");
        fenster.entscheidungsmodusStarten();
    }
};

// "Datei öffnen" of a 100-case file until the window shows case 1 decided.
void BM_Oeffnen100Faelle(benchmark::State &state)
{
    FensterMitDatei f;
    Hauptfenster &fenster = f.fenster;
    for (auto _ : state) {
        fenster.klassendatei().oeffnen();
        QApplication::processEvents();
    }
    if (fenster.tabelle().fallanzahl != 100)
        state.SkipWithError("file not opened");
}
BENCHMARK(BM_Oeffnen100Faelle)->Unit(benchmark::kMicrosecond);

// "Nächster Fall" through a 100-case file: show, decide and repaint one case.
void BM_NaechsterFall(benchmark::State &state)
{
    FensterMitDatei f;
    Hauptfenster &fenster = f.fenster;
    fenster.klassendatei().oeffnen();
    QApplication::processEvents();
    auto *unten = fenster.findChild<QWidget *>(QStringLiteral("untenB"));
    auto *anfang = fenster.findChild<QWidget *>(QStringLiteral("anfangB"));
    for (auto _ : state) {
        if (fenster.tabelle().aktuellerFall == 100) {
            state.PauseTiming();
            QTest::mouseClick(anfang, Qt::LeftButton);
            state.ResumeTiming();
        }
        QTest::mouseClick(unten, Qt::LeftButton);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_NaechsterFall)->Unit(benchmark::kMicrosecond);

// A key typed into a remark of a 100-case file: written into the case, the window shown again.
void BM_TasteInBemerkung(benchmark::State &state)
{
    FensterMitDatei f;
    Hauptfenster &fenster = f.fenster;
    fenster.klassendatei().oeffnen();
    fenster.bemerkungen()->bemerkungenUmschalten();
    QApplication::processEvents();
    Bemerkungsmemo *memo = fenster.bemerkungen()->bemPF()->memo(1);
    for (auto _ : state) {
        if (memo->toPlainText().size() >= 900) {
            state.PauseTiming();
            memo->clear();
            state.ResumeTiming();
        }
        QTest::keyClick(memo, 'a');
        QApplication::processEvents();
    }
    if (fenster.tabelle().fall(1).bemerkung(1).isEmpty())
        state.SkipWithError("remark not written");
}
BENCHMARK(BM_TasteInBemerkung)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
