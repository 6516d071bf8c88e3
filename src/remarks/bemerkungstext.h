#pragma once
// Remark and template texts between the text widgets and the records: the widgets break lines
// with "\n", the records with CR LF, and a record's limit counts the stored form.

#include <QString>

namespace quenlar {

// "\n" (and the widgets' paragraph and line separators) as CR LF.
QString alsSatztext(const QString &anzeige);
// CR LF and lone CR as "\n".
QString alsAnzeigetext(const QString &satz);
// Characters the text takes in a record: a line break counts two.
qsizetype satzlaenge(const QString &anzeige);
// The longest beginning of `anzeige` that takes at most `max` characters in a record; a line
// break is never split.
QString satzAnfang(const QString &anzeige, qsizetype max);

} // namespace quenlar
