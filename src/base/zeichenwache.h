#pragma once
// The files keep Windows-1252: a letter outside it ("ş", "ğ", "ı", "ł") is stored as "?". A
// watched field shows the "?" at once, so it never shows what the file will not hold, and says
// so once for each letter that comes in.

#include <QString>

class QWidget;

namespace quenlar {

class Dialoge;

// The characters of `text` that Windows-1252 cannot hold, each once, in order of appearance.
QString nichtSpeicherbar(const QString &text);
// `text` as the files keep it: each such character one "?".
QString wieGespeichert(const QString &text);
// The message for `zeichen` (from nichtSpeicherbar): which letters, and what is stored instead.
QString zeichenMeldung(const QString &zeichen);

// Watches a QLineEdit or QPlainTextEdit: a character that Windows-1252 cannot hold is replaced
// in the field as it comes in, before anyone connected to the field hears of it where the field
// allows (a line edit's textEdited carries the stored text). `dialoge` shows zeichenMeldung for
// the letters this field has not announced before, after the key or paste is done.
void zeichenWachen(QWidget *feld, Dialoge *dialoge);

} // namespace quenlar
