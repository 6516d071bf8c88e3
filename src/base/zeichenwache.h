#pragma once
// The files keep Windows-1252: a letter outside it ("ş", "ğ", "ı", "ł") is stored as a substitute
// while the field still shows it. A watched field says so once, when such a letter comes in.

#include <QString>

class QWidget;

namespace quenlar {

class Dialoge;

// The characters of `text` that Windows-1252 cannot hold, each once, in order of appearance.
QString nichtSpeicherbar(const QString &text);
// The message for `zeichen` (from nichtSpeicherbar): which letters, and what is stored instead.
QString zeichenMeldung(const QString &zeichen);

// Watches a QLineEdit or QPlainTextEdit: when its text gains a character that Windows-1252 cannot
// hold, `dialoge` shows zeichenMeldung for the new characters; characters it already held are not
// announced again.
void zeichenWachen(QWidget *feld, Dialoge *dialoge);

} // namespace quenlar
