#pragma once
// The Konferenzmappe in the main window: "Datei" › "Konferenzmappe …" asks for the heading and the
// date, makes the Mappe from the open file and shows it in the preview, which prints it or saves
// it as a PDF.

#include "files/arbeitskontext.h"

#include <QObject>

class QAction;
class QMenu;

namespace quenlar {

class Vorschaufenster;

class Mappenoeffner : public QObject {
    Q_OBJECT
public:
    // Adds "Konferenzmappe …" to `datei` behind `vor`; the item follows the file commands.
    Mappenoeffner(const Arbeitskontext &kontext, QMenu *datei, QAction *vor);

    QAction *aktion() const { return aktion_; }
    Vorschaufenster *vorschau() const { return vorschau_; }

    void mappeErstellen();

private:
    Arbeitskontext k_;
    QAction *aktion_;
    Vorschaufenster *vorschau_ = nullptr;
};

} // namespace quenlar
