// The main window: building it, its first frame, its modes, closing and the settings it keeps;
// the start screen, the menus, the class file's panels, the colours and the test mode live in
// their own files beside it.
#include "hauptfenster.h"

#include "base/bilder.h"
#include "base/fensterablage.h"
#include "base/fensterplatz.h"
#include "base/gestaltung.h"
#include "base/programmordner.h"
#include "base/qtdialoge.h"
#include "entry/ergebnisbereich.h"
#include "entry/notenpanel.h"
#include "explain/begruendungsfenster.h"
#include "files/arbeitskontext.h"
#include "files/datenpanel.h"
#include "files/schuelerliste.h"
#include "files/wiederherstellung.h"
#include "lists/listendruck.h"
#include "overview/uebersichtsfenster.h"
#include "remarks/bemerkungen.h"
#include "selftest/testpanels.h"
#include "shell/aenderungfueralle.h"
#include "shell/information.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

namespace quenlar {

namespace {
const QString hilfedatei = QStringLiteral("PEVU.hlp");

} // namespace

void deutscheDialogeLaden()
{
    static QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);
}

Hauptfenster::Hauptfenster(const QString &programmordner, Dialoge *dialoge)
    : programmordner_(QDir(programmordner).absolutePath() + QDir::separator()), dialoge_(dialoge),
      einst_(programmordner_)
{
    if (!dialoge_) {
        eigeneDialoge_ = std::make_unique<QtDialoge>(this);
        dialoge_ = eigeneDialoge_.get();
    }
    modell_.setDialoge(dialoge_);
    datei_ = new Klassendatei(modell_, dialoge_, this);
    fuerAlle_ = new AenderungFuerAlle(this);
    verbindeDatei();
    wiederherstellungEinrichten();
    kontext_.reset(new Arbeitskontext{tabelle(), uebergabe(), befehle(), *dialoge_, programmordner_, this});
    kontext_->feldName = [this](int n) { return feldName(n); };
    kontext_->setFeldName = [this](int n, const QString &t) { setFeldName(n, t); };
    kontext_->tabelleGeaendert = [this] { datei_->meldeGeaendert(); };
    kontext_->trotzdemFortfahren = [this] { return datei_->trotzdemFortfahren(); };
    kontext_->zumachen = [this] { datei_->zumachen(); };
    kontext_->schuelerliste = [this]() -> QWidget * { return listeForm(); };
    kontext_->schuljahr = [this] { return modell_.schuljahr; };
    ablage_ = new Fensterablage(this, fensterablagePfad(), [this] { return freizuhalten(); });
    kontext_->nebeneinander = [this](const QList<QWidget *> &f) { ablage_->nebeneinander(f); };
    fensterAufbauen();
}

QList<QRect> Hauptfenster::freizuhalten() const
{
    // The menu, the grade fields, the result and the pupil's data (its way to the next pupil), or
    // in the test the test's panel, as far as the window shows them; on the start screen the whole
    // window.
    QList<QRect> frei;
    const QRect fenster(mapToGlobal(QPoint(0, 0)), size());
    for (const QWidget *w : std::initializer_list<const QWidget *>{notenpanel_, ergebnis_, datenpanel_, testeinstellungen_})
        if (w && w->isVisible()) {
            const QRect r = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) & fenster;
            if (!r.isEmpty())
                frei << r;
        }
    if (frei.isEmpty())
        return {frameGeometry()};
    // The whole menu bar: a window beside the panels but over the menu would hide Extras or Hilfe.
    if (menuBar()->isVisible())
        frei << (QRect(menuBar()->mapToGlobal(QPoint(0, 0)), menuBar()->size()) & fenster);
    return frei;
}

Hauptfenster::~Hauptfenster()
{
    fuerAlle_->beenden();
    delete information_;
    delete hilfe_;
}

