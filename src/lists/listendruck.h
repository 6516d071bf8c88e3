#pragma once
// The quick prints in the window: the menu items of "Datei Schnelldruck" and "Schnelldruck
// Testdatei", the heading panel druckpanel and the preview window. The main window only creates this
// and hands it the two menus.

#include "lists/schnelldruck.h"

#include <QFrame>

#include <functional>

class QLineEdit;
class QMenu;
class QPagedPaintDevice;

namespace quenlar {

class Vorschaufenster;

// The heading panel: the heading of the list and the buttons "Drucken", "Vorschau", "Abbruch".
class DruckPanel : public QFrame {
    Q_OBJECT
public:
    explicit DruckPanel(QWidget *parent);
    QLineEdit *UeberE() const { return ueberschrift_; }

signals:
    void drucken();
    void vorschauZeigen();

private:
    QLineEdit *ueberschrift_;
};

class Listendruck : public QObject {
    Q_OBJECT
public:
    // The panel lies on `flaeche`; the preview window belongs to `fenster`.
    Listendruck(Falltabelle &tabelle, Dialoge *dialoge, QWidget *flaeche, QWidget *fenster);

    // Fills the two menus with their items.
    void menues(QMenu *dateiSchnelldruck, QMenu *testSchnelldruck);

    // The printer that lists go to: the one the printer set-up dialog sets up, unless replaced
    // (then the preview's "Drucken …" prints there without a dialog).
    QPagedPaintDevice *drucker;
    // Initial folder of the "PDF speichern" dialog.
    std::function<QString()> dialogordner;

    Schnelldruck &schnelldruck() { return schnelldruck_; }
    DruckPanel *druckpanel() const { return druckpanel_; }
    Vorschaufenster *vorschau() const { return preview_; }

    void testlisteMitEntscheidung();
    void testlisteOhneEntscheidung();
    // The band lists of the menu: kind 0..4.
    void listeWaehlen(int art);
    void drucken();
    void vorschauZeigen();

private:
    void drucke(const Seitenlayout &seiten);

    Schnelldruck schnelldruck_;
    Dialoge *dialoge_;
    DruckPanel *druckpanel_;
    Vorschaufenster *preview_;
};

} // namespace quenlar
