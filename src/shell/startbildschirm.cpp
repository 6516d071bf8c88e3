// The start screen of the main window: the banner, the start panel with its two modes, and the
// switch between it and the working screen.

#include "hauptfenster.h"

#include "base/bilder.h"
#include "base/gestaltung.h"
#include "entry/ergebnisbereich.h"
#include "entry/notenpanel.h"
#include "files/schuelerliste.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>

namespace quenlar {

void Hauptfenster::baueBanner(QWidget *flaeche)
{
    auto *banner = neuesPanel(flaeche, "Kopfzeile", QRect(44, 1, 613, 71), QStringLiteral("Kopfzeile"));
    auto land = [banner](const char *name, const QColor &farbe, int dx) {
        auto *l = neuesLabel(banner, name, QStringLiteral("Nordrhein-Westfalen"), QRect(8 + dx, -12 + dx, 480, 60), 48,
                             false, farbe);
        // Narrowed, so that "Test" finds its place beside it as it does in a narrow face.
        QFont f = l->font();
        f.setStretch(82);
        l->setFont(f);
        return l;
    };
    land("_grau", QColor(128, 128, 128), 4)->hide();
    land("_hellgrau", QColor(192, 192, 192), 2);
    land("_weiss", QColor(0, 128, 0), 0);
    auto *titel = neuesLabel(banner, "Schulform", QStringLiteral("Hauptschule"), QRect(150, 33, 240, 37), 32, true,
                             QColor(0, 0, 128));
    titel->setAccessibleName(QStringLiteral("Versetzung Hauptschule in Nordrhein-Westfalen"));
    testSchriftzug_ = neuesLabel(banner, "TestL", QStringLiteral("Test"), QRect(466, -4, 145, 74), 64, false, QColor(128, 0, 0));
    testSchriftzug_->hide();
    fallanzeige_ = neuesLabel(banner, "Fallanzeige", QStringLiteral("fall"), QRect(560, 50, 50, 16), 10);
    fallanzeige_->hide();
}

void Hauptfenster::baueStartPanel(QWidget *flaeche)
{
    startPanel_ = neuesPanel(flaeche, "StartPanel", QRect(1, 1, 648, 520), QStringLiteral("Startbildschirm"));
    auto *bild = new Zierbild(Zierbild::Motiv::Start, startPanel_);
    bild->setObjectName(QStringLiteral("Startbild"));
    bild->setGeometry(0, 0, 680, 520);

    auto *name = neuesLabel(startPanel_, "StartTitel", QStringLiteral("Quenlar"), QRect(30, 16, 400, 50), 40, true,
                            QColor(0, 0, 128));
    name->setAccessibleName(QStringLiteral("Quenlar"));
    auto *untertitel = neuesLabel(startPanel_, "StartUntertitel",
                           QStringLiteral("nach  der Ausbildungs- und Prüfungsordnung Sekundarstufe I in "
                                          "Nordrhein-Westfalen"),
                           QRect(32, 70, 330, 40), 14, false, QColor(96, 96, 96));
    untertitel->setWordWrap(true);
    auto *bestimmungen = neuesLabel(startPanel_, "StartBestimmungen",
                           QStringLiteral("Besondere Versetzungsbestimmungen für die  Hauptschule"),
                           QRect(32, 112, 330, 66), 18, true, QColor(128, 0, 0));
    bestimmungen->setWordWrap(true);
    auto *leitsatz = neuesLabel(startPanel_, "StartLeitsatz",
                           QStringLiteral("Jede Note zählt – die Entscheidung trifft die Konferenz."),
                           QRect(32, 182, 330, 44), 15, true, QColor(128, 0, 0));
    leitsatz->setWordWrap(true);
    QFont f = leitsatz->font();
    f.setItalic(true);
    leitsatz->setFont(f);
    // Which rules decide; the school year sets the text.
    regelwerkText_ = neuesLabel(startPanel_, "StartRegeln", QString(), QRect(32, 230, 330, 40), 13, true, QColor(0, 0, 128));
    regelwerkText_->setWordWrap(true);

    auto wahl = [this](const char *label, const QString &text, const char *spot, const QRect &ort, void (Hauptfenster::*was)()) {
        // The caption may be wider than its hot spot; both share the centre.
        auto *l = neuesLabel(startPanel_, label, text, QRect(ort.center().x() - 130, ort.top(), 260, ort.height()), 16,
                             true, QColor(128, 0, 0));
        l->setAlignment(Qt::AlignCenter);
        auto *h = new Hotspot(spot, text, ort, startPanel_);
        connect(h, &Hotspot::pressed, this, was);
    };
    wahl("StartVersetzung", QStringLiteral("Versetzungsentscheidung"), "ShapeVers", QRect(278, 404, 180, 31),
         &Hauptfenster::entscheidungsmodusStarten);
    wahl("StartTest", QStringLiteral("Testen Sie sich selbst"), "ShapeTest", QRect(179, 440, 164, 29),
         &Hauptfenster::selbsttestStarten);
    wahl("StartEnde", QStringLiteral("Ende"), "ShapeEnde", QRect(107, 475, 113, 27), &Hauptfenster::programmBeenden);
    startPanel_->raise();
}

void Hauptfenster::startbildschirmZeigen(bool zeigen)
{
    // The three pictures are drawn alike, so there is nothing to copy between them.
    startPanel_->setVisible(zeigen);
    if (zeigen) {
        startPanel_->raise();
        if (listeForm_)
            listeForm_->hide();
    }
    // What the start screen covers takes no keys: no grade typed blind, no class changed unseen.
    notenpanel_->setEnabled(!zeigen);
    klassen_->setEnabled(!zeigen && !testmodus());
    falltafel_->setEnabled(!zeigen);
    if (zeigen)
        startPanel_->setFocus(Qt::OtherFocusReason);
    dateiMenue_->menuAction()->setVisible(false);
    testdateiMenue_->menuAction()->setVisible(false);
    einstellungenMenue_->menuAction()->setVisible(false);
    startMenue_->menuAction()->setVisible(zeigen);
}

} // namespace quenlar