void Hauptfenster::fensterAufbauen()
{
    setObjectName(QStringLiteral("ZIMHaupt"));
    setWindowTitle(QStringLiteral("Quenlar"));
    setAccessibleName(QStringLiteral("Quenlar"));
    resize(818, 569);
    move(173, 285);

    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche_);
    // Short hints (a refused key) go to a status line below the panels, not into a message box.
    statusBar()->setObjectName(QStringLiteral("Statuszeile"));
    statusBar()->setAccessibleName(QStringLiteral("Statuszeile"));
    statusBar()->setSizeGripEnabled(false);

    // Only what the first frame shows is built here: the start screen, the pictures at the right
    // margin and the start menus. The rest waits for aufbauen().
    baueStartPanel(flaeche_);
    rand_ = new Zierbild(Zierbild::Motiv::Rand, flaeche_);
    rand_->setObjectName(QStringLiteral("Randbild"));
    rand_->setGeometry(688, 40, 97, 137);
    schuljahrAnzeige_ = new Rahmenform(farbeAusWert(15592939), flaeche_);
    schuljahrAnzeige_->setObjectName(QStringLiteral("SchuljahrAnzeige"));
    schuljahrAnzeige_->setAccessibleName(QStringLiteral("Schuljahr"));
    schuljahrAnzeige_->setGeometry(696, 270, 84, 39);
    schuljahrText_ = neuesLabel(schuljahrAnzeige_, "SchJahr_3L", QStringLiteral(" Schuljahr 2005/2006"), QRect(4, 2, 76, 35),
                           12, true, Qt::red);
    schuljahrText_->setWordWrap(true);
    schuljahrText_->setAlignment(Qt::AlignCenter);
    baueStartmenues();

    selbsttest_ = std::make_unique<Selbsttest>(modell_, tabelle(), uebergabe(), befehle(), dialoge_);
    befehle().dialogordner = programmordner_;
    einstellungenLesen();
    startPanel_->resize(680, startPanel_->height());
    schuljahrWaehlen(einstellungen().schuljahr());
    startPanel_->setFocus(Qt::OtherFocusReason);
}

void Hauptfenster::aufbauen()
{
    if (aufgebaut_)
        return;
    aufgebaut_ = true;

    // The grade entry comes first, so it is first in the tab chain among the working controls.
    notenpanel_ = new Notenpanel(modell_, flaeche_);
    notenpanel_->setGeometry(44, 71, 293, 448);
    ergebnis_ = new Ergebnisbereich(modell_, flaeche_);
    ergebnis_->setGeometry(337, 71, 320, 237);
    klasseUndFaelle_ = neuesPanel(flaeche_, "KlasseUndFaelle", QRect(337, 307, 320, 212), QStringLiteral("Klasse und Fälle"));
    klassen_ = new Klassenwahl(modell_, flaeche_);
    klassen_->setGeometry(346, 314, 172, 118);
    baueFallP();
    baueDatenP();
    baueBanner(flaeche_);
    // The margin pictures lie above everything built so far and below everything that follows.
    rand_->raise();
    schuljahrAnzeige_->raise();

    umschalthinweis_ = neuesPanel(flaeche_, "AktivP", QRect(240, 157, 300, 32), QStringLiteral("Fach aktiviert oder deaktiviert"));
    umschalttext_ = neuesLabel(umschalthinweis_, "AktivL", QString(), QRect(4, 4, 292, 24), 13, true);
    umschalttext_->setAlignment(Qt::AlignCenter);
    umschalthinweis_->hide();

    baueTestPanels(flaeche_);
    baueFarbP(flaeche_);
    baueHinweisP(flaeche_);
    baueArbeitsmenues();
    begruendung_ = new Begruendungsoeffner(modell_, extrasMenue_, ergebnis_, this);
    startbildschirmZeigen(true);
    listendruck_ = new Listendruck(tabelle(), dialoge_, flaeche_, this);
    listendruck_->menues(dsDruck_, testDruck_);
    listendruck_->dialogordner = [this] { return befehle().dialogordner; };
    listendruck_->schnelldruck().regeln = [this] { return modell_.regelwerk(); };
    // A child added to a shown window stays hidden until it is shown: show all not hidden on purpose.
    for (QWidget *k : flaeche_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!k->testAttribute(Qt::WA_WState_ExplicitShowHide))
            k->show();

    notenpanel_->menueErgaenzen = [this](QMenu *m) { ergebnis_->listenMenue(m); };
    connect(notenpanel_, &Notenpanel::geaendert, this, &Hauptfenster::zeigeModell);
    connect(notenpanel_, &Notenpanel::hinweis, this, [this](const QString &t) { statusBar()->showMessage(t, 6000); });
    connect(ergebnis_, &Ergebnisbereich::geaendert, this, &Hauptfenster::zeigeModell);
    connect(klassen_, &Klassenwahl::geaendert, this, [this] {
        klassen_->ausDerTabfolge();
        zeigeModell();
    });

    einstellungenUebertragen();
    zeigeModell();
    hinweiseZeigen(flaeche_, erlau_->isChecked());
    zeigeDateien();
    // The working record is set up and counts as saved as soon as it exists, not on the first
    // activation: some desktops never activate a new window, and a click may come before it.
    // Otherwise the first command would ask about changes nobody made.
    tabelle().aktuellerFall = 1;
    klassen_->knopf(6)->setChecked(true);
    modell_.klasseWaehlen(6);
    klassen_->ausDerTabfolge();
    zeigeModell();
    tabelle().standMerken();
    // An activation that came before the build has its focus now.
    if (isActiveWindow())
        beimErstenAktivieren();
}

