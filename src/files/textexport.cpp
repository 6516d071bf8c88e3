/*
 * Writes the case table as a semicolon-separated text file, one header line and one line per case,
 * joined with CRLF and converted to cp1252. Kopfzeile and Exportzeile both fill the shared column
 * table spalten: the header writes titles into it, and each case line overwrites it before being
 * joined. exportAlsText and exportAlsZiffern first require every case to be decided, then ask for
 * a target path, and exportieren replaces the file in one step and reports failure through the
 * dialogs.
 */
#include "textexport.h"

#include "engine/fach.h"
#include "base/ersetzen.h"
#include "files/falldatei.h"
#include "base/einstellungen.h"

#include <cerrno>

namespace quenlar {

namespace {
// Columns 23..34; 1 and 2 are "Nr" and "Kla", 3..22 the grades under their subjects' short titles.
const char *const entscheidungstitel[12] = {"verA", "NPA", "F1A", "F2A", "verB", "NPB",
                                            "F1B",  "F2B", "QV",  "NPQV", "F1Q", "F2Q"};

// Indexed by the grade digit minus '1': the grade "3" gives index 2, "befriedigend".
const char *const notenworte[6] = {"sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend"};

QString klassentext(int c)
{
    return c == Klasse10A ? QStringLiteral("10A") : c == Klasse10B ? QStringLiteral("10B") : QString::number(c);
}

// A field as spreadsheet programs read semicolon lists: in double quotes with inner quotes
// doubled when it holds ";", a quote or a line break; any other field as it stands.
QString feldText(const QString &f)
{
    // Plain fields stay unquoted; for example a;b becomes "a;b", and a"b becomes "a""b".
    if (!f.contains(u';') && !f.contains(u'"') && !f.contains(u'\r') && !f.contains(u'\n'))
        return f;
    return u'"' + QString(f).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The remarks are always quoted.
QString immerInAnfuehrung(const QString &f)
{
    return u'"' + QString(f).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Both bounds are inclusive: leeren(z, 5, 6) clears columns 5 and 6.
void leeren(Spaltentabelle &z, int von, int bis)
{
    for (int i = von; i <= bis; ++i)
        z[i].clear();
}
} // namespace

Exportbeschriftung::Exportbeschriftung()
{
    for (int k = 1; k <= Fallsatz::Felder; ++k)
        felder[k - 1] = QStringLiteral("Feld%1").arg(k);
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k)
        bemerkungen[k - 1] = QStringLiteral("Bemerkung %1").arg(k);
}

Exportbeschriftung Exportbeschriftung::aus(const Einstellungen &e)
{
    Exportbeschriftung b;
    // Only the first eight free fields take names from the settings; the remaining ones keep the
    // FeldN titles the default constructor set.
    for (int k = 1; k <= 8; ++k)
        b.felder[k - 1] = e.name(k);
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k)
        b.bemerkungen[k - 1] = e.bemerkungTitel(k);
    b.regeln = regelwerkImSchuljahr(e.schuljahr());
    return b;
}

Textexport::Textexport(Falltabelle &tabelle, Dialoge *dialoge, Exportbeschriftung beschriftung)
    : tabelle_(tabelle), dialoge_(dialoge), beschriftung_(std::move(beschriftung))
{
}

QString Textexport::Kopfzeile(bool fuerExport)
{
    QString zeile;
    // A column that notenslotDerSpalte maps to a slot gets that subject's short title. The
    // remaining columns from 23 take the decision titles at i - 23, so column 23 is "verA" and 34
    // is "F2Q".
    for (int i = 1; i <= 34; ++i) {
        const int slot = notenslotDerSpalte(i);
        spalten[i] = i == 1 ? QStringLiteral("Nr")
            : i == 2        ? QStringLiteral("Kla")
            : slot          ? QString::fromLatin1(fachKuerzel(slot, beschriftung_.regeln))
                            : QString::fromLatin1(entscheidungstitel[i - 23]);
        zeile += spalten[i] + u';';
    }
    // Without the export, only the 34 grade and decision titles are returned.
    if (!fuerExport)
        return zeile;
    zeile += QStringLiteral("Typ;GE_KursE;GE_KursM;NPverF;NPverBF;NPqvF;Name;Vorname;WPUBez;");
    for (const QString &f : beschriftung_.felder)
        zeile += feldText(f) + u';';
    for (const QString &b : beschriftung_.bemerkungen)
        zeile += feldText(b) + u';';
    return zeile + QStringLiteral("versz");
}

QString Textexport::Exportzeile(int i, bool worte)
{
    // Output only: the record, and so the file's bytes, stay as they are.
    const Fallsatz &r = tabelle_.fall(i);
    const int c = r.klasse();
    auto &z = spalten;

    QString s[Fallsatz::Noten + 1];
    for (int k = 1; k <= Fallsatz::Noten; ++k) {
        s[k] = r.note(k);
        if (worte) {
            const char16_t n = s[k].isEmpty() ? 0 : s[k][0].unicode();
            // Only the first character counts: "2" becomes "gut", while an empty or non-digit
            // grade becomes dashes.
            s[k] = n >= u'1' && n <= u'6' ? QString::fromUtf8(notenworte[n - u'1']) : QStringLiteral("----------");
        } else if ((k == Englisch && r.kursEE()) || (k == Mathematik && r.kursME())) {
            s[k] += u'e';
        }
    }
    z[1] = QString::number(i);
    z[2] = klassentext(c);
    // Subjects 1 to 5 fill columns 3 to 7 and the mother-language grade takes column 8. That
    // shifts subjects 6 onward by three, so subject 6 lands in column 9.
    for (int k = 1; k <= 5; ++k)
        z[2 + k] = s[k];
    z[8] = s[Fallsatz::MutterNote];
    for (int k = 6; k <= FachAnzahl; ++k)
        z[3 + k] = s[k];
    for (int j = 1; j <= Fallsatz::Zellen; ++j)
        z[22 + j] = r.zelle(j);

    // Cells the case's class does not use are blanked after filling, so stale record contents
    // never reach the file.
    if (c != Klasse10A)
        leeren(z, 5, 6);
    if (c != 9 && c != Klasse10B)
        leeren(z, 27, 34);
    if (c == 6) {
        z[15].clear();
        leeren(z, 24, 26);
    }
    if (c != Klasse10B)
        leeren(z, 31, 34);

    const QString erweitert = QStringLiteral("Erweiterungskurs"), grund = QStringLiteral("Grundkurs");
    // The type depends on column 27, the "verB" decision: "ja" means Typ B, and anything else,
    // even an empty cell, means Typ A.
    z[35] = z[27] == u"ja" ? QStringLiteral("Typ B") : QStringLiteral("Typ A");
    z[36] = r.kursEE() ? erweitert : grund;
    z[37] = r.kursME() ? erweitert : grund;

    z[38] = r.name();
    z[39] = r.vorname();
    z[40] = r.wpu();
    for (int k = 1; k <= Fallsatz::Felder; ++k)
        z[40 + k] = r.feld(k);
    // Truncation happens after all cells are filled, so the names and free fields are cut to the
    // same cell limit as the grades.
    for (int k = 1; k <= Spaltentabelle::Zellen; ++k)
        z[k].truncate(Spaltentabelle::ZelleMax);

    // Classes below 10B read their "verA" cell and 10B its "NPA" cell; a "nein" there puts "nicht"
    // into the final versz column.
    const bool nicht = (c < Klasse10B && z[23] == u"nein") || (c == Klasse10B && z[24] == u"nein");
    const QString versz = nicht ? QStringLiteral("nicht") : QString();

    QString zeile;
    for (int k = 1; k <= Spaltentabelle::Notenzellen; ++k)
        zeile += feldText(z[k]) + u';';
    // The three retake lists come straight from the record and sit between the first Notenzellen
    // cells and the rest, as the header orders them.
    for (auto sp : {Fallsatz::SpalteA, Fallsatz::SpalteB, Fallsatz::SpalteQV})
        zeile += feldText(r.nachpruefung(sp)) + u';';
    for (int k = Spaltentabelle::Notenzellen + 1; k <= Spaltentabelle::Zellen; ++k)
        zeile += feldText(z[k]) + u';';
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k)
        zeile += immerInAnfuehrung(r.bemerkung(k)) + u';';
    return zeile + feldText(versz);
}

