// The class file in the main window: the case buttons, the pupil data panel, the pupil list and
// the class overview, and how the window follows what the class file says changed.

#include "hauptfenster.h"

#include "base/gestaltung.h"
#include "base/zeichenwache.h"
#include "entry/ergebnisbereich.h"
#include "entry/notenpanel.h"
#include "files/datenpanel.h"
#include "files/schuelerliste.h"
#include "files/textexport.h"
#include "halbjahr/halbjahrfenster.h"
#include "mappe/mappenfenster.h"
#include "overview/uebersichtsfenster.h"
#include "remarks/bemerkungen.h"
#include "shell/aenderungfueralle.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace quenlar {

// Connects the class file's signals to the window: a change redraws the model and the file panels,
// a new file name goes to the title, and the two signals of a change for all pupils frame the
// pause after each case and the return to normal afterwards.
void Hauptfenster::verbindeDatei()
{
    connect(datei_, &Klassendatei::geaendert, this, &Hauptfenster::zeigeAenderung);
    connect(datei_, &Klassendatei::dateinameGeaendert, this, &Hauptfenster::dateititelSetzen);
    // Between the cases of a change for all pupils: each case shown, above it which one it is.
    connect(datei_, &Klassendatei::zwischenstand, this, [this] {
        // On its first call zwischendurch blocks input and hides the subject panel and the six
        // result lists. It then runs this lambda and waits pauseMs_ in a local event loop.
        // repaint() paints the case at once, so each case is on screen before that wait.
        fuerAlle_->zwischendurch([this] {
            zeigeAenderung();
            umschalthinweis_->raise();
            repaint();
        });
    });
    // beenden brings the lists back and frees input before zeigeModell, so the last state is drawn
    // with the full layout. If no case came in between, beenden only drops the input lock, which
    // is then empty.
    connect(datei_, &Klassendatei::fuerAlleBeendet, this, [this] {
        fuerAlle_->beenden();
        zeigeModell();
    });
}

void Hauptfenster::setPause(int ms)
{
    fuerAlle_->setPause(ms);
}

// The model is shown before the file panels. ausDerTabfolge runs first on every change.
void Hauptfenster::zeigeAenderung()
{
    klassen_->ausDerTabfolge();
    zeigeModell();
    zeigeDateien();
}

// Four buttons stacked 31 px apart (y 3, 34, 65, 96, each 29 high) inside the 128-high panel.
// zeigeDateien later switches the first two on and off with tabelleBearbeitbar.
void Hauptfenster::baueFallP()
{
    // Low enough that the small pupil data panel below it covers none of its buttons.
    falltafel_ = neuesPanel(klasseUndFaelle_, "FallP", QRect(184, 5, 131, 128), QStringLiteral("Fälle"), true);
    auto knopf = [this](const char *name, const QString &text, int y, bool aktiv) {
        auto *b = umbruchKnopf(falltafel_, name, text, QRect(4, y, 123, 29));
        b->setEnabled(aktiv);
        return b;
    };
    // The case buttons come with the pupil files. Long captions break onto two lines.
    neuerDateiFall_ = knopf("NeuerDateiFall", QStringLiteral("Neuer Fall für aktuelle Datei"), 3, false);
    fallloeschen_ = knopf("Fallloeschen", QStringLiteral("Aktuellen Fall in Datei löschen"), 34, false);
    fallInAndereDatei_ = knopf("TestfallB", QStringLiteral("Fall in eine andere Datei speichern"), 65, true);
    connect(neuerDateiFall_, &QPushButton::clicked, this, &Hauptfenster::neuerFall);
    connect(fallloeschen_, &QPushButton::clicked, datei_, &Klassendatei::fallLoeschen);
    connect(fallInAndereDatei_, &QPushButton::clicked, datei_, &Klassendatei::fallInAndereDatei);
    notenende_ = knopf("Notenende", QStringLiteral("Noteneingabe beenden"), 96, true);
    // With click focus only, Tab never stops here; the button is still reached by a click or by
    // the Alt+T passed to tasteFuer.
    notenende_->setFocusPolicy(Qt::ClickFocus);
    tasteFuer(notenende_, Qt::ALT | Qt::Key_T);
    connect(notenende_, &QPushButton::clicked, this, &Hauptfenster::noteneingabeBeenden);
}

