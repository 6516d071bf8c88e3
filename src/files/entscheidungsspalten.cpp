/*
 * Maps a class number and a decision column to what the papers show: whether the column's outcome
 * and Nachprüfung cells appear, what the column is called, and which record cells hold it.
 * gezeigteZelle combines the visibility tests with ergebniszelle and nachpruefungszelle, so a cell
 * read through it is blank wherever its column is hidden. notenvermerk derives from the record's
 * state bytes and flags why a grade does not count. vermerkText, papiernote and notenlegende turn
 * that reason into the wording and brackets printed on paper.
 */
#include "entscheidungsspalten.h"

#include "engine/fach.h"

namespace quenlar {

bool entscheidungGezeigt(int klasse, Fallsatz::Spalte s)
{
    switch (s) {
    case Fallsatz::SpalteA: return true;
    case Fallsatz::SpalteB: return klasse == 9 || klasse == Klasse10B;
    case Fallsatz::SpalteQV: return klasse == Klasse10B;
    }
    return false;
}

bool nachpruefungGezeigt(int klasse, Fallsatz::Spalte s)
{
    // A Nachprüfung only follows a shown decision, and never in class 6: class 6 column A shows
    // its outcome but no Nachprüfung.
    return entscheidungGezeigt(klasse, s) && klasse != 6;
}

QString klassenText(int klasse)
{
    if (klasse == 10)
        return QStringLiteral("Klasse 10 Typ A");
    if (klasse == 11)
        return QStringLiteral("Klasse 10 Typ B");
    return QStringLiteral("Klasse %1").arg(klasse);
}

QString entscheidungsname(int klasse, Fallsatz::Spalte s, Regelwerk r)
{
    // Paper does not know whether class 9 decided its certificate: column A there is the promotion.
    const Spalte spalte = s == Fallsatz::SpalteA ? Spalte::A : s == Fallsatz::SpalteB ? Spalte::B : Spalte::QV;
    // A nonempty name from the rule set wins; the fixed names below apply only when it returns
    // nothing.
    if (const auto heute = abschlussname(r, klasse, spalte, false); !heute.empty())
        return QString::fromUtf8(heute.data(), qsizetype(heute.size()));
    switch (s) {
    case Fallsatz::SpalteA:
        return klasse == Klasse10A || klasse == Klasse10B ? QStringLiteral("Abschluss A") : QStringLiteral("Versetzung A");
    case Fallsatz::SpalteB: return klasse == Klasse10B ? QStringLiteral("Abschluss B") : QStringLiteral("Versetzung B");
    case Fallsatz::SpalteQV: return QStringLiteral("Qualifikationsvermerk");
    }
    return {};
}

Fallsatz::Spalte beschlussspalte(int klasse)
{
    return klasse == Klasse10B ? Fallsatz::SpalteB : Fallsatz::SpalteA;
}

int ergebniszelle(Fallsatz::Spalte s)
{
    // Cells per column: A uses 1 and 2, B uses 5 and 6, QV uses 9 and 10; the count cells between
    // them belong to no visibility rule.
    return s == Fallsatz::SpalteA ? 1 : s == Fallsatz::SpalteB ? 5 : 9;
}

int nachpruefungszelle(Fallsatz::Spalte s)
{
    return ergebniszelle(s) + 1;
}

Notenvermerk notenvermerk(const Fallsatz &r, int k)
{
    // Guards the range before any byte is read; an out-of-range slot counts.
    if (k < 1 || k > FachAnzahl)
        return Notenvermerk::Zaehlt;
    const int c = r.klasse(), status = r.status(k);
    // Exclusion is checked first, so an excluded subject reads as excluded even when its
    // shown-not-counted flag is set.
    if (status == 3)
        return Notenvermerk::Ausgeschlossen;
    if (r.gezeigtNichtGezaehlt(k))
        return Notenvermerk::NichtGezaehlt;
    // Group 0 where the class level counts the subject: switched off for this pupil. WPU in class
    // 10 Typ B is withdrawn by every decision, not by the teacher.
    if (status == NichtGezaehlt && c >= 6 && c <= Klasse10B && klassenGruppe(Jahrgang(c), k) != NichtGezaehlt
        && !(k == WPU && c == Klasse10B))
        return Notenvermerk::Abgewaehlt;
    return Notenvermerk::Zaehlt;
}

QString vermerkText(Notenvermerk v)
{
    switch (v) {
    case Notenvermerk::Ausgeschlossen: return QStringLiteral("ausgeschlossen");
    case Notenvermerk::NichtGezaehlt: return QStringLiteral("nicht gezählt");
    case Notenvermerk::Abgewaehlt: return QStringLiteral("abgewählt");
    case Notenvermerk::Zaehlt: break;
    }
    return {};
}

QString papiernote(const QString &note, Notenvermerk v)
{
    // An empty grade stays empty rather than printing "()"; "3" becomes "(3)".
    return v == Notenvermerk::Zaehlt || note.isEmpty() ? note : u'(' + note + u')';
}

QString notenlegende()
{
    return QStringLiteral("(3): Die Note zählt nicht für die Entscheidung (ausgeschlossen, abgewählt oder nicht gezählt).");
}

QString kuerzellegende(Regelwerk r)
{
    const auto eintrag = [r](int slot, std::string_view name) {
        const auto kurz = fachKuerzel(slot, r);
        return QString::fromUtf8(kurz.data(), qsizetype(kurz.size())) + QStringLiteral(": ")
            + QString::fromUtf8(name.data(), qsizetype(name.size())) + u'.';
    };
    // Slot FachAnzahl + 1 supplies the native-language column's short title.
    const QString mutter = eintrag(FachAnzahl + 1, herkunftsspracheName(r));
    return r == Regelwerk::apo2026 ? eintrag(Arbeitslehre, fachName(Arbeitslehre, r)) + u' ' + mutter : mutter;
}

QString gezeigteZelle(const Fallsatz &r, int zelle)
{
    for (Fallsatz::Spalte s : entscheidungsspalten) {
        // Example: in class 8, cell 5 (outcome B) comes back empty. The count cells 3, 4, 7, 8, 11
        // and 12 match neither test and fall through to the stored text.
        if (zelle == ergebniszelle(s))
            return entscheidungGezeigt(r.klasse(), s) ? r.zelle(zelle) : QString();
        if (zelle == nachpruefungszelle(s))
            return nachpruefungGezeigt(r.klasse(), s) ? r.zelle(zelle) : QString();
    }
    return r.zelle(zelle);
}

} // namespace quenlar
