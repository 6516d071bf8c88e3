#pragma once
// Cases for the self-test, entered and decided through the grade entry model as a teacher would,
// and written as a Falldatei into the test's own folder.

#include "support/skriptdialoge.h"

#include "entry/notenmodell.h"
#include "files/dateibefehle.h"
#include "files/falldatei.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "selftest/selbsttest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace quenlar::test {

// Class `klasse`, every grade "3" but those given; decided and handed to the record.
inline Fallsatz fall(Jahrgang klasse, const std::map<int, char> &noten = {}, bool mE = false, bool eE = false)
{
    Falltabelle t;
    t.fallanzahl = 1;
    Notenmodell m;
    Falluebergabe u(m, t);
    m.fallLaden = true;
    m.klasseWaehlen(klasse);
    m.aktuelleKlasse = klasse;
    if (m.kurseWaehlbar()) {
        m.setKursM(mE ? Kurs::E : Kurs::G);
        m.setKursE(eE ? Kurs::E : Kurs::G);
    }
    for (int s = 1; s <= FachAnzahl; ++s)
        if (m.fach[s].noteGefragt)
            m.fach[s].note = QStringLiteral("3");
    for (const auto &[slot, note] : noten)
        m.fach[slot].note = QString(QChar::fromLatin1(note));
    m.fallLaden = false;
    m.entscheide();
    return t.fall(1);
}

inline QString schreibe(const QTemporaryDir &ordner, const QString &name, const QList<Fallsatz> &faelle)
{
    const QString pfad = ordner.filePath(name);
    QString fehler;
    EXPECT_TRUE(Falldatei::schreiben(pfad, faelle.constData(), faelle.size(), fehler)) << fehler.toStdString();
    return pfad;
}

inline QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The self-test over its own grade entry, case table and file commands, in the test mode.
struct Testaufbau {
    SkriptDialoge dialoge;
    Notenmodell modell;
    Falltabelle tabelle;
    Falluebergabe uebergabe{modell, tabelle, &dialoge};
    Dateibefehle befehle{modell, tabelle, uebergabe, &dialoge};
    Selbsttest st{modell, tabelle, uebergabe, befehle, &dialoge};

    explicit Testaufbau(std::uint32_t startwert)
    {
        st.festerStartwert = startwert;
        st.modus(true);
    }
};

} // namespace quenlar::test
