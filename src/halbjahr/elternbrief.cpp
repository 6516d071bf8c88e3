/*
 * Builds the wording of one parent letter as separate fields of Elternbrief and leaves their
 * placement to the page layout. The letterhead comes from the school data with empty lines
 * dropped; subject, consequence sentence and base consequences depend on the Gefaehrdungsart; the
 * listed consequences are the base ones plus the teacher's additions, each once, in the order of
 * the Folge enum.
 */
#include "elternbrief.h"

#include "halbjahr/schulangaben.h"

namespace quenlar {

namespace {

QString notenwort(const QString &note)
{
    // Any grade other than "6" reads as "mangelhaft", so "5" gives "mangelhaft".
    return note == u"6" ? QStringLiteral("ungenügend") : QStringLiteral("mangelhaft");
}

QString betreffText(Gefaehrdungsart a)
{
    switch (a) {
    case Gefaehrdungsart::Versetzung:
        return QStringLiteral("Gefährdung der Versetzung");
    case Gefaehrdungsart::VersetzungUndAbschluss:
        return QStringLiteral("Gefährdung der Versetzung und des Abschlusses");
    case Gefaehrdungsart::Abschluss:
        // Abschluss leaves the switch for the return below, which also serves any value not
        // handled above.
        break;
    }
    return QStringLiteral("Gefährdung des Abschlusses");
}

QString folgesatzText(Gefaehrdungsart a)
{
    switch (a) {
    case Gefaehrdungsart::Versetzung:
        return QStringLiteral("Bleibt das bestehende Leistungsbild unverändert, wird die Versetzung am Schuljahresende nicht erreicht.");
    case Gefaehrdungsart::VersetzungUndAbschluss:
        return QStringLiteral("Bleibt das bestehende Leistungsbild unverändert, werden die Versetzung und der Abschluss am Schuljahresende nicht erreicht.");
    case Gefaehrdungsart::Abschluss:
        break;
    }
    return QStringLiteral("Bleibt das bestehende Leistungsbild unverändert, wird der Abschluss am Schuljahresende nicht erreicht.");
}

QString mitName(const QString &titel, const QString &name)
{
    // The name is trimmed: a blank one leaves only the title, otherwise it goes on a second line
    // under the title.
    return name.trimmed().isEmpty() ? titel : titel + u'\n' + name.trimmed();
}

} // namespace

QString folgeText(Folge f)
{
    switch (f) {
    case Folge::Wiederholung:
        return QStringLiteral("Die Klasse müsste wiederholt werden.");
    case Folge::KeinAbschluss:
        return QStringLiteral("Der angestrebte Abschluss würde nicht vergeben.");
    case Folge::Verweildauer:
        return QStringLiteral("Die höchstens zulässige Verweildauer in der Schulform könnte überschritten werden.");
    case Folge::Schulformwechsel:
    // Schulformwechsel and Anzahl share the sentence returned after the switch.
    case Folge::Anzahl:
        break;
    }
    return QStringLiteral("Ein Wechsel der Schulform könnte notwendig werden.");
}

QList<Folge> grundFolgen(Gefaehrdungsart a)
{
    switch (a) {
    case Gefaehrdungsart::Versetzung:
        return {Folge::Wiederholung};
    case Gefaehrdungsart::VersetzungUndAbschluss:
        return {Folge::Wiederholung, Folge::KeinAbschluss};
    case Gefaehrdungsart::Abschluss:
        break;
    }
    return {Folge::KeinAbschluss};
}

Elternbrief elternbrief(const Gefaehrdung &g, const Schulangaben &schule, const Briefoptionen &o)
{
    Elternbrief b;
    const auto feld = [&](Schulangaben::Feld f) { return schule.text(f).trimmed(); };
    // "Anna" and "Müller" give "Anna Müller" with rufname "Anna"; without a first name both are
    // "Müller".
    const QString vollerName = g.vorname.isEmpty() ? g.name : g.vorname + u' ' + g.name;
    const QString rufname = g.vorname.isEmpty() ? g.name : g.vorname;
    const QString klasse = klassenText(g.jahrgang);

    // Postcode and place are joined and trimmed, so one of them alone gets no stray space and
    // neither gives an empty line, which is dropped.
    for (const QString &zeile : {feld(Schulangaben::Schule), feld(Schulangaben::Strasse),
                                 (feld(Schulangaben::Postleitzahl) + u' ' + feld(Schulangaben::Ort)).trimmed()})
        if (!zeile.isEmpty())
            b.briefkopf << zeile;
    if (!feld(Schulangaben::Telefon).isEmpty())
        b.briefkopf << QStringLiteral("Telefon ") + feld(Schulangaben::Telefon);
    // Without a place only the date stands.
    b.ortDatum = feld(Schulangaben::Ort).isEmpty() ? o.datum : feld(Schulangaben::Ort) + QStringLiteral(", ") + o.datum;

    b.empfaenger = QStringLiteral("An die Erziehungsberechtigten von ") + vollerName + QStringLiteral(", ") + klasse;
    b.betreff = betreffText(g.art);
    b.anrede = QStringLiteral("Sehr geehrte Erziehungsberechtigte,");
    // Without subjects to name, a general sentence stands and no list follows; one subject takes
    // the singular wording.
    if (g.mitteilen.empty()) {
        b.einleitung = QStringLiteral("die Leistungen von ") + vollerName
            + QStringLiteral(" reichen zurzeit insgesamt nicht aus.");
    } else {
        b.einleitung = QStringLiteral("die Leistungen von ") + vollerName
            + (g.mitteilen.size() == 1 ? QStringLiteral(" sind zurzeit in diesem Fach nicht ausreichend:")
                                       : QStringLiteral(" sind zurzeit in diesen Fächern nicht ausreichend:"));
        for (const Fachnote &f : g.mitteilen)
            b.faecher << f.fach + QStringLiteral(": ") + notenwort(f.note) + QStringLiteral(" (") + f.note + u')';
    }
    b.folgesatz = folgesatzText(g.art);
    const QList<Folge> folgen = grundFolgen(g.art) + o.weitere;
    b.folgesatz += QStringLiteral(" Das hätte folgende Folgen:");
    // Walking the enum removes duplicates and fixes the order: Versetzung plus weitere
    // {Schulformwechsel, Wiederholung} lists Wiederholung, then Schulformwechsel.
    for (int i = 0; i < int(Folge::Anzahl); ++i)
        if (folgen.contains(Folge(i)))
            b.folgen << folgeText(Folge(i));
    b.gespraech = QStringLiteral("Wir möchten gemeinsam mit Ihnen und ") + rufname
        + QStringLiteral(" überlegen, wie sich die Leistungen bis zum Schuljahresende verbessern lassen, "
                         "und bieten Ihnen dazu ein Beratungsgespräch an. Bitte melden Sie sich für einen Termin "
                         "oder schlagen Sie uns einen vor.");
    b.termin = QStringLiteral("Gesprächstermin: Datum ____________________  Uhrzeit ____________");
    b.gruss = QStringLiteral("Mit freundlichen Grüßen");
    b.unterschriften << mitName(QStringLiteral("Klassenlehrerin/Klassenlehrer"), feld(Schulangaben::Klassenleitung))
                     << mitName(QStringLiteral("Schulleiterin/Schulleiter"), feld(Schulangaben::Schulleitung));
    b.abschnittTitel = QStringLiteral("Bitte abtrennen und an die Klassenleitung zurückgeben");
    // The slip repeats the pupil, the date and the subject so that it still identifies the letter
    // once cut off.
    b.abschnitt << QStringLiteral("Schülerin/Schüler: ") + vollerName + QStringLiteral(", ") + klasse
                << QStringLiteral("Das Schreiben vom ") + o.datum + QStringLiteral(" („") + b.betreff
                       + QStringLiteral("“) habe ich zur Kenntnis genommen.");
    b.kenntnisnahme = QStringLiteral("Kenntnisnahme: Datum, Unterschrift der Erziehungsberechtigten");
    return b;
}

} // namespace quenlar
