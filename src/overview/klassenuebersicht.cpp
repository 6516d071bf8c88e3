/*
 * Builds the class overview as a Qt table model. Each case of the Falltabelle becomes a Zeile of
 * display texts, cell kinds, screen-reader texts and paper texts; baue builds it and zeilen_ keeps
 * the rows in file order. tabelleGeaendert and fallGeaendert rebuild rows and emit only the Qt
 * signals that the changed rows and headings need. Both end in zaehlen, which fills the Zaehlung
 * and the set of class levels present that the headings and spalteGenutzt read. Uebersichtsfilter
 * sorts and filters the rows for the view, and alsTabellentext and alsTabellensatz turn any model
 * they get into clipboard text or a printable table.
 */
#include "klassenuebersicht.h"

#include "files/entscheidungsspalten.h"

#include "engine/fach.h"

#include <QCollator>
#include <QFont>
#include <QLocale>

namespace quenlar {

namespace {

// Fixed colours for deactivated (Grau) and excluded (Rot) grades; only Ja and Nein cells use the
// teacher's colours.
const QColor grauGrund(214, 214, 214), grauText(128, 128, 128);
const QColor rotGrund(255, 214, 214), rotText(255, 0, 0);

// The size is passed along, so the view needs no terminating zero.
QString qtext(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Only these two exact texts count as a decision; anything else, an empty cell included, is not
// one.
bool istErgebnis(const QString &t)
{
    return t == u"ja" || t == u"nein";
}

// Certificates are decided in class 10 Typ A (column A) and class 10 Typ B (column B).
bool istAbschluss(int klasse)
{
    return klasse == Klasse10A || klasse == Klasse10B;
}

// Picks the text colour by the weighted brightness of the background (0..255). The default "ja"
// green (0, 128, 0) gives 128*587/1000 = 75, below 140, so white text; the light grey (214, 214,
// 214) gives 214, so black.
QColor schriftAuf(const QColor &grund)
{
    const int hell = (grund.red() * 299 + grund.green() * 587 + grund.blue() * 114) / 1000;
    return hell < 140 ? QColor(Qt::white) : QColor(Qt::black);
}

// A tab or line break would split the cell in tab-separated text, so each becomes a blank and the
// length stays the same.
QString zelleOhneUmbruch(QString t)
{
    for (QChar &c : t)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return t;
}

} // namespace

QString zusammenfassungText(const Zaehlung &z)
{
    // Promotion counts show whenever a promotion level is present or no certificate level is. So
    // an empty table still reads "0 Schüler: 0 versetzt, 0 mit Nachprüfung, 0 nicht versetzt, 0
    // offen".
    const bool versetzung = z.mitVersetzung || !z.mitAbschluss;
    QStringList teile;
    if (versetzung)
        teile << QStringLiteral("%1 versetzt").arg(z.versetzt);
    if (z.mitAbschluss)
        teile << QStringLiteral("%1 mit Abschluss").arg(z.abschluss);
    // Nachprüfung and open cases have one count for both kinds, so they always show.
    teile << QStringLiteral("%1 mit Nachprüfung").arg(z.nachpruefung);
    if (versetzung)
        teile << QStringLiteral("%1 nicht versetzt").arg(z.nichtVersetzt);
    if (z.mitAbschluss)
        teile << QStringLiteral("%1 ohne Abschluss").arg(z.ohneAbschluss);
    teile << QStringLiteral("%1 offen").arg(z.offen);
    return QStringLiteral("%1 Schüler: ").arg(z.schueler) + teile.join(QStringLiteral(", "));
}

QString nichtErreichtText(const Zaehlung &z)
{
    // Three wordings: promotions only, certificates only ("ohne Abschluss"), or both when a file
    // mixes the kinds.
    if (!z.mitAbschluss)
        return QStringLiteral("nicht versetzt");
    return z.mitVersetzung ? QStringLiteral("nicht versetzt oder ohne Abschluss") : QStringLiteral("ohne Abschluss");
}

// setze uses this to decide whether a row changed and a dataChanged is due. It compares text, art
// and zugang of each column, then klasse and ausgang.
bool Klassenuebersicht::Zeile::operator==(const Zeile &o) const
{
    for (int s = 0; s < Spalten; ++s)
        if (art[s] != o.art[s] || text[s] != o.text[s] || zugang[s] != o.zugang[s])
            return false;
    return klasse == o.klasse && ausgang == o.ausgang;
}

// The model keeps a reference to `tabelle`, which must outlive it. The rows are built right away,
// so a view attached later finds them.
Klassenuebersicht::Klassenuebersicht(const Falltabelle &tabelle, QObject *eltern)
    : QAbstractTableModel(eltern), tabelle_(tabelle)
{
    tabelleGeaendert();
}

// Takes no QObject parent. regeln_ is set before the rows are built, so the screen-reader texts
// already carry the names of `regeln`.
Klassenuebersicht::Klassenuebersicht(const Falltabelle &tabelle, Regelwerk regeln)
    : regeln_(regeln), tabelle_(tabelle)
{
    tabelleGeaendert();
}

Klassenuebersicht::~Klassenuebersicht() = default;

void Klassenuebersicht::setRegelwerk(Regelwerk r)
{
    // Same rules: nothing to rebuild or announce.
    if (r == regeln_)
        return;
    regeln_ = r;
    // The screen reader's cell texts name their columns.
    tabelleGeaendert();
    // The headings (grade short names, certificate names) depend on the rules as well as the cell
    // texts.
    emit headerDataChanged(Qt::Horizontal, 0, Spalten - 1);
}

void Klassenuebersicht::setFarben(const QColor &ja, const QColor &nein)
{
    if (ja == ja_ && nein == nein_)
        return;
    ja_ = ja;
    nein_ = nein;
    // data() reads the colours, so no row needs rebuilding. Only VersA..FaecherQV hold Ja and Nein
    // cells, and an empty model has no index to report.
    if (!zeilen_.empty())
        emit dataChanged(index(0, VersA), index(int(zeilen_.size()) - 1, FaecherQV),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

QString Klassenuebersicht::spaltenname(int spalte, int klasse) const
{
    // Grade columns map to slots 1..19, the first grade column being slot 1. `klasse` only matters
    // for VersA and VersB, whose decision name depends on the class level.
    if (spalte >= ErsteNote && spalte < MutterNote)
        return qtext(fachName(spalte - ErsteNote + 1, regeln_));
    switch (spalte) {
    case Nr: return QStringLiteral("Nr.");
    case Name: return QStringLiteral("Name");
    case Vorname: return QStringLiteral("Vorname");
    case Klasse: return QStringLiteral("Klasse");
    case MutterNote: return qtext(herkunftsspracheName(regeln_));
    case VersA: return entscheidungsname(klasse, Fallsatz::SpalteA, regeln_);
    case NachprA: return QStringLiteral("Nachprüfung A");
    case FaecherA: return QStringLiteral("Nachprüfungsfächer A");
    case VersB: return entscheidungsname(klasse, Fallsatz::SpalteB, regeln_);
    case NachprB: return QStringLiteral("Nachprüfung B");
    case FaecherB: return QStringLiteral("Nachprüfungsfächer B");
    // QV exists only in class 10 Typ B, so its name is always asked for that level.
    case Quali: return entscheidungsname(Klasse10B, Fallsatz::SpalteQV, regeln_);
    case NachprQV: return QStringLiteral("Nachprüfung QV");
    case FaecherQV: return QStringLiteral("Nachprüfungsfächer QV");
    default: return {};
    }
}

// Builds the row of case n, counted from 1 as Falltabelle::fall counts; its row index is n - 1.
Klassenuebersicht::Zeile Klassenuebersicht::baue(int n) const
{
    const Fallsatz &r = tabelle_.fall(n);
    const int c = r.klasse();
    Zeile z;
    z.klasse = c;
    z.text[Nr] = QString::number(n);
    z.text[Name] = r.name();
    z.text[Vorname] = r.vorname();
    // A class number that is not a valid level shows as the raw number instead of a short text.
    z.text[Klasse] = istGueltigerJahrgang(c) ? qtext(jahrgangKurztext(c)) : QString::number(c);

    for (int k = 1; k <= Fallsatz::Noten; ++k) {
        const int s = notenspalte(k);
        // The export's class rules: Arbeitslehre and Naturwissenschaften in class 10 Typ A only,
        // no WPU in class 6.
        if (((k == Arbeitslehre || k == Naturwissenschaften) && c != Klasse10A) || (k == WPU && c == 6))
            continue;
        QString note = r.note(k);
        // A course mark follows the grade. A Mathematik grade "3" in the ME course shows as "3e",
        // on screen, in the tooltip and on paper.
        if ((k == Mathematik && r.kursME()) || (k == Englisch && r.kursEE()))
            note += u'e';
        z.text[s] = note;
        // The native-language grade gets no Notenvermerk, so it keeps Art::Normal and no paper
        // text.
        if (k == Fallsatz::MutterNote)
            continue;
        const Notenvermerk v = notenvermerk(r, k);
        z.papier[s] = papiernote(note, v);
        // Each kind of note sets the cell's look and its own screen-reader text. An excluded cell
        // without a grade reads just "<subject>: ausgeschlossen".
        if (v == Notenvermerk::Ausgeschlossen) {
            z.art[s] = Art::Rot;
            z.zugang[s] = spaltenname(s, c) + QStringLiteral(": ") + (note.isEmpty() ? QString() : note + QStringLiteral(", "))
                + QStringLiteral("ausgeschlossen");
        } else if (v == Notenvermerk::NichtGezaehlt) {
            z.art[s] = Art::Kursiv;
            z.zugang[s] = spaltenname(s, c) + QStringLiteral(": ") + note + QStringLiteral(", nicht gezählt");
        } else if (v == Notenvermerk::Abgewaehlt) {
            z.art[s] = Art::Grau;
            z.zugang[s] = spaltenname(s, c) + QStringLiteral(": deaktiviert");
        }
    }

    // The one rule of which columns a class shows; the main column is the one a conference decides.
    const bool a = entscheidungGezeigt(c, Fallsatz::SpalteA), b = entscheidungGezeigt(c, Fallsatz::SpalteB),
               qv = entscheidungGezeigt(c, Fallsatz::SpalteQV);
    // beschluss is the stored column whose result decides the outcome. haupt is where the open
    // text goes; it is VersB only when that column is B.
    const Fallsatz::Spalte beschluss = beschlussspalte(c);
    const QString hauptZelle = r.zelle(ergebniszelle(beschluss)), npZelle = r.zelle(nachpruefungszelle(beschluss));
    const int haupt = beschluss == Fallsatz::SpalteB ? VersB : VersA;
    // A case is open when cell 1 holds "x" or the main result cell is neither "ja" nor "nein".
    // Then only the main column says "noch nicht entschieden", in italics and left-aligned, and
    // every other decision cell stays empty.
    if (r.zelle(1) == u"x" || !istErgebnis(hauptZelle)) {
        z.ausgang = Ausgang::Offen;
        z.text[haupt] = QString::fromLatin1(Unentschieden);
        z.art[haupt] = Art::Offen;
    } else {
        // The stored result cells are 1, 5 and 9, each with its Nachprüfung flag one cell later.
        // The Nachprüfung subjects come from Fallsatz::nachpruefung.
        const struct {
            bool da;
            int zelle;
            Spalte ergebnis, nachpruefung, faecher;
            Fallsatz::Spalte gespeichert;
        } spalten[] = {{a, 1, VersA, NachprA, FaecherA, Fallsatz::SpalteA},
                       {b, 5, VersB, NachprB, FaecherB, Fallsatz::SpalteB},
                       {qv, 9, Quali, NachprQV, FaecherQV, Fallsatz::SpalteQV}};
        // A column the class does not show stays empty. A column may show its result without its
        // Nachprüfung cells.
        for (const auto &sp : spalten) {
            if (!sp.da)
                continue;
            z.text[sp.ergebnis] = r.zelle(sp.zelle);
            if (!nachpruefungGezeigt(c, sp.gespeichert))
                continue;
            z.text[sp.nachpruefung] = r.zelle(sp.zelle + 1);
            z.text[sp.faecher] = r.nachpruefung(sp.gespeichert);
            // Paper lists the subjects as a teacher writes them, without the stored blanks.
            z.papier[sp.faecher] = faecherliste(z.text[sp.faecher]);
        }
        // Outcomes in the teacher's colours as the main window paints them; of the Nachprüfung
        // cells only a possible one stands out.
        for (const auto &sp : spalten) {
            // This loop also runs for unshown columns; their empty text matches nothing, so they
            // stay Normal.
            if (istErgebnis(z.text[sp.ergebnis]))
                z.art[sp.ergebnis] = z.text[sp.ergebnis] == u"ja" ? Art::Ja : Art::Nein;
            if (z.text[sp.nachpruefung] == u"ja")
                z.art[sp.nachpruefung] = Art::Ja;
        }
        // Example: main cell "nein" with Nachprüfung cell "ja" gives Nachpruefung in a class that
        // shows Nachprüfung, and NichtErreicht in one that does not.
        z.ausgang = hauptZelle == u"ja"                ? Ausgang::Erreicht
            : nachpruefungGezeigt(c, beschluss) && npZelle == u"ja" ? Ausgang::Nachpruefung
                                                       : Ausgang::NichtErreicht;
    }
    // Every cell without a special text gets "<column name>: <text>", or "leer" when empty, so the
    // tooltip and screen reader always have something to say.
    for (int s = 0; s < Spalten; ++s)
        if (z.zugang[s].isEmpty())
            z.zugang[s] = spaltenname(s, c) + QStringLiteral(": ")
                + (z.text[s].isEmpty() ? QStringLiteral("leer") : z.text[s]);
    return z;
}

bool Klassenuebersicht::setze(int i, Zeile z)
{
    // Precondition: 0 <= i < zeilen_.size(); both callers keep to it.
    if (zeilen_[i] == z)
        return false;
    zeilen_[i] = std::move(z);
    return true;
}

void Klassenuebersicht::fallGeaendert(int n)
{
    // A changed case count means rows came or went, which a single-row update cannot express, so
    // the whole table is rebuilt.
    if (tabelle_.fallanzahl != int(zeilen_.size())) {
        tabelleGeaendert();
        return;
    }
    // Case numbers outside 1..row count are ignored.
    if (n < 1 || n > int(zeilen_.size()))
        return;
    if (setze(n - 1, baue(n))) {
        // Only a row that really changed is repainted and recounted.
        emit dataChanged(index(n - 1, 0), index(n - 1, Spalten - 1));
        zaehlen();
    }
}

void Klassenuebersicht::tabelleGeaendert()
{
    // The row count is held to 0..Falltabelle::Plaetze, so a damaged fallanzahl cannot make rows
    // without cases.
    const int neu = qBound(0, tabelle_.fallanzahl, Falltabelle::Plaetze), alt = int(zeilen_.size());
    // Views need this order: surplus rows go first, kept rows are updated next, and new rows come
    // last. Example: with 5 rows and 3 cases, rows 3..4 are removed and rows 0..2 are rebuilt from
    // cases 1..3.
    if (neu < alt) {
        beginRemoveRows({}, neu, alt - 1);
        zeilen_.resize(neu);
        endRemoveRows();
    }
    int erste = -1, letzte = -1;
    for (int i = 0; i < qMin(neu, alt); ++i)
        if (setze(i, baue(i + 1))) {
            if (erste < 0)
                erste = i;
            letzte = i;
        }
    // One dataChanged runs from the first to the last changed row, so unchanged rows between them
    // are repainted too.
    if (erste >= 0)
        emit dataChanged(index(erste, 0), index(letzte, Spalten - 1));
    if (neu > alt) {
        beginInsertRows({}, alt, neu - 1);
        // Example: with 3 rows and 5 cases, rows 3 and 4 are built from cases 4 and 5.
        for (int n = alt + 1; n <= neu; ++n)
            zeilen_.push_back(baue(n));
        endInsertRows();
    }
    zaehlen();
}

void Klassenuebersicht::zaehlen()
{
    Zaehlung z;
    z.schueler = int(zeilen_.size());
    for (const Zeile &r : zeilen_) {
        // Each row sets the flag of its kind and counts its outcome under that kind; Nachprüfung
        // and open cases share one count.
        const bool abschluss = istAbschluss(r.klasse);
        (abschluss ? z.mitAbschluss : z.mitVersetzung) = true;
        switch (r.ausgang) {
        case Ausgang::Erreicht: ++(abschluss ? z.abschluss : z.versetzt); break;
        case Ausgang::Nachpruefung: ++z.nachpruefung; break;
        case Ausgang::NichtErreicht: ++(abschluss ? z.ohneAbschluss : z.nichtVersetzt); break;
        case Ausgang::Offen: ++z.offen; break;
        }
    }
    // The set of class levels present. Headings and spalteGenutzt depend on it, so the header is
    // announced only when the set changes.
    quint32 klassen = 0;
    for (const Zeile &r : zeilen_)
        klassen |= bit(r.klasse);
    zaehlung_ = z;
    if (klassen != klassen_) {
        klassen_ = klassen;
        emit headerDataChanged(Qt::Horizontal, 0, Spalten - 1);
    }
    // Emitted after every count, changed or not, so listeners can refresh the summary.
    emit gezaehlt();
}

int Klassenuebersicht::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : int(zeilen_.size());
}

int Klassenuebersicht::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : Spalten;
}

QVariant Klassenuebersicht::data(const QModelIndex &index, int rolle) const
{
    // A row beyond zeilen_ yields an empty value.
    if (!index.isValid() || index.row() >= int(zeilen_.size()))
        return {};
    const Zeile &z = zeilen_[index.row()];
    const int s = index.column();
    const Art art = z.art[s];
    switch (rolle) {
    case Qt::DisplayRole:
        return z.text[s];
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return z.zugang[s];
    case SortierRolle:
        // Nr. and Klasse sort as numbers, so "10" does not come before "9". row + 1 is the case
        // number because rows stay in file order.
        if (s == Nr)
            return index.row() + 1;
        if (s == Klasse)
            return z.klasse;
        return z.text[s];
    case AusgangRolle:
        return int(z.ausgang);
    case PapierRolle:
        // Only a null paper text falls back to the display text.
        return z.papier[s].isNull() ? z.text[s] : z.papier[s];
    // Normal, Kursiv and Offen cells keep the view's own colours.
    case Qt::BackgroundRole:
        switch (art) {
        case Art::Grau: return grauGrund;
        case Art::Rot: return rotGrund;
        case Art::Ja: return ja_;
        case Art::Nein: return nein_;
        default: return {};
        }
    case Qt::ForegroundRole:
        switch (art) {
        case Art::Grau: return grauText;
        case Art::Rot: return rotText;
        case Art::Ja: return schriftAuf(ja_);
        case Art::Nein: return schriftAuf(nein_);
        default: return {};
        }
    case Qt::FontRole:
        // Grades that do not count and the open text are italic.
        if (art == Art::Kursiv || art == Art::Offen) {
            QFont f;
            f.setItalic(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Names, subject lists and the long open text are left-aligned; grades and ja/nein are
        // centred.
        return s == Name || s == Vorname || s == FaecherA || s == FaecherB || s == FaecherQV || art == Art::Offen
            ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
            : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

// A valid class level sets its own bit; any other number, and 0 itself, maps to value 1. So
// klasseDa({0, ...}) asks for damaged class numbers.
quint32 Klassenuebersicht::bit(int klasse)
{
    return istGueltigerJahrgang(klasse) ? 1u << klasse : 1u;
}

// True when any of the listed levels was present at the last count.
bool Klassenuebersicht::klasseDa(std::initializer_list<int> klassen) const
{
    for (int c : klassen)
        if (klassen_ & bit(c))
            return true;
    return false;
}

// Reads klassen_ from zaehlen, so a column stays hidden until a row of a level that uses it
// exists. Example: a table of class 8 only shows A's columns, not B's or QV's. Any other valid
// index is always shown.
bool Klassenuebersicht::spalteGenutzt(int spalte) const
{
    switch (spalte) {
    case notenspalte(Arbeitslehre):
    case notenspalte(Naturwissenschaften): return klasseDa({Klasse10A});
    case notenspalte(WPU): return klasseDa({0, 7, 8, 9, Klasse10A, Klasse10B});
    case MutterNote: return klasseDa({0, 9, Klasse10A, Klasse10B});
    case VersA: return klasseDa({0, 6, 7, 8, 9, Klasse10A, Klasse10B});
    case NachprA: case FaecherA: return klasseDa({0, 7, 8, 9, Klasse10A, Klasse10B});
    case VersB: case NachprB: case FaecherB: return klasseDa({9, Klasse10B});
    case Quali: case NachprQV: case FaecherQV: return klasseDa({Klasse10B});
    default: return spalte >= 0 && spalte < Spalten;
    }
}

QString Klassenuebersicht::kopfname(int spalte, Regelwerk r) const
{
    // A column named for the class levels present: both words where both kinds meet.
    auto beide = [&](std::initializer_list<int> abschluss, std::initializer_list<int> versetzung, Fallsatz::Spalte s) {
        // ab: a certificate level is present; vers: a promotion level is present, 0 standing for
        // damaged class numbers.
        const bool ab = klasseDa(abschluss), vers = klasseDa(versetzung);
        const QString name = s == Fallsatz::SpalteA ? QStringLiteral("A") : QStringLiteral("B");
        // Under the 2026 rules the column takes today's certificate name of class 10 Typ B. It
        // gets "Versetzung A/" in front when promotion levels share the column.
        if (r == Regelwerk::apo2026 && ab) {
            const QString heute = entscheidungsname(Klasse10B, s, r);
            return vers ? QStringLiteral("Versetzung ") + name + u'/' + heute : heute;
        }
        // Example outside the 2026 branch: classes 8 and 10 Typ A give "Versetzung/Abschluss A",
        // and 10 Typ A alone gives "Abschluss A".
        return ab && vers ? QStringLiteral("Versetzung/Abschluss ") + name
            : ab          ? QStringLiteral("Abschluss ") + name
                          : QStringLiteral("Versetzung ") + name;
    };
    if (spalte == VersA)
        return beide({Klasse10A, Klasse10B}, {0, 6, 7, 8, 9}, Fallsatz::SpalteA);
    if (spalte == VersB)
        return beide({Klasse10B}, {9}, Fallsatz::SpalteB);
    // Every other column's name does not depend on the class; 0 is passed because only VersA and
    // VersB use it.
    return spaltenname(spalte, 0);
}

QVariant Klassenuebersicht::headerData(int spalte, Qt::Orientation o, int rolle) const
{
    if (o != Qt::Horizontal || spalte < 0 || spalte >= Spalten)
        return QAbstractTableModel::headerData(spalte, o, rolle);
    switch (rolle) {
    case Qt::DisplayRole:
        // MutterNote is included here as slot 20, so it shows its short name too.
        if (spalte >= ErsteNote && spalte <= MutterNote)
            return qtext(fachKuerzel(spalte - ErsteNote + 1, regeln_));
        switch (spalte) {
        // Short titles on two lines keep the whole class on one screen; the full names are the
        // tooltips (and, under the 2026 rules, the legend on paper).
        case VersA: case VersB:
            // Always built under apo2005, so the short form does not change with the rules.
            // "Versetzung/Abschluss A" becomes "Vers./Abschl." with "A" on the line below.
            return kopfname(spalte, Regelwerk::apo2005)
                .replace(QStringLiteral("Versetzung"), QStringLiteral("Vers."))
                .replace(QStringLiteral("Abschluss"), QStringLiteral("Abschl."))
                .replace(u' ', u'\n');
        case NachprA: return QStringLiteral("NP\nA");
        case FaecherA: return QStringLiteral("NP-Fächer\nA");
        case NachprB: return QStringLiteral("NP\nB");
        case FaecherB: return QStringLiteral("NP-Fächer\nB");
        case Quali: return QStringLiteral("QV");
        case NachprQV: return QStringLiteral("NP\nQV");
        case FaecherQV: return QStringLiteral("NP-Fächer\nQV");
        default: return kopfname(spalte, regeln_);
        }
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // Tooltips and screen readers get the full name under the current rules.
        return kopfname(spalte, regeln_);
    default:
        return QAbstractTableModel::headerData(spalte, o, rolle);
    }
}

Uebersichtsfilter::Uebersichtsfilter(QObject *eltern)
    : QSortFilterProxyModel(eltern), collator_(std::make_unique<QCollator>(QLocale(QLocale::German, QLocale::Germany)))
{
    // Sorting reads SortierRolle, so Nr. and Klasse arrive as numbers.
    setSortRole(Klassenuebersicht::SortierRolle);
}

Uebersichtsfilter::~Uebersichtsfilter() = default;

void Uebersichtsfilter::setFilter(Filter f)
{
    if (f == filter_)
        return;
    filter_ = f;
    // The rows are checked again at once.
    invalidateFilter();
}

bool Uebersichtsfilter::filterAcceptsRow(int zeile, const QModelIndex &eltern) const
{
    if (filter_ == Alle)
        return true;
    // The outcome is the same in every column of a row, so column 0 is read.
    const auto a = Ausgang(sourceModel()->index(zeile, 0, eltern).data(Klassenuebersicht::AusgangRolle).toInt());
    switch (filter_) {
    case NurNachpruefung: return a == Ausgang::Nachpruefung;
    case NurNichtErreicht: return a == Ausgang::NichtErreicht;
    case NurOffen: return a == Ausgang::Offen;
    default: return true;
    }
}

bool Uebersichtsfilter::lessThan(const QModelIndex &links, const QModelIndex &rechts) const
{
    // QSortFilterProxyModel passes source indices here, so the row tie-break below follows file
    // order.
    const QVariant l = links.data(sortRole()), r = rechts.data(sortRole());
    // Only Nr. and Klasse give two ints; mixed or text values go to the collator.
    if (l.typeId() == QMetaType::Int && r.typeId() == QMetaType::Int)
        return l.toInt() < r.toInt();
    const int v = collator_->compare(l.toString(), r.toString());
    // Equal texts keep file order.
    return v != 0 ? v < 0 : links.row() < rechts.row();
}

QString alsTabellentext(const QAbstractItemModel &m, const QList<int> &spalten)
{
    QString text;
    // Writes one line: the columns in the given order, a tab before each but the first, CR LF at
    // the end.
    auto zeile = [&](auto zelle) {
        for (int s : spalten)
            text += (s == spalten.front() ? QString() : QStringLiteral("\t")) + zelleOhneUmbruch(zelle(s));
        text += QStringLiteral("\r\n");
    };
    // The heading line uses the tooltip role, so it carries the full column names instead of the
    // two-line short titles.
    zeile([&](int s) { return m.headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString(); });
    for (int i = 0; i < m.rowCount(); ++i)
        zeile([&](int s) { return m.index(i, s).data().toString(); });
    return text;
}

Tabellensatz alsTabellensatz(const QAbstractItemModel &m, const QList<int> &spalten, const QList<int> &breiten,
                             const QString &ueberschrift, Regelwerk r)
{
    const auto faecher = [](int s) {
        return s == Klassenuebersicht::FaecherA || s == Klassenuebersicht::FaecherB || s == Klassenuebersicht::FaecherQV;
    };
    Tabellensatz t;
    t.titel = QStringLiteral("Klassenübersicht");
    t.ueberschrift = ueberschrift;
    t.ausrichtung = QPageLayout::Landscape;
    // Fixed print format: a 10 mm border and 8-point type.
    t.randMM = 10;
    t.punkt = 8;
    t.zeilenAbstand = 1.25;
    t.innenabstand = 2;
    // The screen cuts long lists of Nachprüfung subjects (its tooltip shows them); paper has no
    // tooltip, so those columns are wider than on screen and every cell wraps.
    for (int i = 0; i < spalten.size(); ++i) {
        const int s = spalten[i];
        Tabellenspalte sp;
        // The short screen title goes on one line: "NP" over "A" prints as "NP A".
        sp.titel = m.headerData(s, Qt::Horizontal).toString().replace(u'\n', u' ');
        // The subject lists share the width in the proportion of the screen; every other column
        // is as wide as its cells need.
        sp.breite = qMax(12, i < breiten.size() ? breiten[i] : 20);
        // Only the subject lists take their width from `breiten`; every other column is fitted to
        // its content.
        sp.passend = !faecher(s);
        const bool links = s == Klassenuebersicht::Name || s == Klassenuebersicht::Vorname || faecher(s);
        sp.ausrichtung = links ? Qt::AlignLeft : Qt::AlignHCenter;
        t.spalten.push_back(sp);
    }
    for (int i = 0; i < m.rowCount(); ++i) {
        QStringList zellen;
        for (int s : spalten)
            zellen << zelleOhneUmbruch(m.index(i, s).data(Klassenuebersicht::PapierRolle).toString());
        t.zeilen.push_back(zellen);
    }
    t.legende << uebersichtslegende(r);
    // Printed when the filter leaves no row.
    t.leerText = QStringLiteral("Keine Zeile entspricht dem Filter.");
    return t;
}

QStringList uebersichtslegende(Regelwerk r)
{
    // The grade legend is always printed. The certificate names are added only under the 2026
    // rules, whose short headings need them.
    QStringList legende{notenlegende()};
    if (r == Regelwerk::apo2026)
        legende << kuerzellegende(r)
                       + QStringLiteral(" Abschl. A: %1. Abschl. B: %2. QV: %3.")
                             .arg(entscheidungsname(Klasse10A, Fallsatz::SpalteA, r),
                            entscheidungsname(Klasse10B, Fallsatz::SpalteB, r),
                            entscheidungsname(Klasse10B, Fallsatz::SpalteQV, r));
    return legende;
}

} // namespace quenlar
