#include "importtext.h"

#include "base/dateifehler.h"
#include "base/plattform.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace quenlar::Importtext {

namespace {

const QString strichFeld = QStringLiteral("---------");
const QString keine = QStringLiteral("keine");

// Valid UTF-8 (no overlong forms, no surrogates) with at least one byte above ASCII; plain
// ASCII reads the same either way.
bool istUtf8(const QByteArray &b)
{
    bool hoch = false;
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const quint8 c = quint8(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        hoch = true;
        int folge;
        quint32 wert, mindestens;
        if (c >= 0xC2 && c <= 0xDF)
            folge = 1, wert = c & 0x1F, mindestens = 0x80;
        else if (c >= 0xE0 && c <= 0xEF)
            folge = 2, wert = c & 0x0F, mindestens = 0x800;
        else if (c >= 0xF0 && c <= 0xF4)
            folge = 3, wert = c & 0x07, mindestens = 0x10000;
        else
            return false;
        for (int k = 1; k <= folge; ++k) {
            if (i + k >= n || (quint8(b[i + k]) & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (quint8(b[i + k]) & 0x3F);
        }
        if (wert < mindestens || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
        i += folge + 1;
    }
    return hoch;
}

QString dekodieren(QByteArray bytes, bool &binaer)
{
    binaer = false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString t = d.decode(bytes.mid(2));
        binaer = d.hasError() || t.contains(QChar(0));
        return t;
    }
    // A zero byte stands in no text a school office writes; such a file is a program, a
    // spreadsheet or a picture.
    if (bytes.contains('\0')) {
        binaer = true;
        return {};
    }
    return istUtf8(bytes) ? QString::fromUtf8(bytes) : ausCp1252(bytes);
}

// The closing quote of a quoted field whose text starts at `von`: the first quote that is not
// doubled; -1 when the line has none.
qsizetype schlussAnfuehrung(const QString &zeile, qsizetype von)
{
    for (qsizetype k = von; k < zeile.size(); ++k) {
        if (zeile[k] != u'"')
            continue;
        if (k + 1 < zeile.size() && zeile[k + 1] == u'"')
            ++k;
        else
            return k;
    }
    return -1;
}

// Blanks and control characters, as trimming a field removes them.
bool rand(QChar c)
{
    return c.unicode() <= 0x20;
}

QString beschnitten(const QString &s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && rand(s[a]))
        ++a;
    while (e > a && rand(s[e - 1]))
        --e;
    return s.mid(a, e - a);
}

char16_t asciiGross(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

bool asciiGleich(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiGross(a[i].unicode()) != asciiGross(b[i].unicode()))
            return false;
    return true;
}

bool asciiEnthalten(const QString &wert, const QString &text)
{
    if (text.isEmpty())
        return false;
    for (qsizetype i = 0; i + text.size() <= wert.size(); ++i)
        if (asciiGleich(QStringView(wert).mid(i, text.size()), text))
            return true;
    return false;
}

bool darstellbar(QChar c)
{
    const QString s(c);
    return ausCp1252(nachCp1252(s)) == s;
}

// The value as a case stores it: characters outside Windows-1252 become "?" and are noted, one
// for each character, also for one beyond the first 65,536 that UTF-16 holds in two units.
QString speicherbar(const QString &wert, int zeile, const QString &feldname, QList<Ersetzung> &ersetzungen)
{
    QString t;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert[i];
        if (c.isHighSurrogate() && i + 1 < wert.size() && wert[i + 1].isLowSurrogate()) {
            ersetzungen.append({zeile, feldname, wert.mid(i, 2)});
            t += u'?';
            ++i;
        } else if (!darstellbar(c)) {
            ersetzungen.append({zeile, feldname, QString(c)});
            t += u'?';
        } else {
            t += c;
        }
    }
    return t;
}

void neuerFall(Fallsatz &r)
{
    r = Fallsatz();
    r.setKlasse(6);
    for (int k = 1; k <= Fallsatz::Noten; ++k) {
        if (k < Fallsatz::MutterNote)
            r.setNote(k, QStringLiteral("4"));
        r.setStatus(k, k <= 5 ? 1 : 2);
    }
    r.setZelle(1, QStringLiteral("x"));
    r.setBemerkung(2, keine);
    r.setBemerkung(3, keine);
}

} // namespace

