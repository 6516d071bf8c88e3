/*
 * Converts remark text between the widgets' form, where a line break is one character, and the
 * record form, where it is CR LF. It also measures and trims widget text by the length its record
 * form would take.
 */
#include "bemerkungstext.h"

namespace quenlar {

namespace {
bool umbruch(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}
} // namespace

QString alsSatztext(const QString &anzeige)
{
    QString s;
    s.reserve(anzeige.size() + 16);
    for (const QChar c : anzeige) {
        if (umbruch(c))
            s += QStringLiteral("\r\n");
        else
            s += c;
    }
    return s;
}

QString alsAnzeigetext(const QString &satz)
{
    QString s = satz;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

qsizetype satzlaenge(const QString &anzeige)
{
    qsizetype n = anzeige.size();
    for (const QChar c : anzeige)
        if (umbruch(c))
            ++n;
    return n;
}

QString satzAnfang(const QString &anzeige, qsizetype max)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < anzeige.size(); ++i) {
        // A break counts two because alsSatztext writes it as CR LF. For "ab\ncd" with max 4 the
        // count runs 1, 2, 4, 5; at the fifth character it passes max, so "ab\n" is kept.
        n += umbruch(anzeige[i]) ? 2 : 1;
        if (n > max)
            return anzeige.left(i > 0 && anzeige[i].isLowSurrogate() ? i - 1 : i);
    }
    return anzeige;
}

} // namespace quenlar
