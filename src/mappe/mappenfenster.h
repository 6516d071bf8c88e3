#pragma once
// The Konferenzmappe in the main window: "Datei" › "Konferenzmappe …" makes it from the open file
// and shows it in its preview, which prints it or saves it as a PDF.

#include "files/arbeitskontext.h"
#include "mappe/mappensatz.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace quenlar {

// The pages of a Mappe, one at a time, as wide as the window.
class Mappenvorschau : public QDialog {
    Q_OBJECT
public:
    explicit Mappenvorschau(QWidget *eltern);

    void zeigen(std::unique_ptr<Mappensatz> satz);
    const Mappensatz *satz() const { return satz_.get(); }
    int seite() const { return seite_; }
    void setSeite(int seite);

signals:
    void drucken();
    void pdfSpeichern();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void malen();

    std::unique_ptr<Mappensatz> satz_;
    int seite_ = 0;
    QScrollArea *flaeche_;
    QLabel *bild_, *seiteL_;
    QPushButton *zurueck_, *vor_;
};

class Mappenoeffner : public QObject {
    Q_OBJECT
public:
    // Adds "Konferenzmappe …" to `datei` behind `vor`; the item follows the file commands.
    Mappenoeffner(const Arbeitskontext &kontext, QMenu *datei, QAction *vor);

    QAction *aktion() const { return aktion_; }
    Mappenvorschau *vorschau() const { return vorschau_; }

    void KonferenzmappeClick();

private:
    void drucken();
    void pdfSpeichern();

    Arbeitskontext k_;
    QAction *aktion_;
    Mappenvorschau *vorschau_ = nullptr;
    QString ueberschrift_;
};

} // namespace quenlar
