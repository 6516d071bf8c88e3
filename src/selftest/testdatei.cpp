#include "testdatei.h"

#include "entry/notenmodell.h"
#include "files/falldatei.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"

#include <QSet>

#include <array>
#include <map>
#include <random>

namespace quenlar::Testdatei {

namespace {
QString qtext(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// How many pupils of each class level, 6 to 11. Classes 9 and 10 Typ B have the most rules.
constexpr std::array<int, 12> anzahlJeKlasse{0, 0, 0, 0, 0, 0, 6, 7, 7, 16, 6, 22};
// Attempts per case: many while a rule of its class has no case yet, then a few, of which the
// least used outcome of the class is taken, so the pupils spread over the outcomes.
constexpr int VersucheFuerNeueRegel = 60000;
constexpr int Versuche = 40;
constexpr std::uint32_t Startwert = 20051307;

const QStringList vornamen{
    QStringLiteral("Lena"),   QStringLiteral("Jonas"),  QStringLiteral("Elif"),    QStringLiteral("Lukas"),
    QStringLiteral("Mia"),    QStringLiteral("Can"),    QStringLiteral("Sophie"),  QStringLiteral("Finn"),
    QStringLiteral("Aylin"),  QStringLiteral("Leon"),   QStringLiteral("Hannah"),  QStringLiteral("Emir"),
    QStringLiteral("Marie"),  QStringLiteral("Paul"),   QStringLiteral("Zeynep"),  QStringLiteral("Tim"),
    QStringLiteral("Lara"),   QStringLiteral("Niklas"), QStringLiteral("Amelie"),  QStringLiteral("Deniz"),
    QStringLiteral("Jana"),   QStringLiteral("Ben"),    QStringLiteral("Selin"),   QStringLiteral("Luca"),
    QStringLiteral("Greta"),  QStringLiteral("Ole"),    QStringLiteral("Melek"),   QStringLiteral("Jannik"),
    QStringLiteral("Nele"),
};
const QStringList namen{
    QStringLiteral("Albers"),  QStringLiteral("Brandt"),  QStringLiteral("Demir"),    QStringLiteral("Engel"),
    QStringLiteral("Fischer"), QStringLiteral("Graf"),    QStringLiteral("Hoffmann"), QStringLiteral("Jansen"),
    QStringLiteral("Kaya"),    QStringLiteral("Lorenz"),  QStringLiteral("Möller"),   QStringLiteral("Nowak"),
    QStringLiteral("Ostermann"), QStringLiteral("Petersen"), QStringLiteral("Reuter"), QStringLiteral("Schäfer"),
    QStringLiteral("Thiel"),   QStringLiteral("Uçar"),    QStringLiteral("Voss"),     QStringLiteral("Winter"),
    QStringLiteral("Yilmaz"),  QStringLiteral("Zimmer"),  QStringLiteral("Becker"),   QStringLiteral("Kowalski"),
    QStringLiteral("Öztürk"),  QStringLiteral("Hartmann"), QStringLiteral("Krüger"),  QStringLiteral("Sommer"),
    QStringLiteral("Wagner"),  QStringLiteral("Kühn"),    QStringLiteral("Arslan"),
};
const QStringList wahlpflicht{QStringLiteral("Französisch"), QStringLiteral("Informatik"),
                              QStringLiteral("Naturwissenschaften"), QStringLiteral("Sozialwissenschaften")};

// One pupil's entries as a teacher makes them.
struct Eingabe {
    Jahrgang klasse = 6;
    bool mE = false, eE = false;
    std::array<char, FachAnzahl + 1> note{};
    int deaktiviert = 0;      // slot double-clicked away, 0 for none
    int ausgeschlossen = 0;   // slot right-clicked out, 0 for none
    QString mutter;
};

// The same generator output on every platform: no standard distributions.
struct Wuerfel {
    // How often each grade 1..6 comes, in percent: strong, average, steady, weak and very weak
    // pupils. A pupil may be strong in the core subjects and weak in the others, or the other way.
    static constexpr int Profile = 5;
    static constexpr std::array<std::array<int, 6>, Profile> profile{{{20, 40, 30, 8, 2, 0},
                                                                    {4, 16, 32, 28, 15, 5},
                                                                    {5, 15, 60, 15, 5, 0},
                                                                    {0, 3, 12, 60, 20, 5},
                                                                    {0, 0, 5, 75, 17, 3}}};

    std::mt19937 rng{Startwert};
    int bis(int n) { return int(rng() % std::uint32_t(n)); }
    char note(int profil)
    {
        int w = bis(100);
        for (int i = 0; i < 6; ++i) {
            if (w < profile[profil][i])
                return char('1' + i);
            w -= profile[profil][i];
        }
        return '4';
    }
};

// Enters the pupil into the model, with fallLaden on until the last decision, which the model
// hands to the current case when a transfer is attached.
void eingeben(Notenmodell &m, const Eingabe &e)
{
    m.fallLaden = true;
    m.klasseWaehlen(e.klasse);
    m.aktuelleKlasse = e.klasse;
    if (m.kurseWaehlbar()) {
        m.setKursM(e.mE ? Kurs::E : Kurs::G);
        m.setKursE(e.eE ? Kurs::E : Kurs::G);
    }
    for (int slot = 1; slot <= FachAnzahl; ++slot)
        if (m.fach[slot].noteGefragt)
            m.fach[slot].note = QString(QChar::fromLatin1(e.note[slot]));
    if (e.deaktiviert)
        m.fachUmschalten(e.deaktiviert);
    if (e.ausgeschlossen)
        m.fachAusschliessen(e.ausgeschlossen);
    if (m.mutterGefragt())
        m.mutter = e.mutter;
    m.fallLaden = false;
    m.entscheide();
}

Eingabe wuerfeln(Wuerfel &w, Jahrgang klasse, int nr)
{
    Eingabe e;
    e.klasse = klasse;
    e.mE = w.bis(2) == 1;
    e.eE = w.bis(2) == 1;
    const int kern = w.bis(Wuerfel::Profile), andere = w.bis(Wuerfel::Profile);
    for (int slot = 1; slot <= FachAnzahl; ++slot)
        e.note[slot] = w.note(slot <= Englisch ? kern : andere);
    // Every fourth pupil has a subject switched off, every fifth one excluded, every third
    // from class 9 on a native-language grade.
    if (nr % 4 == 1) {
        static constexpr std::array<int, 6> abwaehlbar{Religion, Musik, Kunst, Textilgestaltung, Hauswirtschaft, Technik};
        e.deaktiviert = abwaehlbar[w.bis(6)];
    }
    if (nr % 5 == 2)
        e.ausgeschlossen = 1 + w.bis(FachAnzahl);
    if (nr % 3 == 0)
        e.mutter = QString(QChar::fromLatin1(char('1' + w.bis(4))));
    return e;
}

// Which rules can decide a case of the class: column A everywhere, class 9's track B, and
// certificate B and Qualifikationsvermerk in class 10 Typ B.
bool klasseHat(Jahrgang klasse, const QString &schluessel)
{
    if (schluessel.startsWith(u"neu_"))
        return klasse == Klasse10B;
    if (schluessel.startsWith(u"HS_0") && schluessel != u"HS_04")
        return klasse != Klasse10B;
    return klasse == 9;
}

// The key of the certificate B step alone, on the grades the decision of the model saw.
QString bSchluessel(const Notenmodell &m)
{
    if (m.jahrgang != Klasse10B)
        return {};
    Notensatz ns = m.notensatz();
    ns.gruppe[Mathematik] = Gruppe1;
    Entscheider e;
    e.abschlussSpalteB(ns);
    return qtext(e.ergebnis().Fallanzeige);
}
} // namespace

QStringList endSchluessel()
{
    return {QStringLiteral("HS_01"),   QStringLiteral("HS_02"),   QStringLiteral("HS_03"),   QStringLiteral("HS_04"),
            QStringLiteral("npq10B1"), QStringLiteral("npq10B2"), QStringLiteral("npq10B3"), QStringLiteral("npq10B4"),
            QStringLiteral("npqh321"), QStringLiteral("npqh32"),  QStringLiteral("eine_5"),  QStringLiteral("neu_100"),
            QStringLiteral("neu_101"), QStringLiteral("neu_116"), QStringLiteral("neu_117"), QStringLiteral("neu_119"),
            QStringLiteral("neu_120"), QStringLiteral("neu_121"), QStringLiteral("neu_122"), QStringLiteral("neu_123")};
}

QStringList abschlussBSchluessel()
{
    return {QStringLiteral("neu_000"), QStringLiteral("neu_01"), QStringLiteral("neu_02"), QStringLiteral("neu_04"),
            QStringLiteral("neu_05"),  QStringLiteral("neu_06"), QStringLiteral("neu_07"), QStringLiteral("neu_08"),
            QStringLiteral("neu_09"),  QStringLiteral("neu_10")};
}

QStringList schluessel(const Fallsatz &fall)
{
    Falltabelle tabelle;
    tabelle.fall(1) = fall;
    tabelle.fallanzahl = 1;
    Notenmodell m;
    Falluebergabe uebergabe(m, tabelle);
    m.fallLaden = true;
    uebergabe.fallZeigen(1);
    m.entscheide();
    m.fallLaden = false;
    return {qtext(m.ergebnis.Fallanzeige), bSchluessel(m)};
}

QList<Fallsatz> faelle()
{
    Wuerfel w;
    QSet<QString> gesehen;
    // Per class: how often each key was taken, so later pupils spread over the outcomes.
    std::map<Jahrgang, std::map<QString, int>> haeufigkeit;
    Falltabelle tabelle;
    QList<Fallsatz> ergebnis;
    int nr = 0;
    for (Jahrgang klasse = 6; klasse <= Klasse10B; ++klasse) {
        for (int i = 0; i < anzahlJeKlasse[klasse]; ++i, ++nr) {
            Eingabe gewaehlt;
            int besteHaeufigkeit = INT_MAX;
            bool offen = false;
            for (const QString &k : endSchluessel() + abschlussBSchluessel())
                offen |= !gesehen.contains(k) && klasseHat(klasse, k);
            for (int v = 0; v < (offen ? VersucheFuerNeueRegel : Versuche); ++v) {
                const Eingabe e = wuerfeln(w, klasse, i);
                Notenmodell m;
                eingeben(m, e);
                const QString schluessel = qtext(m.ergebnis.Fallanzeige);
                const QString b = bSchluessel(m);
                const bool neu = offen && (!gesehen.contains(schluessel) || (!b.isEmpty() && !gesehen.contains(b)));
                const int h = haeufigkeit[klasse][schluessel];
                if (h < besteHaeufigkeit) {
                    besteHaeufigkeit = h;
                    gewaehlt = e;
                }
                if (neu) {
                    gewaehlt = e;
                    break;
                }
            }

            // The chosen pupil, entered once more with the case attached.
            tabelle.fall(1) = Fallsatz();
            tabelle.aktuellerFall = 1;
            tabelle.fallanzahl = 1;
            Fallsatz &r = tabelle.fall(1);
            r.setName(namen[(nr * 7) % namen.size()]);
            r.setVorname(vornamen[nr % vornamen.size()]);
            if (klasse >= 7)
                r.setWpu(wahlpflicht[nr % wahlpflicht.size()]);
            r.setFeld(1, QStringLiteral("Klasse ") + qtext(jahrgangKurztext(klasse)));
            Notenmodell m;
            Falluebergabe uebergabe(m, tabelle);
            eingeben(m, gewaehlt);
            const QString schluessel = qtext(m.ergebnis.Fallanzeige);
            gesehen.insert(schluessel);
            gesehen.insert(bSchluessel(m));
            haeufigkeit[klasse][schluessel] += 1;
            ergebnis.append(r);
        }
    }
    return ergebnis;
}

bool schreiben(const QString &pfad, QString &fehler)
{
    const QList<Fallsatz> f = faelle();
    return Falldatei::schreiben(pfad, f.constData(), f.size(), fehler);
}

} // namespace quenlar::Testdatei
