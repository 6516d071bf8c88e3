#pragma once
// The Dialoge of the windows: Qt message boxes with German buttons, file, colour and printer
// dialogs.

#include "base/dialoge.h"

class QPrinter;
class QWidget;

namespace quenlar {

class QtDialoge : public Dialoge {
public:
    explicit QtDialoge(QWidget *eltern) : eltern_(eltern) {}

    void meldung(Art art, const QString &text) override;
    bool frage(const QString &text, Art art = Art::Bestaetigung) override;
    Antwort frageSpeichern(const QString &text) override;
    int auswahl(Art art, const QString &text, const QStringList &knoepfe) override;
    QString dateiOeffnen(const QString &titel, const QString &filter, const QString &ordner) override;
    QString dateiSpeichern(const QString &titel, const QString &filter, const QString &ordner,
                           const QString &vorschlag) override;
    std::optional<QColor> farbe(const QColor &start) override;
    bool druckerEinrichten() override;
    std::optional<Mappenangaben> mappenangaben(const Mappenangaben &vorschlag) override;
    // The printer that the set-up dialog sets up and the lists print on.
    static QPrinter &drucker();

private:
    QWidget *eltern_;
};

// A message text with "\r" as line break, as the message boxes show it.
QString meldungstext(const QString &text);

} // namespace quenlar