bool zeilenAus(const QByteArray &bytes, const QString &name, QStringList &zeilen, QString &fehler)
{
    bool binaer = false;
    const QString text = dekodieren(bytes, binaer);
    if (binaer) {
        fehler = QStringLiteral("Die Datei %1 ist keine Textdatei und kann nicht gelesen werden.").arg(name);
        return false;
    }
    // A line ends at a line break outside quotes; a field that opens with a double quote (blanks
    // before it allowed) runs to its closing quote, across line breaks, as zerlegen() reads it.
    QStringList neu;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    int zeile = 1, offenSeit = 0;
    bool feldanfang = true, inAnfuehrung = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            const qsizetype ende = i;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++zeile;
            if (!inAnfuehrung) {
                neu.append(text.mid(anfang, ende - anfang));
                anfang = i + 1;
                feldanfang = true;
            }
        } else if (inAnfuehrung) {
            if (c == u'"' && i + 1 < n && text[i + 1] == u'"')
                ++i;
            else if (c == u'"')
                inAnfuehrung = false;
        } else if (c == u';') {
            feldanfang = true;
        } else if (feldanfang && c == u'"') {
            inAnfuehrung = true;
            offenSeit = zeile;
            feldanfang = false;
        } else if (!rand(c)) {
            feldanfang = false;
        }
    }
    if (inAnfuehrung) {
        fehler = QStringLiteral("In der Datei %1 wird das Anführungszeichen aus Zeile %2 bis zum Ende der Datei nicht "
                                "geschlossen.").arg(name).arg(offenSeit);
        return false;
    }
    if (anfang < n)
        neu.append(text.mid(anfang));
    zeilen = neu;
    return true;
}

bool lesen(const QString &pfad, QStringList &zeilen, QString &fehler)
{
    QFile f(pfad);
    const QString name = QFileInfo(pfad).fileName();
    if (!f.open(QIODevice::ReadOnly)) {
        const int code = letzterSystemfehler();
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\r%2").arg(name, dateifehler(f, pfad, false, code));
        return false;
    }
    if (plattform::quelleVon(f.handle()) == plattform::Quelle::Anderes) {
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\rUnter diesem Namen steht weder eine Datei noch ein "
                                "Datenstrom.").arg(name);
        return false;
    }
    // A pipe is read to its end like a file; a device that never ends stops here.
    constexpr qint64 Grenze = 16 * 1024 * 1024;
    QByteArray bytes;
    for (QByteArray stueck; bytes.size() <= Grenze; bytes += stueck) {
        stueck = f.read(qMin<qint64>(1 << 16, Grenze + 1 - bytes.size()));
        if (stueck.isEmpty())
            break;
    }
    if (f.error() != QFileDevice::NoError) {
        const int code = letzterSystemfehler();
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht lesen:\r%2").arg(name, dateifehler(f, pfad, false, code));
        return false;
    }
    if (bytes.size() > Grenze) {
        fehler = QStringLiteral("Die Datei %1 ist größer als 16 MB; eine Schülerliste ist viel kleiner.").arg(name);
        return false;
    }
    return zeilenAus(bytes, name, zeilen, fehler);
}

QStringList alleFelder(const QString &zeile)
{
    // A field that opens with a double quote (blanks before it allowed) and closes in the line may
    // hold ";", doubled quotes and line breaks. Any other quote character is dropped, as it always was.
    QStringList felder;
    const qsizetype n = zeile.size();
    for (qsizetype i = 0;;) {
        QString feld;
        qsizetype j = i;
        while (j < n && rand(zeile[j]))
            ++j;
        const qsizetype schluss = j < n && zeile[j] == u'"' ? schlussAnfuehrung(zeile, j + 1) : -1;
        if (schluss >= 0) {
            QString innen = zeile.mid(j + 1, schluss - j - 1);
            innen.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            // A line break inside is the field's own; a case stores it as CR LF.
            innen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            innen.replace(u'\n', QStringLiteral("\r\n"));
            feld = innen;
            i = schluss + 1;
        }
        for (; i < n && zeile[i] != u';'; ++i)
            if (zeile[i] != u'"')
                feld += zeile[i];
        felder.append(beschnitten(feld));
        if (i >= n)
            break;
        ++i;
    }
    return felder;
}

QStringList zerlegen(const QString &zeile)
{
    QStringList felder = alleFelder(zeile);
    if (felder.size() > MaxFelder)
        felder.resize(MaxFelder);
    return felder;
}

QStringList weggelassen(const QString &kopfzeile)
{
    QStringList namen = alleFelder(kopfzeile).mid(MaxFelder);
    namen.removeAll(QString());   // a field without a name cannot be asked for
    return namen;
}

QString weggelasseneMeldung(const QStringList &weggelassen)
{
    if (weggelassen.isEmpty())
        return {};
    return QStringLiteral("Maximal %1 Felder importiert!\rNicht zuzuordnen: %2")
        .arg(MaxFelder)
        .arg(weggelassen.join(QStringLiteral(", ")));
}

qsizetype kopfIndex(const QStringList &zeilen)
{
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (!beschnitten(zeilen[i]).isEmpty())
            return i;
    return -1;
}

QStringList importListe(const QStringList &kopffelder)
{
    return kopffelder + QStringList{Leerfeld};
}

