// The half-year conference for 100 pupils at risk: who is at risk, the letters and the list, laid
// out and written as PDFs. Must stay under 500 ms.

#include "files/falltabelle.h"
#include "halbjahr/briefsatz.h"
#include "halbjahr/gefaehrdung.h"
#include "halbjahr/schulangaben.h"
#include "report/seitenpdf.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quenlar;

namespace {

// 100 pupils of class 8, every one with two deficits in group I and one more: all at risk.
std::unique_ptr<Falltabelle> hundertGefaehrdete()
{
    auto t = std::make_unique<Falltabelle>();
    for (int n = 1; n <= Falltabelle::Plaetze; ++n) {
        Fallsatz &r = t->fall(n);
        r.setKlasse(8);
        for (int k = 1; k <= 19; ++k) {
            r.setNote(k, QStringLiteral("3"));
            r.setStatus(k, k <= 5 ? 1 : 2);
        }
        r.setNote(1, QStringLiteral("5"));
        r.setNote(2, QStringLiteral("5"));
        r.setNote(6 + n % 10, QStringLiteral("5"));
        r.setZelle(1, QStringLiteral("x"));
        r.setName(QStringLiteral("Müller-Lüdenscheidt %1").arg(n));
        r.setVorname(QStringLiteral("Anna-Katharina"));
    }
    t->fallanzahl = Falltabelle::Plaetze;
    return t;
}

void BriefeUndListe(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto t = hundertGefaehrdete();
    Schulangaben schule;
    schule.setText(Schulangaben::Schule, QStringLiteral("Städtische Hauptschule am Stadtpark"));
    schule.setText(Schulangaben::Ort, QStringLiteral("Essen"));
    QString fehler;
    for (auto _ : state) {
        const auto liste = gefaehrdungen(*t, 2);
        if (liste.size() != 100)
            return state.SkipWithError("not every pupil at risk");
        if (!seitenAlsPdf(elternbriefeSetzen(liste, schule, {QStringLiteral("02.02.2027"), {}}),
                          dir.filePath(QStringLiteral("briefe.pdf")), fehler)
            || !seitenAlsPdf(gefaehrdungslisteSetzen(liste, QStringLiteral("8b.hst"), QStringLiteral("02.02.2027")),
                             dir.filePath(QStringLiteral("liste.pdf")), fehler))
            return state.SkipWithError("PDF not written");
    }
}
BENCHMARK(BriefeUndListe)->Unit(benchmark::kMillisecond);

} // namespace