void Hauptfenster::baueDatenP()
{
    datenpanel_ = new DatenPanel(flaeche_);
    datenpanel_->hide();
    // The panel's index picks the direction: 0 Anfang, 1 Zurueck, 2 Vor, 3 Ende. qBound clamps
    // anything else, so -1 goes to the start and 7 to the end.
    connect(datenpanel_, &DatenPanel::navigiert, datei_, [this](int k) {
        constexpr Klassendatei::Richtung richtung[] = {Klassendatei::Richtung::Anfang, Klassendatei::Richtung::Zurueck,
                                                       Klassendatei::Richtung::Vor, Klassendatei::Richtung::Ende};
        datei_->blaettern(richtung[qBound(0, k, 3)]);
    });
    connect(datenpanel_, &DatenPanel::bearbeitet, datei_, &Klassendatei::datenBearbeitet);
    // The next pupil from any grade field, without leaving it: the same subject for the next pupil.
    const struct {
        const char *knopf;
        QKeyCombination taste;
        const char *name;
    } blaettern[] = {{"obenB", Qt::CTRL | Qt::Key_PageUp, "Strg+Bild auf"}, {"untenB", Qt::CTRL | Qt::Key_PageDown, "Strg+Bild ab"}};
    // Each navigation button is found by its object name and gets its key plus a tooltip suffix.
    // For example, the obenB tooltip gains " (Strg+Bild auf)".
    for (const auto &b : blaettern) {
        auto *knopf = datenpanel_->findChild<QAbstractButton *>(QString::fromLatin1(b.knopf));
        tasteFuer(knopf, b.taste);
        knopf->setToolTip(knopf->toolTip() + QStringLiteral(" (") + QString::fromUtf8(b.name) + u')');
    }
    connect(datenpanel_, &DatenPanel::umbenannt, this, &Hauptfenster::setFeldName);
    connect(datenpanel_, &DatenPanel::listeGeklickt, this, &Hauptfenster::schuelerlisteZeigen);
    connect(datenpanel_, &DatenPanel::uebersichtGeklickt, this, &Hauptfenster::klassenuebersichtZeigen);
    connect(datenpanel_, &DatenPanel::neuGeklickt, this, &Hauptfenster::neuerFall);
    connect(datenpanel_, &DatenPanel::groesseGeklickt, this, &Hauptfenster::datenfeldGroesseWechseln);

    // Names and free fields go into the class file, which keeps Windows-1252.
    for (QLineEdit *e : datenpanel_->findChildren<QLineEdit *>())
        zeichenWachen(e, dialoge_);
    // The remarks follow every change of the class file, and an edit of a remark goes back into
    // it.
    bemerkungen_ = new Bemerkungen(*kontext_);
    connect(datei_, &Klassendatei::geaendert, bemerkungen_, &Bemerkungen::zeigen);
    connect(datenpanel_, &DatenPanel::bemerkungenGeklickt, bemerkungen_, &Bemerkungen::bemerkungenUmschalten);
    connect(bemerkungen_, &Bemerkungen::geaendert, datei_, &Klassendatei::bemerkungBearbeitet);

    connect(notenpanel_, &Notenpanel::labelLosgelassen, this, &Hauptfenster::fachFuerAlleUmschalten);
    // Every class button from 6 up to Klasse10B is filtered by this window's eventFilter.
    for (Jahrgang j = 6; j <= Klasse10B; ++j)
        klassen_->knopf(j)->installEventFilter(this);
    // Queued: the button's own click switches the grade entry to its class first.
    connect(klassen_, &Klassenwahl::losgelassen, datei_,
            [this](Jahrgang j, Qt::KeyboardModifiers mods) { datei_->klasseFuerAlle(j, mods == Qt::ShiftModifier); },
            Qt::QueuedConnection);
    // The subject group II panel and all six result lists are what a change for all pupils hides
    // and restores.
    fuerAlle_->setVerdeckt(notenpanel_->faechergruppe2(), {ergebnis_->liste(0), ergebnis_->liste(1), ergebnis_->liste(2),
                                                   ergebnis_->liste(3), ergebnis_->liste(4), ergebnis_->liste(5)});
}