int spalteDesEintrags(const QStringList &importListe, qsizetype index)
{
    if (index < 0 || index + 1 >= importListe.size())
        return LeereSpalte;
    return int(index) + 1;
}

Spalten spalten(const QStringList &importListe, const QStringList &zuordnung)
{
    Spalten s;
    s.fill(LeereSpalte);
    for (int j = 0; j < Zielplaetze && j < zuordnung.size(); ++j)
        s[j] = spalteDesEintrags(importListe, importListe.lastIndexOf(zuordnung[j]));
    return s;
}

bool nenntFeld(const Spalten &spalten)
{
    return std::any_of(spalten.begin(), spalten.end(), [](int s) { return s != LeereSpalte; });
}

bool passt(const QStringList &felder, const Filter &filter)
{
    const QString v = feld(felder, filter.spalte);
    if (v.isEmpty())
        return true;
    return filter.gleich ? asciiGleich(v, filter.text) : asciiEnthalten(v, filter.text);
}

Ergebnis fuellen(Falltabelle &tabelle, const QStringList &zeilen, const Spalten &spalten, const Filter &filter,
                 int behalten, const QStringList &zielnamen)
{
    Ergebnis e;
    tabelle.fallanzahl = 0;
    const qsizetype kopf = kopfIndex(zeilen);
    // The line of the file where record z starts: a quoted field may hold line breaks.
    int zeile = 1;
    const auto umbrueche = [](const QString &t) {
        int u = 0;
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i] == u'\n' || (t[i] == u'\r' && (i + 1 >= t.size() || t[i + 1] != u'\n')))
                ++u;
        return u;
    };
    for (qsizetype z = 0; z < zeilen.size() && e.anzahl < MaxZeilen; zeile += 1 + umbrueche(zeilen[z]), ++z) {
        // The heading and what stands before it, and a blank line, often the last of a list, are no pupil.
        if (kopf < 0 || z <= kopf || beschnitten(zeilen[z]).isEmpty())
            continue;
        const QStringList felder = zerlegen(zeilen[z]);
        if (!passt(felder, filter))
            continue;
        ++e.anzahl;
        Fallsatz &r = tabelle.fall(e.anzahl);
        // A kept case keeps its native-language grade too: the teacher typed it.
        if (e.anzahl > behalten)
            neuerFall(r);
        // A value keeps what its slot stores: 20 characters of a name, 80 of a free field, a remark whole.
        const auto wert = [&](int slot, const QString &leer) {
            const int laenge = slot <= 3 ? 20 : slot <= 10 ? 80 : Fallsatz::BemerkungMax;
            const QString v = feld(felder, spalten[slot - 1]).left(laenge);
            return v.isEmpty() ? leer : speicherbar(v, zeile, zielnamen.value(slot - 1), e.ersetzungen);
        };
        r.setName(wert(1, strichFeld));
        r.setVorname(wert(2, strichFeld));
        r.setWpu(wert(3, strichFeld));
        for (int k = 1; k <= 7; ++k)
            r.setFeld(k, wert(3 + k, strichFeld));
        r.setBemerkung(1, wert(11, keine));
        tabelle.fallanzahl = e.anzahl;
    }
    e.begrenzt = e.anzahl == MaxZeilen;
    return e;
}

QString erfolgsMeldung(const Ergebnis &e)
{
    return QString::number(e.anzahl) + QStringLiteral(" Datensätze erfolgreich importiert!")
        + (e.begrenzt ? QStringLiteral("\rZur Zeit nur 100 Datensätze möglich.") : QStringLiteral(" "));
}

QString ersetzungsMeldung(const QList<Ersetzung> &ersetzungen)
{
    if (ersetzungen.isEmpty())
        return {};
    QString t = QStringLiteral("Diese Zeichen kann eine Falldatei nicht speichern; sie stehen dort als \"?\":");
    constexpr int Zeigen = 12;
    for (qsizetype i = 0; i < ersetzungen.size() && i < Zeigen; ++i) {
        const Ersetzung &x = ersetzungen[i];
        t += QStringLiteral("\rZeile %1, Feld %2: \u201E%3\u201C").arg(x.zeile).arg(x.feld, x.zeichen);
    }
    if (ersetzungen.size() > Zeigen)
        t += QStringLiteral("\rund %1 weitere.").arg(ersetzungen.size() - Zeigen);
    return t;
}

QStringList zielnamen(const QStringList &feldNamen)
{
    QStringList n{QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("WPU")};
    for (int k = 1; k <= 7; ++k) {
        const QString f = feldNamen.value(k - 1);
        n.append(f.isEmpty() ? QStringLiteral("Feld%1").arg(k) : f);
    }
    n.append(QStringLiteral("Bemerk."));
    return n;
}

} // namespace quenlar::Importtext
