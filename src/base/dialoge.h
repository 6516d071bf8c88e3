#pragma once
// The questions and messages that commands need from the user. The window answers them with Qt
// dialogs; tests and the command-line tool answer with scripted or silent implementations.

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quenlar {

// The heading and the date of a document that asks for them (the Konferenzmappe).
struct Mappenangaben {
    QString ueberschrift;
    QString datum;   // TT.MM.JJJJ
};

class Dialoge {
public:
    enum class Art { Warnung, Fehler, Information, Bestaetigung, Einfach };

    // Answers to the unsaved-changes question.
    enum class Antwort { Ja, Nein, Speichern };

    virtual ~Dialoge() = default;

    // A "\r" in a text is a line break.
    virtual void meldung(Art art, const QString &text) = 0;
    // Confirmation with the buttons "Ja" and "Nein"; true for "Ja".
    virtual bool frage(const QString &text, Art art = Art::Bestaetigung) = 0;
    // The unsaved-changes question: "Ja", "Nein" and "Speichern"; Escape answers "Nein".
    virtual Antwort frageSpeichern(const QString &text)
    {
        return frage(text, Art::Warnung) ? Antwort::Ja : Antwort::Nein;
    }
    // A question with the given buttons, the last of which is the way out (Escape): the index of
    // the button chosen.
    virtual int auswahl(Art art, const QString &text, const QStringList &knoepfe) = 0;
    // Empty when cancelled.
    virtual QString dateiOeffnen(const QString &titel, const QString &filter, const QString &ordner) = 0;
    // The save dialog does not ask before replacing: the command asks about the file it will
    // really write, after adding its extension (speicherZiel).
    virtual QString dateiSpeichern(const QString &titel, const QString &filter, const QString &ordner,
                                   const QString &vorschlag) = 0;
    virtual std::optional<QColor> farbe(const QColor &start) = 0;
    virtual bool druckerEinrichten() = 0;
    // Heading and date, offered as `vorschlag`; empty when cancelled. Without a reader the
    // proposal stands.
    virtual std::optional<Mappenangaben> mappenangaben(const Mappenangaben &vorschlag) { return vorschlag; }
};

// Answers nothing and shows nothing: for batch work, where a message box would have no reader.
class StilleDialoge : public Dialoge {
public:
    void meldung(Art, const QString &) override {}
    bool frage(const QString &, Art) override { return false; }
    int auswahl(Art, const QString &, const QStringList &knoepfe) override { return int(knoepfe.size()) - 1; }
    QString dateiOeffnen(const QString &, const QString &, const QString &) override { return {}; }
    QString dateiSpeichern(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QColor> farbe(const QColor &) override { return std::nullopt; }
    bool druckerEinrichten() override { return false; }
};

// The three-button question before unsaved work could be lost: "Ja" goes on without it, "Nein"
// stays, "Speichern" saves first and goes on only when that worked. Without dialogs: stay.
inline bool vorVerlustFragen(Dialoge *dialoge, const QString &frage, const std::function<bool()> &speichern)
{
    if (!dialoge)
        return false;
    switch (dialoge->frageSpeichern(frage)) {
    case Dialoge::Antwort::Ja:
        return true;
    case Dialoge::Antwort::Nein:
        return false;
    case Dialoge::Antwort::Speichern:
        break;
    }
    return speichern();
}

} // namespace quenlar