bool Hauptfenster::event(QEvent *e)
{
    const bool r = QMainWindow::event(e);
    // The rest of the window is built right after the first frame, before any input is handled,
    // so the start screen shows without waiting for it.
    if (e->type() == QEvent::Paint && !aufgebaut_)
        QTimer::singleShot(0, this, &Hauptfenster::aufbauen);   // a second frame before it only asks again
    return r;
}

Informationsfenster *Hauptfenster::information()
{
    if (!information_)
        information_ = new Informationsfenster();
    return information_;
}

Hilfefenster *Hauptfenster::hilfe()
{
    if (!hilfe_)
        hilfe_ = new Hilfefenster();
    return hilfe_;
}

QFrame *Hauptfenster::datenpanel() const
{
    return datenpanel_;
}

void Hauptfenster::einstellungenLesen()
{
    if (einst_.lesen()) {
        // A position on no screen (a file from another monitor set-up) would hide the window.
        const Einstellungen &e = einst_.werte();
        const QPoint ort(e.fensterLinks(), e.fensterOben());
        if (QGuiApplication::screenAt(ort))
            move(ort);
        tabelle().dateiname = e.dateiname();
        setWindowTitle(QStringLiteral("Quenlar"));
        selbsttest_->einstellungenUebernehmen(e);
        einstellungenRepariert();
    } else {
        tabelle().dateiname = QStringLiteral("testdatei.hst");
    }
}