bool Textexport::exportieren(const QString &pfad, bool worte)
{
    QString text = Kopfzeile(true) + QStringLiteral("\r\n");
    for (int i = 1; i <= tabelle_.fallanzahl; ++i)
        text += Exportzeile(i, worte) + QStringLiteral("\r\n");
    // The whole text is encoded at once before anything is written, so a failed write leaves the
    // old file untouched by this export.
    const QByteArray bytes = nachCp1252(text);

    QString grund;
    int code = 0;
    const bool ok = ersetzeDatei(pfad, bytes, grund, &code);
    // The guess about another program stands only where the system says the file is in use.
    const bool benutzt = code == EBUSY
#ifdef ETXTBSY
        || code == ETXTBSY
#endif
        ;
    // Without dialogs a failure only shows in the false return value.
    if (!ok && dialoge_)
        dialoge_->meldung(Dialoge::Art::Fehler,
                          (benutzt ? QStringLiteral("Exportfehler. Datei evtl. von\randerem Programm geöffnet?\r")
                                   : QStringLiteral("Exportfehler.\r"))
                              + grund);
    return ok;
}

bool Textexport::exportMitDialog(bool worte, const QString &dialogordner)
{
    if (!dialoge_)
        return false;
    const QString pfad = speicherZiel(*dialoge_, QStringLiteral("Export als Textdatei"),
                                      QStringLiteral("Exportdateien (*.txt)|*.txt"), dialogordner, QString(),
                                      QStringLiteral(".txt"), true);
    // An empty path means the save dialog was cancelled, and nothing is written.
    if (pfad.isEmpty())
        return false;
    return exportieren(pfad, worte);
}

bool Textexport::exportAlsText(const QString &dialogordner)
{
    // The && stops at an undecided case, so the save dialog never opens then.
    return alleEntschieden(tabelle_, dialoge_) && exportMitDialog(true, dialogordner);
}

bool Textexport::exportAlsZiffern(const QString &dialogordner)
{
    return alleEntschieden(tabelle_, dialoge_) && exportMitDialog(false, dialogordner);
}

} // namespace quenlar
