// The band layout of the name and Nachprüfung lists and its filling from the case table.
#include "listenlayout.h"

#include "files/falltabelle.h"
#include "files/textexport.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <array>

namespace quenlar {

namespace {

enum class Art { Label, Feld, Schatten, SchattenUmriss, Linie };
enum Ausrichtung { Links, Mitte, Rechts };

struct Bandzeile {
    const char *name;
    tAlBandType typ;
    int top, height;
};

struct Elementzeile {
    const char *band;
    Art art;
    const char *name;
    const char *caption;
    int x, y, w, h;
    Ausrichtung ausrichtung = Links;
    bool fett = false;
};

constexpr std::array<Bandzeile, 7> baender{{
    {"Titel", tAlBandType::alr_Title, 0, 73},
    {"Titel_mE", tAlBandType::alr_Title, 73, 20},
    {"Detail_mE", tAlBandType::alr_Detail, 93, 21},
    {"Titel_oE", tAlBandType::alr_Title, 114, 20},
    {"Detail_oE", tAlBandType::alr_Detail, 134, 21},
    {"Titel_NP", tAlBandType::alr_Title, 155, 20},
    {"Detail_NP", tAlBandType::alr_Detail, 175, 44},
}};

// Every element in its band's painting order. Auto-sized labels and fields take their size from
// their text; their width here only matters for right-aligned ones.
constexpr Elementzeile elemente[] = {
    {"Titel", Art::Label, "UeberL", "", 87, 28, 200, 16, Links, true},
    {"Titel", Art::Linie, "AlShape1", "", 85, 70, 650, 1},

    {"Titel_mE", Art::Schatten, "AlShape8", "", 616, 0, 65, 33},
    {"Titel_mE", Art::SchattenUmriss, "AlShape6", "", 496, 1, 65, 33},
    {"Titel_mE", Art::SchattenUmriss, "AlShape4", "", 368, 0, 65, 33},
    {"Titel_mE", Art::Label, "NameNL", "Name", 196, 0, 40, 16},
    {"Titel_mE", Art::Label, "AlLabel2", "vers A", 373, 0, 40, 16, Mitte},
    {"Titel_mE", Art::Label, "AlLabel3", "NP  A", 447, 1, 40, 16, Mitte},
    {"Titel_mE", Art::Label, "AlLabel4", "vers B", 506, 1, 40, 16, Mitte},
    {"Titel_mE", Art::Label, "AlLabel5", "NP B", 569, 1, 40, 16, Mitte},
    {"Titel_mE", Art::Label, "AlLabel6", "QV", 633, 1, 40, 16, Mitte},
    {"Titel_mE", Art::Label, "AlLabel7", "NP QV", 688, 1, 40, 16, Mitte},
    {"Titel_mE", Art::Label, "NRmL", "Nr.", 109, 0, 40, 16},
    {"Titel_mE", Art::Label, "JahrmL", "Jahrg.", 141, 0, 40, 16},
    {"Titel_mE", Art::Linie, "AlShape3", "", 85, 19, 650, 1},

    {"Detail_mE", Art::Schatten, "AlShape9", "", 616, -11, 65, 37},
    {"Detail_mE", Art::SchattenUmriss, "AlShape7", "", 496, -11, 65, 37},
    {"Detail_mE", Art::SchattenUmriss, "AlShape5", "", 368, -7, 65, 34},
    {"Detail_mE", Art::Feld, "NamemFeld", "", 191, 0, 40, 16},
    {"Detail_mE", Art::Feld, "versAFeld", "", 373, 0, 40, 16, Mitte},
    {"Detail_mE", Art::Feld, "NPAFeld", "", 448, -1, 40, 16, Mitte},
    {"Detail_mE", Art::Feld, "versBFeld", "", 508, -2, 40, 16, Mitte},
    {"Detail_mE", Art::Feld, "NPBFeld", "", 570, -3, 40, 16, Mitte},
    {"Detail_mE", Art::Feld, "QVFeld", "", 621, -3, 40, 16, Mitte},
    {"Detail_mE", Art::Feld, "NPQVFeld", "", 688, -3, 40, 16, Mitte},
    {"Detail_mE", Art::Feld, "NRmFeld", "", 66, 0, 58, 16, Rechts},
    {"Detail_mE", Art::Feld, "JahrgmFeld", "", 92, -1, 72, 16, Rechts},
    {"Detail_mE", Art::Linie, "AlShape2", "", 85, 16, 650, 1},

    {"Titel_oE", Art::Label, "AlLabel10", "Name", 196, 0, 40, 16},
    {"Titel_oE", Art::Label, "AlLabel17", "Nr.", 109, 0, 40, 16},
    {"Titel_oE", Art::Label, "AlLabel18", "Jahrg.", 141, 0, 40, 16},
    {"Titel_oE", Art::Linie, "AlShape13", "", 85, 19, 650, 1},

    {"Detail_oE", Art::Feld, "NameoFEld", "", 191, 0, 40, 16},
    {"Detail_oE", Art::Feld, "NroFeld", "", 66, 0, 58, 16, Rechts},
    {"Detail_oE", Art::Feld, "JahrgoFeld", "", 92, -1, 72, 16, Rechts},
    {"Detail_oE", Art::Linie, "AlShape14", "", 85, 16, 650, 1},

    {"Titel_NP", Art::Label, "AlLabel1", "Name", 196, 0, 40, 16},
    {"Titel_NP", Art::Label, "AlLabel9", "Fächer für Nachprüfung", 383, -1, 40, 16, Mitte},
    {"Titel_NP", Art::Label, "AlLabel15", "Nr.", 109, 0, 40, 16},
    {"Titel_NP", Art::Label, "AlLabel16", "Jahrg.", 141, 0, 40, 16},
    {"Titel_NP", Art::Linie, "AlShape15", "", 85, 19, 650, 1},
    {"Titel_NP", Art::Label, "NPL", "", 523, -1, 40, 16},

    {"Detail_NP", Art::Feld, "NameNPFeld", "", 191, 0, 40, 16},
    {"Detail_NP", Art::Feld, "NrNPFeld", "", 66, 0, 58, 16, Rechts},
    {"Detail_NP", Art::Feld, "JahrgNPFeld", "", 92, -1, 72, 16, Rechts},
    {"Detail_NP", Art::Linie, "AlShape10", "", 85, 39, 650, 1},
    {"Detail_NP", Art::Feld, "NPFFeld", "", 382, 0, 346, 33},
};

const QColor silber(0xC0, 0xC0, 0xC0);

QString klassentext(int c)
{
    return c == 10 ? QStringLiteral("10A") : c == 11 ? QStringLiteral("10B") : QString::number(c);
}

// Decision cells of the record: versA, NPRa, versB, NPRb, quali, QPR.
enum Zelle { VersA = 1, NPRa = 2, VersB = 5, NPRb = 6, Quali = 9, QPR = 10 };

} // namespace

TNamenForm::TNamenForm()
{
    for (const Bandzeile &z : baender) {
        tAlBand &b = report.addBand(QString::fromLatin1(z.name), z.typ, z.top, z.height);
        b.Color = Qt::white;
    }
    for (const Elementzeile &z : elemente) {
        tAlBand &b = *report.band(QString::fromLatin1(z.band));
        const QString name = QString::fromLatin1(z.name);
        tAlControl *e = nullptr;
        if (z.art == Art::Label || z.art == Art::Feld) {
            TAlLabel &l = z.art == Art::Feld ? b.add<TAlField>(name) : b.add<TAlLabel>(name);
            l.Caption = QString::fromUtf8(z.caption);
            l.Alignment = z.ausrichtung == Mitte ? Qt::AlignHCenter : z.ausrichtung == Rechts ? Qt::AlignRight : Qt::AlignLeft;
            l.Font.setBold(z.fett);
            e = &l;
        } else {
            TAlShape &s = b.add<TAlShape>(name);
            if (z.art == Art::Linie) {
                s.Pen = QPen(Qt::black);
            } else {
                s.Brush = silber;
                s.Pen = z.art == Art::SchattenUmriss ? QPen(silber) : QPen(Qt::NoPen);
            }
            e = &s;
        }
        e->Left = z.x;
        e->Top = z.y;
        e->Width = z.w;
        e->Height = z.h;
    }
    auto &np = static_cast<TAlField &>(*report.element(QStringLiteral("NPFFeld")));
    np.AutoSize = false;
    np.WordWrap = true;
}

void TNamenForm::fuellen(const Falltabelle &tabelle, int art, const QString &ueberschrift)
{
    report.element(QStringLiteral("UeberL"))->Caption = ueberschrift;
    const auto schalten = [this](const char *name, bool an) { report.band(QString::fromLatin1(name))->Enabled = an; };
    schalten("Titel_mE", art == NamenMit);
    schalten("Detail_mE", art == NamenMit);
    schalten("Titel_oE", art == NamenOhne);
    schalten("Detail_oE", art == NamenOhne);
    schalten("Titel_NP", art >= NachpruefungA);
    schalten("Detail_NP", art >= NachpruefungA);
    report.element(QStringLiteral("NPL"))->Caption = art == NachpruefungB  ? QStringLiteral("(Versetzung B)")
                                                     : art == NachpruefungQV ? QStringLiteral("(Qualifikationsvermerk)")
                                                                             : QStringLiteral("(Versetzung A)");
    report.ClearValues();

    int n = 0;
    for (int i = 1; i <= tabelle.Fallanzahl; ++i) {
        const TFallSatz &r = tabelle.fall(i);
        const bool gewaehlt = art < NachpruefungA || (art == NachpruefungA && r.zelle(NPRa) == u"ja")
            || (art == NachpruefungB && r.zelle(NPRb) == u"ja") || (art == NachpruefungQV && r.zelle(QPR) == u"ja");
        if (!gewaehlt)
            continue;
        const QString nr = QString::number(++n);
        const int c = r.klasse();
        const QString klasse = klassentext(c);
        const QString name = (r.name() + QStringLiteral(", ") + r.vorname()).left(42);
        const auto wert = [this](const char *feld, const QString &v) { report.AddNamedValue(QString::fromLatin1(feld), v); };
        wert("Nrmfeld", nr);
        wert("jahrgmFeld", klasse);
        wert("NamemFeld", name);
        wert("Nrofeld", nr);
        wert("jahrgoFeld", klasse);
        wert("NameoFeld", name);
        wert("versAFeld", r.zelle(VersA));
        wert("NrNPfeld", nr);
        wert("jahrgNPFeld", klasse);
        wert("NameNPFeld", name);

        // The cells that do not apply to the class print empty; the record keeps what it holds.
        const bool spalteB = c == 9 || c == 11;
        const QString npA = c == 6 ? QString() : r.zelle(NPRa);
        const QString versB = spalteB ? r.zelle(VersB) : QString();
        const QString npB = spalteB ? r.zelle(NPRb) : QString();
        const QString quali = c == 11 ? r.zelle(Quali) : QString();
        const QString qpr = c == 11 ? r.zelle(QPR) : QString();

        if (art == NachpruefungA)
            wert("NPFFeld", r.nachpruefung(TFallSatz::SpalteA));
        else if (art == NachpruefungB)
            wert("NPFFeld", r.nachpruefung(TFallSatz::SpalteB));
        else if (art == NachpruefungQV)
            wert("NPFFeld", r.nachpruefung(TFallSatz::SpalteQV));
        wert("NPAFeld", npA);
        wert("versBFeld", versB);
        wert("NPBFeld", npB);
        wert("QVFeld", quali);
        wert("NPQVFeld", qpr);
    }
}

tPages zensurenliste(Falltabelle &tabelle, bool mitEntscheidung, int dpi, int breite, int hoehe)
{
    const int w = breite / 90;
    QFont schrift = alStandardSchrift();
    schrift.setPixelSize(qMax(1, dpi * 10 / 72));
    const int L = schrift.pixelSize() * 130 / 100;
    const int x0 = (3 * w) / 2 + 30;

    tPages seiten;
    TDrawMetaFile *seite = nullptr;
    const auto text = [&](int x, int y, const QString &t) {
        if (t.isEmpty())
            return;
        AlSchritt s;
        s.art = AlSchritt::Text;
        s.rect = QRect(x, y, 6 * w, L);
        s.text = t;
        s.font = schrift;
        s.flags = Qt::AlignLeft | Qt::AlignTop;
        s.pen = QPen(Qt::black);
        seite->zeichne(s);
    };
    const auto linie = [&](int x1, int y1, int x2, int y2) {
        AlSchritt s;
        s.art = AlSchritt::Linie;
        s.rect = QRect(x1, y1, x2 - x1, y2 - y1);
        s.pen = QPen(Qt::black);
        seite->zeichne(s);
    };

    Textexport zeilen(tabelle, nullptr);
    const auto kopf = [&] {
        seiten.push_back(std::make_unique<TDrawMetaFile>(breite, hoehe));
        seite = seiten.back().get();
        zeilen.Kopfzeile(false);
        const Spaltentabelle &z = zeilen.spalten;
        static constexpr int vorn[] = {3, 5, 7, 9, 12, 14};   // D M AL NW E MEU
        text(30, 30, z[1]);
        text(x0, 30, z[2]);
        for (int k = 0; k < 6; ++k)
            text(x0 + vorn[k] * w, 30, z[3 + k]);
        for (int k = 0; k < 15; ++k)   // RL .. SP, verA
            text(x0 + (17 + 2 * k) * w, 30, z[9 + k]);
        for (int k = 0; k < 11; ++k)   // NPA .. F2Q
            text(x0 + (48 + 3 * k) * w, 30, z[24 + k]);
        linie(30, L + 31, x0 + 81 * w, L + 31);
    };

    kopf();
    for (int i = 1; i <= tabelle.Fallanzahl; ++i) {
        const int r = (i - 1) % 32;
        if (r == 0 && i > 1)
            kopf();
        zeilen.Exportzeile(i, false);
        const Spaltentabelle &z = zeilen.spalten;
        const int y = (r + 1) * L + 35;
        static constexpr int noten[] = {3, 5, 7, 9, 12, 15};   // D M AL NW E, MEU one unit right
        text(30, y, z[1]);
        text(x0, y, z[2]);
        for (int k = 0; k < 6; ++k)
            text(x0 + noten[k] * w, y, z[3 + k]);
        for (int k = 0; k < 14; ++k)   // RL .. SP
            text(x0 + (17 + 2 * k) * w, y, z[9 + k]);
        if (mitEntscheidung)
            for (int k = 0; k < 12; ++k)   // verA .. F2Q
                text(x0 + (45 + 3 * k) * w, y, z[23 + k]);
        linie(30, (r + 2) * L + 34, 82 * w, (r + 2) * L + 34);
        for (const int x : {4, 15, 18, 46, 49, 58, 61, 70, 73})
            linie(x * w + 30, 30, x * w + 30, (r + 3) * L);
    }
    for (auto &s : seiten)
        s->schliessen();
    return seiten;
}

bool seitenDrucken(const tPages &seiten, QPagedPaintDevice &geraet)
{
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    for (size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0)
            geraet.newPage();
        seiten[i]->abspielen(p);
    }
    return p.end();
}

} // namespace quenlar