void Hauptfenster::einstellungenRepariert()
{
    const QStringList zurueck = einst_.repariert();
    if (zurueck.isEmpty())
        return;
    auto *hinweis = neuesLabel(startPanel_, "EinstellungenZurueck",
                               QStringLiteral("Die Einstellungsdatei war beschädigt. Auf ihre Grundwerte "
                                              "zurückgesetzt: ")
                                   + zurueck.join(QStringLiteral(", ")) + u'.',
                               QRect(32, 232, 370, 176), 12, false, QColor(128, 0, 0));
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Hauptfenster::einstellungenUebertragen()
{
    testPanels_->zeigen();
    datenpanel_->setFeldnamen(einst_.datenfeldNamen());
}

void Hauptfenster::zeigen()
{
    // A stored or designed place that would put part of the window off the screen is moved onto it;
    // before the window manager has framed it, a title bar is reckoned in.
    const QPoint gewuenscht = pos();
    const auto aufSchirm = [this, gewuenscht] {
        const QScreen *schirm = QGuiApplication::screenAt(gewuenscht);
        if (!schirm)
            schirm = QGuiApplication::primaryScreen();
        QSize rahmen = frameGeometry().size();
        if (rahmen == size())
            rahmen.rheight() += style()->pixelMetric(QStyle::PM_TitleBarHeight);
        if (schirm)
            move(aufDenBildschirm(QRect(gewuenscht, rahmen), schirm->availableGeometry()));
    };
    aufSchirm();
    // A window started minimised looks like a program that did not start: it opens normal.
    if (einst_.gelesenerZustand() == 2)
        showMaximized();
    else
        show();
    if (!isMaximized())
        aufSchirm();
    wiederherstellungAnbieten();
}

void Hauptfenster::zeigeModell()
{
    if (!aufgebaut_)
        return;   // aufbauen() shows the model when it is done
    farbenAnwenden();
    notenpanel_->zeigen();
    ergebnis_->zeigen();
    klassen_->zeigen();
    const QString schluessel = QString::fromLatin1(modell_.ergebnis.Fallanzeige.data(),
                                                   qsizetype(modell_.ergebnis.Fallanzeige.size()));
    fallanzeige_->setText(schluessel);
    fallanzeige_->setAccessibleName(QStringLiteral("Regel: ") + schluessel);
    umschalthinweis_->setVisible(befehle().alleLaeuft);
    umschalttext_->setText(modell_.umschaltmeldung);
    setTextfarbe(umschalttext_, modell_.umschaltmeldungAus ? QColor(Qt::red) : QColor(Qt::blue));
    if (begruendung_)
        begruendung_->aktualisieren();
    emit tabelleGeaendert(tabelle().aktuellerFall);
}

void Hauptfenster::dateititelSetzen(const QString &text)
{
    titelDatei_ = text;
    setWindowTitle(fenstertitel());
}

void Hauptfenster::flaecheFuerTest(bool test)
{
    const bool ausDemTest = testmodus() && !test;
    startbildschirmZeigen(false);
    ergebnis_->zurueckKnopf()->setVisible(test);
    bildtafel_->setVisible(test);
    datei_->setTestmodus(test);
    modell_.zurBeurteilung = test;
    notenpanel_->normieren()->setVisible(!test);
    notenpanel_->faechergruppe2()->setVisible(!test);
    notenende_->setVisible(!test);
    klassen_->setEnabled(!test);
    testSchriftzug_->setVisible(test);
    extrasMenue_->menuAction()->setVisible(!test);
    falltafel_->setVisible(!test);
    // A file opened before the mode entry (a double click on it) is named at once, also while
    // a first start's colour question is still open.
    dateititelSetzen(!test && befehle().moeglich.tabelleBearbeitbar ? tabelle().dateiname : QString());
    notenpanel_->setNurLesen(test);
    testPanels_->modus(test);
    notenpanel_->zeigen();   // the Rechtsgrundlage: the self-test decides by the rules of 2005
    bemerkungen_->testmodus(test);
    // During the test the grade entry wrote into no record, so the working record may still hold
    // the Testdatei's first case: closed once more with the record bound again, entry and record
    // agree, and nothing counts as unsaved that nobody typed.
    if (ausDemTest)
        datei_->zumachen();
}

void Hauptfenster::entscheidungsmodusStarten()
{
    aufbauen();
    arbeitsmodusZeigen(false);
    if (!farbtafel_->isVisible())
        notenpanel_->feld(Deutsch)->setFocus(Qt::OtherFocusReason);
}

void Hauptfenster::noteneingabeBeenden()
{
    // Asked first: a teacher who keeps the file stays with it instead of facing the start screen.
    if (datei_->laeuftFuerAlle() || !datei_->trotzdemFortfahren())
        return;
    startbildschirmZeigen(true);
    datei_->zumachen();
}

void Hauptfenster::programmBeenden()
{
    // The close request asks the unsaved-changes question; asking here too would ask twice.
    close();
}

void Hauptfenster::schuljahrWaehlen(int index)
{
    if (index < 1 || index >= int(schuljahre_.size()))
        index = 1;
    schuljahre_[index]->setChecked(true);
    schuljahrText_->setText(QStringLiteral(" Schuljahr ") + schuljahrText(index));
    regelwerkText_->setText(regelwerkText(regelwerkImSchuljahr(index)));
    einstellungen().setSchuljahr(index);
    befehle().schuljahrWechseln(index);
    zeigeModell();
}

void Hauptfenster::hilfeZeigen()
{
    if (!hilfe()->laden(hilfePfad(programmordner_))) {
        dialoge_->meldung(Dialoge::Art::Fehler,
                          QStringLiteral("Die Hilfedatei ") + hilfedatei + QStringLiteral(" wurde nicht gefunden:\r")
                              + QDir::toNativeSeparators(hilfePfad(programmordner_)));
        return;
    }
    hilfe_->zeigeInhalt();
}

void Hauptfenster::informationZeigen()
{
    information()->show();
    information_->raise();
}

void Hauptfenster::beimErstenAktivieren()
{
    if (!ersteAktivierung_ || !aufgebaut_)
        return;
    ersteAktivierung_ = false;
    notenpanel_->feld(Deutsch)->setFocus(Qt::OtherFocusReason);
}

void Hauptfenster::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::WindowTitleChange)
        setAccessibleName(windowTitle().trimmed());
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        beimErstenAktivieren();
    QMainWindow::changeEvent(e);
}