Schuelerliste *Hauptfenster::listeForm()
{
    // The list window is built once, on first use, so its two connections exist only once. It is
    // filled with the current case, or with 0 when the table has no case.
    if (!listeForm_) {
        listeForm_ = new Schuelerliste(this);
        connect(listeForm_, &Schuelerliste::geklickt, datei_, &Klassendatei::fallWaehlen);
        listeForm_->fuellen(befehle().liste, tabelle().fallanzahl > 0 ? tabelle().aktuellerFall : 0);
        connect(datei_, &Klassendatei::geaendert, listeForm_, [this] {
            listeForm_->fuellen(befehle().liste, tabelle().fallanzahl > 0 ? tabelle().aktuellerFall : 0);
            if (!befehle().moeglich.datenBearbeitbar)
                listeForm_->hide();   // the list goes with the file
        });
    }
    return listeForm_;
}

bool Hauptfenster::fallImTitel() const
{
    // The case goes into the title only after set-up, outside test mode, with an editable table
    // that holds at least one case.
    return aufgebaut_ && !testmodus() && datei_->befehle().moeglich.tabelleBearbeitbar && datei_->tabelle().fallanzahl > 0;
}

QString Hauptfenster::fenstertitel() const
{
    const Falltabelle &tabelle = datei_->tabelle();
    // A file opened read-only says so wherever its name stands.
    const QString datei = datei_->befehle().nurLesen && !titelDatei_.isEmpty()
        ? titelDatei_ + QStringLiteral(" (schreibgeschützt)") : titelDatei_;
    if (!fallImTitel())
        return QStringLiteral("Quenlar ") + datei;
    // A new case's "----------" names nobody.
    const auto name = [](const QString &t) {
        const QString n = t.trimmed();
        return n.count(u'-') == n.size() ? QString() : n;
    };
    const Fallsatz &f = tabelle.fall(tabelle.aktuellerFall);
    QStringList wer;
    for (const QString &n : {name(f.name()), name(f.vorname())})
        if (!n.isEmpty())
            wer << n;
    // With file "7a.dat" and case 3 whose name fields hold only dashes, the title is "Quenlar –
    // 7a.dat – Nr. 3"; a name present adds ": " and the names joined by ", ".
    QString fall = QStringLiteral("Nr. %1").arg(tabelle.aktuellerFall);
    if (!wer.isEmpty())
        fall += QStringLiteral(": ") + wer.join(QStringLiteral(", "));
    QStringList teile{QStringLiteral("Quenlar")};
    if (!datei.isEmpty())
        teile << datei;
    teile << fall;
    return teile.join(QStringLiteral(" \u2013 "));
}

void Hauptfenster::zeigeDateien()
{
    const Dateimoeglichkeiten &s = befehle().moeglich;
    datenpanel_->setVisible(s.datenBearbeitbar);
    datenpanel_->zeigen(uebergabe().daten(), s.tabelleBearbeitbar);
    // Every other pupil starts with the name in view, wherever the last one was scrolled to.
    if (tabelle().aktuellerFall != gezeigterFall_ || tabelle().dateipfad != gezeigteDatei_) {
        gezeigterFall_ = tabelle().aktuellerFall;
        gezeigteDatei_ = tabelle().dateipfad;
        datenpanel_->nachOben();
    }
    // Without a case to name, the title is left as dateititelSetzen set it.
    if (fallImTitel())
        setWindowTitle(fenstertitel());
    datenpanel_->neuKnopf()->setEnabled(s.tabelleBearbeitbar);
    neuerDateiFall_->setEnabled(s.tabelleBearbeitbar);
    fallloeschen_->setEnabled(s.tabelleBearbeitbar);
    setKnopftext(fallInAndereDatei_, s.fallInAndereDatei ? QStringLiteral("Fall in eine andere Datei speichern")
                                                 : QStringLiteral("Fall in eine Datei speichern"));
    speichern_->setEnabled(s.speichernMoeglich);
    // Saving under a name, closing, sorting, export, activation, print, the portfolio and the
    // half-year window all follow tabelleBearbeitbar.
    for (QAction *a : {speichernU_, dateiende_, sortieren_->menuAction(), exportMenue_->menuAction(),
                       aktivierenMenue_->menuAction(), dsDruck_->menuAction(), mappe_->aktion(), halbjahr_->aktion()})
        a->setEnabled(s.tabelleBearbeitbar);
    testDruck_->menuAction()->setEnabled(s.testdateiDruckbar);
    klassenuebersicht_->setEnabled(s.tabelleBearbeitbar);
    // The class overview, once built, refreshes on this signal.
    emit tabelleGeaendert(0);
}

