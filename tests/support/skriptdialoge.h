#pragma once
// Scripted answers for the questions and dialogs of the program, recording what was shown.

#include "base/dialoge.h"

#include <QList>
#include <QStringList>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace quenlar::test {

class SkriptDialoge : public Dialoge {
public:
    void meldung(Art art, const QString &text) override
    {
        arten.append(art);
        meldungen.append(text);
    }
    // Answers with the next scripted answer; "Nein" when none is left.
    bool frage(const QString &text, Art art) override
    {
        fragen.append(text);
        fragArten.append(art);
        return antworten.isEmpty() ? false : antworten.takeFirst();
    }
    // The unsaved-changes question takes the next of `speicherAntworten`; when none is left it
    // answers like frage ("Ja" or "Nein").
    Antwort frageSpeichern(const QString &text) override
    {
        if (speicherAntworten.isEmpty())
            return frage(text, Art::Warnung) ? Antwort::Ja : Antwort::Nein;
        fragen.append(text);
        return speicherAntworten.takeFirst();
    }
    // Takes the next of `auswahlAntworten`; when none is left, the last button (the way out).
    int auswahl(Art, const QString &text, const QStringList &knoepfe) override
    {
        fragen.append(text);
        auswahlKnoepfe.append(knoepfe);
        return auswahlAntworten.isEmpty() ? int(knoepfe.size()) - 1 : auswahlAntworten.takeFirst();
    }
    QString dateiOeffnen(const QString &titel, const QString &filter, const QString &) override
    {
        return naechsterName(titel, filter);
    }
    QString dateiSpeichern(const QString &titel, const QString &filter, const QString &, const QString &) override
    {
        return naechsterName(titel, filter);
    }
    std::optional<QColor> farbe(const QColor &start) override
    {
        farbStarts.append(start);
        return farbAntwort;
    }
    bool druckerEinrichten() override { return false; }
    // Records the proposal and takes it, unless `mappenAntwort` says otherwise (nullopt: cancelled).
    std::optional<Mappenangaben> mappenangaben(const Mappenangaben &vorschlag) override
    {
        mappenVorschlaege.append(vorschlag);
        return mappenAntwort ? *mappenAntwort : std::optional<Mappenangaben>(vorschlag);
    }

    QList<Mappenangaben> mappenVorschlaege;
    std::optional<std::optional<Mappenangaben>> mappenAntwort;
    QList<Art> arten;
    QStringList meldungen;
    QStringList fragen;
    QList<Art> fragArten;   // of the questions asked with frage
    QList<bool> antworten;
    QList<Antwort> speicherAntworten;
    QList<int> auswahlAntworten;
    QList<QStringList> auswahlKnoepfe;
    // File dialogs take the next of `namen`; when none is left, `antwortName` (empty: cancelled).
    QList<QString> namen;
    QString antwortName;
    QStringList dateiTitel;
    QString filter_;   // of the last file dialog
    std::optional<QColor> farbAntwort;
    QList<QColor> farbStarts;

private:
    QString naechsterName(const QString &titel, const QString &filter)
    {
        dateiTitel.append(titel);
        filter_ = filter;
        return namen.isEmpty() ? antwortName : namen.takeFirst();
    }
};

} // namespace quenlar::test