bool Hauptfenster::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && klassen_ && klassen_->istKnopf(o))
        datei_->klasseGedrueckt();
    // A click anywhere on the notice closes it.
    const auto schliessendeTaste = [e] {
        const int k = static_cast<QKeyEvent *>(e)->key();
        return k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    };
    if ((e->type() == QEvent::MouseButtonPress && (o == hinweistafel_ || o == hinweisText_->viewport()))
        || (e->type() == QEvent::KeyPress && o == hinweisText_ && schliessendeTaste())) {
        hinweistafel_->hide();
        if (vorHinweis_ && vorHinweis_->isVisible())
            vorHinweis_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool Hauptfenster::schliessenErlaubt()
{
    return datei_->trotzdemFortfahren() && bemerkungen_->vorlagenFreigeben();
}

void Hauptfenster::closeEvent(QCloseEvent *e)
{
    // Closed before the first frame was followed by the rest: ending sees the state it always saw.
    aufbauen();
    if (datei_->laeuftFuerAlle() || !schliessenErlaubt()) {
        e->ignore();
        return;
    }
    zustandMerken();
    // Whatever was not saved, the teacher chose to leave; the file is free for others.
    wiederherstellung_->verwerfen();
    befehle().sperreLoesen();
    ablage_->sichern();
    for (QWidget *fenster : std::initializer_list<QWidget *>{information_, hilfe_, listeForm_})
        if (fenster)
            fenster->close();
    if (uebersicht_)
        uebersicht_->close();
    e->accept();
}

void Hauptfenster::zustandMerken()
{
    // The restored place, also while maximised, so the window comes back where it was.
    const QPoint ort = isMaximized() ? normalGeometry().topLeft() - (geometry().topLeft() - pos()) : pos();
    einst_.merken(ort, isMaximized() ? 2 : isMinimized() ? 1 : 0, tabelle().dateiname, modell_.schuljahr);
    selbsttest_->einstellungenSichern(einst_.werte());
    QString fehler;
    if (!einst_.schreiben(fehler)) {
        // The program still ends; the teacher learns that the settings of this run are lost.
        dialoge_->meldung(Dialoge::Art::Warnung,
                          QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\r")
                              + QDir::toNativeSeparators(einst_.pfad()) + u'\r' + fehler
                              + QStringLiteral("\rDas Programm wird trotzdem beendet."));
    }
}

} // namespace quenlar
