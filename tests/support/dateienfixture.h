/*
 * A test fixture built on the main-window fixture: it switches the window into decision mode,
 * writes pupil files into the test's temporary folder, and drives the file commands through menu
 * actions, buttons and Ctrl+S. Cases come from importfall and are written back to back as raw
 * bytes. Every driver step runs processEvents, so that queued reactions finish before the test
 * checks. Helpers read back the case table and the pupil list for comparison.
 */
#pragma once
// The main window in the decision mode with pupil files in a folder of the test's own.

#include "fensterfixture.h"
#include "hilfe.h"

#include "files/listeform.h"

#include <QAction>

namespace quenlar::test {

// The wording keeps its carriage return and its trailing blanks, so a comparison has to match them
// exactly.
inline const QString frageUngespeichert = QStringLiteral("Datei oder Fall noch nicht gespeichert!\r         Trotzdem fortfahren? ");

struct Dateien : Fenster {
    void SetUp() override
    {
        Fenster::SetUp();
        entscheidungsmodus();
        // Clears the questions asked during startup and the mode switch, so a test sees only its
        // own.
        dialoge.fragen.clear();
    }
    Falltabelle &t() const { return w->tabelle(); }
    QString pfad(const QString &name) const { return ordner.filePath(name); }
    QString datei(const QString &name, const QList<Fallsatz> &faelle) const
    {
        // A failed write is reported but does not stop the test; the path is returned anyway.
        EXPECT_TRUE(schreibeDatei(pfad(name), alsDatei(faelle)));
        return pfad(name);
    }
    static QList<Fallsatz> faelle(const QStringList &namen, int klasse = 7)
    {
        QList<Fallsatz> l;
        for (const auto &n : namen)
            l.append(importfall(n, klasse));
        return l;
    }
    static QList<Fallsatz> nummeriert(int n, int klasse = 7)
    {
        QStringList namen;
        for (int i = 1; i <= n; ++i)
            namen << QStringLiteral("Kind%1").arg(i, 3, 10, QChar(u'0'));
        return faelle(namen, klasse);
    }
    // Opens through the menu; the unsaved-changes question of a file before is answered Ja.
    void oeffne(const QString &p)
    {
        if (t().ungespeichert())
            dialoge.antworten.push_back(true);
        dialoge.namen.push_back(p);
        aktion("Oeffnen")->trigger();
        QApplication::processEvents();
    }
    QAction *aktion(const char *name) const { return finde<QAction>(name); }
    void klick(const char *name)
    {
        QTest::mouseClick(finde<QAbstractButton>(name), Qt::LeftButton);
        QApplication::processEvents();
    }
    void speichernMitStrgS()
    {
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    }
    QString datenfeld(const char *name) const { return finde<QLineEdit>(name)->text(); }
    QStringList namenDerTabelle() const
    {
        QStringList n;
        // Table cases are numbered from 1 up to and including fallanzahl.
        for (int i = 1; i <= t().fallanzahl; ++i)
            n << t().fall(i).name();
        return n;
    }
    QStringList schuelerliste() const
    {
        QStringList l;
        for (int i = 0; i < w->listeForm()->listen()->count(); ++i)
            l << w->listeForm()->listen()->item(i)->text();
        return l;
    }
    void shiftLoslassen(QWidget *x, Qt::KeyboardModifiers mods = Qt::ShiftModifier)
    {
        // The release lands near the left edge, at half the height; Shift is held unless other
        // modifiers are passed.
        QTest::mouseRelease(x, Qt::LeftButton, mods, QPoint(4, x->height() / 2));
        QApplication::processEvents();
    }
};

} // namespace quenlar::test
