// The rule steps of APO-S I: column A, class 9 track B, class 10 Typ B certificate and
// Qualifikationsvermerk. Each step reads the counters of the analysis it ran and prunes its lists;
// where the regulation of 2026 differs from that of 2005, the analysed grade set's rule set decides.

#include "entscheider.h"

namespace quenlar {

namespace {
constexpr bool ja = true;
constexpr bool nein = false;

// Deficits that rule out promotion or certificate without re-examination (A and certificate B).
bool ausgeschlossen(const Notenzaehlung &z, int defizit)
{
    return z.anz6FG1 >= 1 || z.anz6FG2 >= 2 || z.anz5FG2 >= 4 || z.anz5FG1 >= 3 || defizit >= 4;
}

bool ekurs(const Notenzaehlung &z, Note mat, Note eng, Kurs kursM, Kurs kursE)
{
    // Note is a character, so "below '4'" means '1'..'3' and also the empty grade 0.
    return z.anz123FG1 == 2 && ((mat < '4' && kursM == Kurs::E) || (eng < '4' && kursE == Kurs::E));
}

// Class 9 track B, rule 1: refused without a re-examination.
bool ausgeschlossen9B(const Notenzaehlung &z, bool labelErw)
{
    // labelErw, set when both courses are G, refuses on its own.
    return labelErw || z.anz6FG1 + z.anz6FG2 >= 1 || z.anz5FG1 + z.anz5FG2 >= 2;
}

// Class 9 track B, rule 2: reached.
bool erreicht9B(const Notenzaehlung &z, bool ekursBedingung)
{
    // erreicht9B does not look at 5s; klasse9BErreicht adds that check.
    return (z.anz12FG1 == 3 && z.anz123FG2 >= 2) || (z.anz123FG1 == 3 && z.anz12FG2 >= 2)
        || (ekursBedingung && z.anz12FG2 >= 4);
}

bool qvBedingung1(const Notenzaehlung &z)
{
    return z.anz5FG1 == 0 && (z.anz123FG1 == 3 || z.anz12FG1 >= z.anz4FG1);
}

bool qvBedingung2(const Notenzaehlung &z)
{
    const int schwach2 = z.anz4FG2 + z.anz5FG2;
    // Weak group II grades must stay within the good grades left after group I's 4s, 5s and 6s:
    // with anz12FG1 2, anz12FG2 2 and anz4FG1 1 the bound is 3.
    return z.anz5FG2 <= 1 && schwach2 <= 3 && schwach2 <= z.anz12FG1 + z.anz12FG2 - z.anz4FG1 - z.anz5FG1 - z.anz6FG1;
}
} // namespace

bool qvAusgeschlossen(const Notenzaehlung &z)
{
    const int schwach2 = z.anz4FG2 + z.anz5FG2;
    return z.anz6FG1 + z.anz6FG2 >= 1 || z.anz5FG1 >= 2 || z.anz5FG1 + z.anz5FG2 >= 3 || schwach2 >= 5
        || z.anz4FG1 + schwach2 >= 6;
}

bool qvErreicht(const Notenzaehlung &z)
{
    // A pure function of the counters, so it can judge counters that eineStufeBesser has changed.
    return !qvAusgeschlossen(z) && qvBedingung1(z) && qvBedingung2(z);
}

bool klasse9BErreicht(const Notenzaehlung &z, bool labelErw, Note mat, Note eng, Kurs kursM, Kurs kursE)
{
    return !ausgeschlossen9B(z, labelErw) && z.anz5FG1 + z.anz5FG2 == 0
        && erreicht9B(z, ekurs(z, mat, eng, kursM, kursE));
}

void Entscheider::spalteAEntscheiden()
{
    const auto &z = z_;
    const int defizit = z.anz5FG1 + z.anz5FG2 + z.anz6FG2;
    if (ausgeschlossen(z, defizit)) {
        listenLeeren(1, 4);
        SetzeErgebnis("HS_01", nein, nein, nein, nein, nein, nein);
    } else if (z.anz5FG1 <= 1 && z.anz6FG2 <= 1 && defizit <= 2) {
        listenLeeren(1, 6);
        SetzeErgebnis("HS_02", ja, nein, nein, nein, nein, nein);
    } else if (z.anz6FG2 <= 1 && defizit <= 3) {
        // The class 6 case under the 2026 rules returns before HS_03 can grant a re-examination.
        if (regeln_ == Regelwerk::apo2026 && jahrgang_ == 6) {
            // § 23 (1): a re-examination for the promotion only from class 7 on.
            listenLeeren(1, 2);
            SetzeErgebnis("HS_03_K6", nein, nein, nein, nein, nein, nein);
            return;
        }
        if (z.anz5FG1 == 2)
            listenLeeren(2, 2);
        SetzeErgebnis("HS_03", nein, ja, nein, nein, nein, nein);
    }
}

bool Entscheider::eKursBedingung(const Notensatz &ns) const
{
    return ekurs(z_, ns.note[Mathematik], ns.note[Englisch], ns.kursM, ns.kursE);
}

// Keeps in list 3 the subjects whose grade, one step better, reaches track B (§ 25 (3) with § 44
// (2) Nr. 2): an E-course subject that is already good enough helps nobody when raised.
void Entscheider::nurWasEineStufeReicht(const Notensatz &ns)
{
    Kandidatenliste &l3 = e_.liste(3);
    // A copy, because the list is rebuilt in place; kept entries keep their order and marker.
    const Kandidatenliste alt = l3;
    l3.clear();
    for (int i = 0; i < alt.size(); ++i) {
        const int slot = alt[i].slot;
        const Note n = ns.note[slot];
        // A grade of '1', or anything that is not a grade, cannot go one step better.
        if (n < '2' || n > '6')
            continue;
        // Only a counted slot changes the counters; an uncounted one can still matter through
        // maths or English.
        const Notenzaehlung besser = ns.gezaehlt(slot) ? eineStufeBesser(z_, ns.gruppe[slot], n) : z_;
        // Raising maths or English also feeds ekurs: an E-course maths '4' becomes '3' and can
        // meet its condition.
        const Note mat = slot == Mathematik ? Note(n - 1) : ns.note[Mathematik];
        const Note eng = slot == Englisch ? Note(n - 1) : ns.note[Englisch];
        if (klasse9BErreicht(besser, e_.labelErw, mat, eng, ns.kursM, ns.kursE))
            l3.add(slot, alt[i].markiert);
    }
}

void Entscheider::klasse9SpalteB(Notensatz &ns)
{
    // Column A's outcomes are carried into every result this step sets, so the track B rules never
    // change column A.
    const bool vA = e_.versA, nA = e_.NPRa;
    ns.gruppe[Englisch] = Gruppe1;
    ns.gruppe[Mathematik] = Gruppe1;
    if (ns.kursM == Kurs::G && ns.kursE == Kurs::G)
        e_.labelErw = true;
    auswerten(ns, Modus::Q10B);

    const auto &z = z_;
    const Note deu = ns.note[Deutsch], mat = ns.note[Mathematik], eng = ns.note[Englisch];
    const bool mE = ns.kursM == Kurs::E, eE = ns.kursE == Kurs::E;
    auto setze = [&](std::string_view key, bool vB, bool nB) { SetzeErgebnis(key, vA, nA, vB, nB, nein, nein); };

    // The first matching rule sets track B; when none matches, the result of the column A step
    // stands until the one-5 check below.
    if (ausgeschlossen9B(z, e_.labelErw)) {
        setze("HS_04", nein, nein);
    } else if (erreicht9B(z, eKursBedingung(ns))) {
        setze("HS_04", ja, nein);
    } else if (z.anz123FG1 >= 2 && z.anz4FG1 == 1 && z.anz12FG2 == 3 && z.anz123FG2 >= 4) {
        listeFiltern(4, 2);
        listeFiltern(3, 1);
        // Here list 4 also goes through listenLeeren when a maths 4 lacks an E course in English,
        // or an English 4 lacks one in maths.
        if ((mat == '4' && !eE) || (eng == '4' && !mE))
            listenLeeren(4, 4);
        setze("npq10B3", nein, ja);
    } else if (z.anz123FG1 == 3 && z.anz12FG1 == 2 && z.anz123FG2 >= 2 && z.anz12FG2 == 1) {
        listeFiltern(4, 2);
        setze("npq10B4", nein, ja);
    } else if ((z.anz123FG1 == 1 && z.anz4FG1 >= 1 && z.anz12FG2 >= 4)
               || (z.anz123FG1 >= 2 && z.anz4FG1 == 1 && z.anz12FG2 >= 2)) {
        listenLeeren(3, 4);
        auto &l3 = e_.liste(3);
        // A name enters once even when two branches name it (both courses E).
        auto add = [&](int slot) { if (!l3.contains(slot, false)) l3.add(slot, false); };
        if (z.anz4FG1 == 1) {
            if (deu == '4') add(Deutsch);
            if (eng == '4') add(Englisch);
            if (mat == '4') add(Mathematik);
        } else {
            // With both courses E, Deutsch is named by two branches, which is why add checks
            // contains.
            if (eng < '4' && eE) { add(Deutsch); add(Mathematik); }
            if (mat < '4' && mE) { add(Deutsch); add(Englisch); }
            if (deu <= '4') {
                if (eE) add(Englisch);
                if (mE) add(Mathematik);
            }
        }
        // Only the 2026 rules prune list 3 to what one grade step can reach.
        if (regeln_ == Regelwerk::apo2026)
            nurWasEineStufeReicht(ns);
        setze("npq10B1", nein, ja);
    } else if ((z.anz12FG2 == 3 && z.anz123FG2 >= 4 && eKursBedingung(ns))
               || (z.anz123FG2 >= 2 && z.anz12FG2 == 1 && z.anz123FG1 == 3)) {
        listenLeeren(3, 3);
        listeFiltern(4, 2);
        setze("npq10B2", nein, ja);
    } else if (z.anz123FG1 == 3 && z.anz12FG1 == 2 && z.anz123FG2 >= 2) {
        listenLeeren(4, 4);
        listeFiltern(3, 2);
        setze("npqh321", nein, ja);
    } else if (z.anz123FG2 == 1 && z.anz4FG2 >= 1 && z.anz12FG1 == 3) {
        listenLeeren(3, 3);
        listeFiltern(4, 1);
        setze("npqh32", nein, ja);
    }

    // Exactly one 5: track B is refused; the re-examination is open, in that subject, only when the
    // other grades alone reached B.
    if (z.anz5FG1 + z.anz5FG2 == 1) {
        listenLeeren(3, 4);
        bool npr = nein;
        if (e_.versB) {
            const int slot = letzteFuenf_;
            e_.liste(ns.gruppe[slot] == Gruppe1 ? 3 : 4).add(slot, false);
            npr = ja;
        }
        SetzeErgebnis("eine_5", vA, nA, nein, npr, nein, nein);
    }
    // Without a re-examination in track B, lists 3 and 4 go through listenLeeren.
    if (!e_.NPRb)
        listenLeeren(3, 4);
}

void Entscheider::abschlussSpalteB(Notensatz &ns)
{
    const bool vA = e_.versA, nA = e_.NPRa;
    // WPU stays out of the count, and the flag stays set in the caller's grade set.
    ns.gruppe[WPU] = NichtGezaehlt;
    ns.wpuZurueckgezogen = true;
    ns.gruppe[Englisch] = Gruppe1;
    englischBefreien(ns);
    auswerten(ns, Modus::versb);
    // neu_000 sets track B to yes first; the final else keeps that yes, e.g. a single 5 in group
    // II gives defizit 1 and reaches no rule.
    SetzeErgebnis("neu_000", vA, nA, ja, nein, nein, nein);

    const auto &z = z_;
    const int defizit = z.anz5FG1 + z.anz5FG2 + z.anz6FG2;
    const int schlecht2 = z.anz5FG2 + z.anz6FG2;
    const int gut = z.anz123FG1 + z.anz123FG2;
    auto setze = [&](std::string_view key, bool vB, bool nB) { SetzeErgebnis(key, vA, nA, vB, nB, nein, nein); };

    if (ausgeschlossen(z, defizit)) {
        listenLeeren(1, 4);
        setze("neu_01", nein, nein);
    } else if (z.anz5FG1 == 2) {
        const bool moeglich = z.anz123FG1 >= 1;
        listenLeeren(moeglich ? 4 : 3, 4);
        setze("neu_02", nein, moeglich);
    } else if (defizit == 3) {
        const bool moeglich = gut >= 1;
        if (!moeglich)
            listenLeeren(3, 4);
        else if (z.anz5FG1 >= 1 && z.anz123FG1 == 0)
            listenLeeren(4, 4);
        setze("neu_04", nein, moeglich);
    } else if (schlecht2 == 2 && gut == 0) {
        listenLeeren(3, 3);
        setze("neu_05", nein, ja);
    } else if (schlecht2 == 2 && gut >= 1) {
        listenLeeren(3, 4);
        setze("neu_06", ja, nein);
    } else if (z.anz5FG1 == 1 && schlecht2 == 1 && z.anz123FG1 == 0) {
        listenLeeren(4, 4);
        setze("neu_07", nein, ja);
    } else if (defizit == 2 && z.anz123FG1 >= 1) {
        listenLeeren(3, 4);
        setze("neu_08", ja, nein);
    } else if (z.anz5FG1 == 1 && z.anz123FG1 == 0) {
        listenLeeren(4, 4);
        setze("neu_09", nein, ja);
    } else if (z.anz5FG1 == 1 && z.anz123FG1 >= 1) {
        listenLeeren(3, 4);
        setze("neu_10", ja, nein);
    } else {
        listenLeeren(3, 4);
    }
}

void Entscheider::qualifikationsvermerk(const Notensatz &ns)
{
    // Columns A and B are carried into every result this step sets.
    const bool vA = e_.versA, nA = e_.NPRa, vB = e_.versB, nB = e_.NPRb;
    auswerten(ns, Modus::QV);
    // neu_100 is the default: no Qualifikationsvermerk and no re-examination.
    SetzeErgebnis("neu_100", vA, nA, vB, nB, nein, nein);

    const auto &z = z_;
    const int schwach2 = z.anz4FG2 + z.anz5FG2;
    auto setze = [&](std::string_view key, bool q, bool qpr) { SetzeErgebnis(key, vA, nA, vB, nB, q, qpr); };
    if (qvAusgeschlossen(z)) {
        listenLeeren(5, 6);
        if (regeln_ == Regelwerk::apo2026 && z.anz6FG1 == 0 && z.anz6FG2 == 1
            && qvErreicht(eineStufeBesser(z, Gruppe2, '6'))) {
            // § 44 (2) Nr. 2: one grade step may raise the lone 6 of group II to a 5.
            for (int slot = 1; slot <= FachAnzahl; ++slot)
                if (ns.gezaehlt(slot) && ns.gruppe[slot] == Gruppe2 && ns.note[slot] == '6' && nachpruefbar(ns, slot))
                    e_.liste(6).add(slot, true);
            // When the test fails, the excluded case ends at neu_100.
            setze("QV_NP6", nein, ja);
        }
        return;
    }

    const bool QVBedingung1 = qvBedingung1(z);
    const bool QVBedingung2 = qvBedingung2(z);
    const bool QVBedingung3 = (z.anz4FG1 == 1 && z.anz12FG1 == 0 && z.anz123FG1 >= 2)
        || (z.anz4FG1 == 2 && z.anz12FG1 == 1) || (z.anz12FG1 >= 1 && z.anz5FG1 == 1 && z.anz123FG1 >= 2);
    const bool QVBedingung4 = z.anz4FG2 >= z.anz5FG2 && schwach2 - z.anz12FG2 - z.anz12FG1 + z.anz4FG1 <= 1;

    // Order matters: neu_101 first, then the rules with two 5s in group II, then the chain below.
    if (QVBedingung1 && QVBedingung2) {
        listenLeeren(5, 6);
        setze("neu_101", ja, nein);
        return;
    }
    // Two 5s in group II together with two 4s in either group give no re-examination.
    if (z.anz5FG2 == 2 && (z.anz4FG1 >= 2 || z.anz4FG2 >= 2)) {
        listenLeeren(5, 6);
        setze("neu_123", nein, nein);
        return;
    }
    if (z.anz5FG2 == 2) {
        // Trying this rule takes the group I candidates away whether it holds or not.
        listenLeeren(5, 5);
        if (QVBedingung1 && schwach2 <= z.anz12FG1 - z.anz4FG1 + z.anz12FG2 && schwach2 <= 3) {
            listeFiltern(6, 2);
            setze("neu_122", nein, ja);
            return;
        }
    }
    if (QVBedingung3 && QVBedingung2) {
        listenLeeren(6, 6);
        setze("neu_116", nein, ja);
    } else if (QVBedingung4 && QVBedingung1) {
        listeFiltern(6, 1);
        if (schwach2 >= 4)
            listenLeeren(5, 5);
        setze("neu_117", nein, ja);
    } else if (z.anz4FG1 == 2 && z.anz12FG1 == 1 && schwach2 <= z.anz12FG2) {
        listenLeeren(6, 6);
        setze("neu_119", nein, ja);
    } else if (z.anz12FG1 == 2 && z.anz4FG1 == 1 && schwach2 - z.anz12FG2 == 2) {
        // Returning here keeps neu_100, so no re-examination is offered.
        if (regeln_ == Regelwerk::apo2026 && z.anz5FG2 == 2) {
            // Raising one of the two 5s still leaves one "gut" too few for § 43 (1): "neu_100" stands.
            listenLeeren(5, 6);
            return;
        }
        if (schwach2 == 4)
            listenLeeren(5, 5);
        setze("neu_120", nein, ja);
    } else if (z.anz5FG2 <= 1 && z.anz4FG1 == 1 && z.anz123FG1 == 2 && schwach2 == z.anz12FG2 && schwach2 <= 3) {
        listenLeeren(6, 6);
        setze("neu_121", nein, ja);
    } else {
        // No rule matched: neu_100 stands, and lists 5 and 6 go through listenLeeren.
        listenLeeren(5, 6);
    }
}

const Entscheidung &Entscheider::entscheide(Notensatz &ns)
{
    e_.labelErw = false;
    // Saved because English's group is changed for the A analysis and by abschlussSpalteB; it is
    // restored after each.
    const Fachgruppe englischGruppe = ns.gruppe[Englisch];
    ns.gruppe[Mathematik] = Gruppe1;
    if (befreiungImASchritt(ns))
        englischBefreien(ns);
    auswerten(ns, Modus::versa);
    spalteAEntscheiden();
    ns.gruppe[Englisch] = englischGruppe;

    // Class 9 decides track B only when English is not a 6.
    if (ns.jahrgang == 9 && ns.note[Englisch] != '6')
        klasse9SpalteB(ns);
    // The certificate step must run first, since qualifikationsvermerk copies versB and NPRb from
    // it.
    if (ns.jahrgang == Klasse10B) {
        abschlussSpalteB(ns);
        qualifikationsvermerk(ns);
    }
    e_.label10a = ns.jahrgang == Klasse10B && !e_.versB;
    ns.gruppe[Englisch] = englischGruppe;
    // Runs last, after every step has set its lists.
    leerlistenKorrigieren();
    return e_;
}

} // namespace quenlar
