#pragma once
// Fixtures shared by the pupil-file tests: a recording Dialoge, raw files, and cases built the
// way the import builds them.

#include "files/falldatei.h"
#include "files/falltabelle.h"
#include "base/dialoge.h"
#include "rohdateien.h"
#include "skriptdialoge.h"

#include <QFile>
#include <QStringList>

#include <QFileDevice>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace quenlar::test {

// An imported, never decided case: grade 4 everywhere, groups I and II, class 6, versA "x".
inline Fallsatz importfall(const QString &name, int klasse = 6)
{
    Fallsatz r;
    r.setKlasse(klasse);
    for (int k = 1; k <= 19; ++k) {
        r.setNote(k, QStringLiteral("4"));
        r.setStatus(k, k <= 5 ? 1 : 2);
    }
    r.setStatus(20, 2);
    r.setZelle(1, QStringLiteral("x"));
    r.setName(name);
    r.setVorname(QStringLiteral("Vorname ") + name);
    for (int k = 1; k <= 7; ++k)
        r.setFeld(k, QStringLiteral("---------"));
    for (int k = 1; k <= 3; ++k)
        r.setBemerkung(k, QStringLiteral("keine"));
    return r;
}

// Makes a record of random bytes one that the program could have written: class 6..11, grades
// empty or "1".."6", every length byte within its field. The other bytes stay as they are.
inline void heilen(Fallsatz &r, int klasse)
{
    r.setKlasse(klasse);
    for (int k = 1; k <= Fallsatz::Noten; ++k) {
        const QString n = r.note(k);
        r.setNote(k, n.size() == 1 && n[0] >= u'1' && n[0] <= u'6' ? n : QString());
    }
    QByteArray b = r.bytes();
    for (const Textfeld &f : textfelder())
        b[f.off] = char(qMin(int(quint8(b[f.off])), f.max));
    r.setBytes(b);
}

// The table holds exactly these cases.
inline void fuellen(Falltabelle &t, const QList<Fallsatz> &saetze)
{
    for (int i = 1; i <= saetze.size(); ++i)
        t.fall(i) = saetze[i - 1];
    t.fallanzahl = int(saetze.size());
}

inline QByteArray alsDatei(const QList<Fallsatz> &faelle)
{
    QByteArray b;
    for (const auto &f : faelle)
        b += f.bytes();
    return b;
}

// The cases of a file the test expects to be sound; a refusal fails the test with its reason.
inline QList<Fallsatz> gelesen(const QString &pfad)
{
    QList<Fallsatz> f;
    QString fehler;
    EXPECT_TRUE(Falldatei::lesen(pfad, 100, f, fehler)) << fehler.toStdString();
    return f;
}

// The bytes that zumNotensatz does not write: Testmarke, the pupil texts, state byte 20, versz and
// the remarks. Empty when a and b agree there, else the first offset that differs.
inline QString unberuehrtVerschieden(const Fallsatz &a, const Fallsatz &b)
{
    for (auto [von, bis] : {std::pair{41, 41}, {63, 1097}, {1117, 1123}, {1667, 4669}})
        for (int i = von; i <= bis; ++i)
            if (a.bytes()[i] != b.bytes()[i])
                return QString::number(i);
    return {};
}

} // namespace quenlar::test