void Hauptfenster::neueDateiAnlegen()
{
    datei_->ausfuehren([this] {
        befehle().neueDateiAnlegen();
        datenpanel_->nachOben();
    });
}

void Hauptfenster::neuerFall()
{
    datei_->ausfuehren([this] {
        // The panel scrolls to the top only while the table still has room, so a full table keeps
        // its position.
        if (tabelle().fallanzahl < Falltabelle::Plaetze)
            datenpanel_->nachOben();
        befehle().neuerFall();
    });
}

void Hauptfenster::datenfeldGroesseWechseln()
{
    datei_->ausfuehren([this] {
        // The size is toggled first, and the current case is then shown again in the new size.
        datenpanel_->setGross(!datenpanel_->gross());
        befehle().zeigeFall(tabelle().aktuellerFall, false);
    });
}

void Hauptfenster::schuelerlisteZeigen()
{
    // The list is filled before it is shown; listeForm() builds the window on first use.
    datei_->listeFuellen();
    listeForm()->show();
    listeForm_->raise();
}

void Hauptfenster::klassenuebersichtZeigen()
{
    // Returns without a message in test mode, with a table that cannot be edited, or with no case.
    if (testmodus() || !befehle().moeglich.tabelleBearbeitbar || tabelle().fallanzahl < 1)
        return;
    if (!uebersicht_) {
        uebersicht_ = new Uebersichtsfenster(tabelle(), einstellungen(), this);
        connect(this, &Hauptfenster::tabelleGeaendert, uebersicht_, &Uebersichtsfenster::aktualisieren);
        // A row shows its case as the pupil list does.
        connect(uebersicht_, &Uebersichtsfenster::fallGewaehlt, datei_, [this](int n) { datei_->fallWaehlen(n - 1); });
    }
    uebersicht_->zeigen();
}

void Hauptfenster::exportAlsText()
{
    datei_->ausfuehren(
        [this] { Textexport(tabelle(), dialoge_, einst_.beschriftung()).exportAlsText(befehle().dialogordner); });
}

void Hauptfenster::exportAlsZiffern()
{
    datei_->ausfuehren(
        [this] { Textexport(tabelle(), dialoge_, einst_.beschriftung()).exportAlsZiffern(befehle().dialogordner); });
}

void Hauptfenster::fachFuerAlleUmschalten(int slot, Qt::KeyboardModifiers mods, Qt::MouseButtons gehalten)
{
    // Every group II label but WP carries the handler.
    if (slot < Religion || slot == WPU)
        return;
    // The second mode needs Shift alone and no mouse button held at the release.
    datei_->fachFuerAlle(slot, mods == Qt::ShiftModifier && gehalten == Qt::NoButton);
}

// The first activation is run before the file opens, so its set-up cannot overwrite what the file
// loads. The decision mode and the title follow only when opening succeeds.
void Hauptfenster::startdateiOeffnen(const QString &pfad)
{
    // The first activation's set-up (class 6 for a fresh start) must not come over the file.
    aufbauen();
    beimErstenAktivieren();
    if (!datei_->oeffnen(QFileInfo(pfad).absoluteFilePath()))
        return;   // the message has been shown; the start screen stays
    entscheidungsmodusStarten();
    dateititelSetzen(tabelle().dateiname);
}

} // namespace quenlar
