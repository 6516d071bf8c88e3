// The main window: building it, its modes, the file commands' forwarding, closing and the settings.
// Over 700 lines because these share the window's life cycle (build, first frame, close); the start
// screen, menus, panels and test mode live in their own files beside it.
#include "hauptfenster.h"

#include "entry/ergebnisbereich.h"
#include "base/gestaltung.h"
#include "entry/notenpanel.h"
#include "explain/begruendungsfenster.h"
#include "files/datenpanel.h"
#include "files/listeform.h"
#include "files/textexport.h"
#include "files/wiederherstellung.h"
#include "selftest/testpanels.h"
#include "import/importanbindung.h"
#include "overview/uebersichtsfenster.h"
#include "remarks/bemerkungen.h"
#include "base/bilder.h"
#include "base/fensterablage.h"
#include "base/fensterplatz.h"
#include "shell/information.h"
#include "lists/listendruck.h"
#include "mappe/mappenfenster.h"
#include "halbjahr/halbjahrfenster.h"
#include "base/programmordner.h"
#include "base/qtdialoge.h"
#include "base/zeichenwache.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QTranslator>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace quenlar {

namespace {
const QString hilfedatei = QStringLiteral("PEVU.hlp");

} // namespace

// Swallows keys, clicks and wheel turns for every window of the program, so that nothing the
// teacher does while a change for all pupils runs acts on a half-shown case. Painting, timers
// and mouse moves go on.
class Hauptfenster::Eingabesperre : public QObject {
public:
    Eingabesperre()
    {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Eingabesperre() override
    {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // A message shown in the middle of the run (an excluded subject) must still be answerable.
        if (QApplication::activeModalWidget())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
            return true;
        default:
            return false;
        }
    }
};

void deutscheDialogeLaden()
{
    static QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);
}

Hauptfenster::Hauptfenster(const QString &programmordner, Dialoge *dialoge)
    : dialoge_(dialoge)
{
    if (!dialoge_) {
        eigeneDialoge_ = std::make_unique<QtDialoge>(this);
        dialoge_ = eigeneDialoge_.get();
    }
    modell_.setDialoge(dialoge_);
    uebergabe_ = std::make_unique<Falluebergabe>(modell_, tabelle_, dialoge_);
    befehle_ = std::make_unique<Dateibefehle>(modell_, tabelle_, *uebergabe_, dialoge_);
    befehle_->titel = [this](const QString &t) { Titel(t); };
    befehle_->zwischendurch = [this] { zwischendurch(); };
    wiederherstellungEinrichten();
    programmordner_ = QDir(programmordner).absolutePath() + QDir::separator();
    kontext_.reset(new Arbeitskontext{tabelle_, *uebergabe_, *befehle_, *dialoge_, programmordner_, this});
    kontext_->feldName = [this](int n) { return feldName(n); };
    kontext_->setFeldName = [this](int n, const QString &t) { setFeldName(n, t); };
    kontext_->tabelleGeaendert = [this] {
        zeigeModell();
        zeigeDateien();
    };
    kontext_->trotzdemFortfahren = [this] { return trotzdemFortfahren(); };
    kontext_->zumachen = [this] { Zumachen(); };
    kontext_->schuelerliste = [this]() -> QWidget * { return listeForm(); };
    kontext_->schuljahr = [this] { return modell_.schuljahr; };
    ablage_ = new Fensterablage(this, fensterablagePfad(), [this] { return freizuhalten(); });
    kontext_->nebeneinander = [this](const QList<QWidget *> &f) { ablage_->nebeneinander(f); };
    FormCreate();
}

QList<QRect> Hauptfenster::freizuhalten() const
{
    // The menu, the grade fields, the result and the pupil's data (its way to the next pupil), or
    // in the test the test's panel, as far as the window shows them; on the start screen the whole
    // window.
    QList<QRect> frei;
    const QRect fenster(mapToGlobal(QPoint(0, 0)), size());
    for (const QWidget *w : std::initializer_list<const QWidget *>{notenpanel_, ergebnis_, datenP_, testeinstellungen_})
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
    sperre_.reset();
    delete information_;
    delete hilfe_;
}

void Hauptfenster::FormCreate()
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
    schJahrL_ = neuesLabel(schuljahrAnzeige_, "SchJahr_3L", QStringLiteral(" Schuljahr 2005/2006"), QRect(4, 2, 76, 35),
                           12, true, Qt::red);
    schJahrL_->setWordWrap(true);
    schJahrL_->setAlignment(Qt::AlignCenter);
    baueStartmenues();

    selbsttest_ = std::make_unique<Selbsttest>(modell_, tabelle_, *uebergabe_, *befehle_, dialoge_);
    Dialogordner() = programmordner_;
    einstellungenLesen();
    startPanel_->resize(680, startPanel_->height());
    Schuljahr(einst_.schuljahr());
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

    aktivP_ = neuesPanel(flaeche_, "AktivP", QRect(240, 157, 300, 32), QStringLiteral("Fach aktiviert oder deaktiviert"));
    aktivL_ = neuesLabel(aktivP_, "AktivL", QString(), QRect(4, 4, 292, 24), 13, true);
    aktivL_->setAlignment(Qt::AlignCenter);
    aktivP_->hide();

    baueTestPanels(flaeche_);
    baueFarbP(flaeche_);
    baueHinweisP(flaeche_);
    baueArbeitsmenues();
    begruendung_ = new Begruendungsoeffner(modell_, extrasMenue_, ergebnis_, this);
    startbildschirmZeigen(true);
    listendruck_ = new Listendruck(tabelle_, dialoge_, flaeche_, this);
    listendruck_->menues(dsDruck_, testDruck_);
    listendruck_->dialogordner = [this] { return Dialogordner(); };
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
        TabStoppen(this);
        zeigeModell();
    });

    einstellungenUebertragen();
    zeigeModell();
    hinweiseZeigen(flaeche_, erlau_->isChecked());
    zeigeDateien();
    // The working record is set up and counts as saved as soon as it exists, not on the first
    // activation: some desktops never activate a new window, and a click may come before it.
    // Otherwise the first command would ask about changes nobody made.
    tabelle_.aktuellerFall = 1;
    klassen_->knopf(6)->setChecked(true);
    modell_.klasseAuslegen(6);
    TabStoppen(this);
    zeigeModell();
    tabelle_.standMerken();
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

void Hauptfenster::baueFallP()
{
    // Low enough that the small pupil data panel below it covers none of its buttons.
    fallP_ = neuesPanel(klasseUndFaelle_, "FallP", QRect(184, 5, 131, 128), QStringLiteral("Fälle"), true);
    auto knopf = [this](const char *name, const QString &text, int y, bool aktiv) {
        auto *b = umbruchKnopf(fallP_, name, text, QRect(4, y, 123, 29));
        b->setEnabled(aktiv);
        return b;
    };
    // The case buttons come with the pupil files. Long captions break onto two lines.
    neuerDateiFall_ = knopf("NeuerDateiFall", QStringLiteral("Neuer Fall für aktuelle Datei"), 3, false);
    fallloeschen_ = knopf("Fallloeschen", QStringLiteral("Aktuellen Fall in Datei löschen"), 34, false);
    testfallB_ = knopf("TestfallB", QStringLiteral("Fall in eine andere Datei speichern"), 65, true);
    connect(neuerDateiFall_, &QPushButton::clicked, this, &Hauptfenster::neuerFall);
    connect(fallloeschen_, &QPushButton::clicked, this, &Hauptfenster::fallLoeschen);
    connect(testfallB_, &QPushButton::clicked, this, &Hauptfenster::fallInAndereDatei);
    notenende_ = knopf("Notenende", QStringLiteral("Noteneingabe beenden"), 96, true);
    notenende_->setFocusPolicy(Qt::ClickFocus);
    tasteFuer(notenende_, Qt::ALT | Qt::Key_T);
    connect(notenende_, &QPushButton::clicked, this, &Hauptfenster::noteneingabeBeenden);
}

void Hauptfenster::baueDatenP()
{
    datenP_ = new DatenPanel(flaeche_);
    datenP_->hide();
    connect(datenP_, &DatenPanel::navigiert, this, [this](int k) {
        befehl([this, k] {
            switch (k) {
            case 0: befehle_->ersterFall(); break;
            case 1: befehle_->vorherigerFall(); break;
            case 2: befehle_->naechsterFall(); break;
            default: befehle_->letzterFall(); break;
            }
        });
    });
    connect(datenP_, &DatenPanel::bearbeitet, this, [this](int zeile, const QString &t) {
        befehl([this, zeile, &t] {
            if (zeile == 0)
                befehle_->nameGeaendert(t);
            else if (zeile == 1)
                befehle_->vornameGeaendert(t);
            else if (zeile == 2)
                befehle_->wpuTextGeaendert(t);
            else
                befehle_->freiesFeldGeaendert(zeile - 2, t);
        });
    });
    // The next pupil from any grade field, without leaving it: the same subject for the next pupil.
    const struct {
        const char *knopf;
        QKeyCombination taste;
        const char *name;
    } blaettern[] = {{"obenB", Qt::CTRL | Qt::Key_PageUp, "Strg+Bild auf"}, {"untenB", Qt::CTRL | Qt::Key_PageDown, "Strg+Bild ab"}};
    for (const auto &b : blaettern) {
        auto *knopf = datenP_->findChild<QAbstractButton *>(QString::fromLatin1(b.knopf));
        tasteFuer(knopf, b.taste);
        knopf->setToolTip(knopf->toolTip() + QStringLiteral(" (") + QString::fromUtf8(b.name) + u')');
    }
    connect(datenP_, &DatenPanel::umbenannt, this, [this](int n, const QString &t) { feldNamen_[n] = t; });
    connect(datenP_, &DatenPanel::listeGeklickt, this, &Hauptfenster::schuelerlisteZeigen);
    connect(datenP_, &DatenPanel::uebersichtGeklickt, this, &Hauptfenster::klassenuebersichtZeigen);
    connect(datenP_, &DatenPanel::neuGeklickt, this, &Hauptfenster::neuerFall);
    connect(datenP_, &DatenPanel::groesseGeklickt, this, &Hauptfenster::datenfeldGroesseWechseln);

    // Names and free fields go into the class file, which keeps Windows-1252.
    for (QLineEdit *e : datenP_->findChildren<QLineEdit *>())
        zeichenWachen(e, dialoge_);
    bemerkungen_ = new Bemerkungen(*kontext_);
    connect(datenP_, &DatenPanel::bemerkungenGeklickt, bemerkungen_, &Bemerkungen::bemerkungenUmschalten);
    connect(bemerkungen_, &Bemerkungen::geaendert, this,
            [this](int k, const QString &t) { befehl([&] { befehle_->bemerkungGeaendert(k, t); }); });

    connect(notenpanel_, &Notenpanel::labelLosgelassen, this, &Hauptfenster::fachFuerAlleUmschalten);
    for (Jahrgang j = 6; j <= Klasse10B; ++j)
        klassen_->knopf(j)->installEventFilter(this);
    // Queued: the button's own click switches the grade entry to its class first.
    connect(klassen_, &Klassenwahl::losgelassen, this,
            [this](Jahrgang j, Qt::KeyboardModifiers mods) {
                befehl([this, j, mods] { befehle_->klasseFuerAlleSetzen(j, mods == Qt::ShiftModifier); });
                nachAllen();
            },
            Qt::QueuedConnection);
}

Schuelerliste *Hauptfenster::listeForm()
{
    if (!listeForm_) {
        listeForm_ = new Schuelerliste(this);
        connect(listeForm_, &Schuelerliste::geklickt, this,
                [this](int zeile) { befehl([this, zeile] { befehle_->fallAusListe(zeile); }); });
        listeForm_->fuellen(befehle_->liste, tabelle_.Fallanzahl > 0 ? tabelle_.aktuellerFall : 0);
    }
    return listeForm_;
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

QFrame *Hauptfenster::datenP() const
{
    return datenP_;
}

void Hauptfenster::einstellungenLesen()
{
    if (einst_.lesen(einstellungsPfad(programmordner_))) {
        // A position on no screen (a file from another monitor set-up) would hide the window.
        const QPoint ort(einst_.fensterLinks(), einst_.fensterOben());
        if (QGuiApplication::screenAt(ort))
            move(ort);
        tabelle_.Dateiname = einst_.dateiname();
        gelesenerZustand_ = einst_.fensterZustand();
        setWindowTitle(QStringLiteral("Quenlar"));
        for (int n = 1; n <= Einstellungen::NamenAnzahl; ++n)
            feldNamen_[n] = einst_.name(n);
        selbsttest_->einstellungenUebernehmen(einst_);
        // A school year the file could not give is today's, as on a first start.
        if (einst_.zurueckgesetzt().contains(QStringLiteral("Schuljahr")))
            einst_.setSchuljahr(schuljahrAm(QDate::currentDate()));
        einstellungenRepariert();
    } else {
        einst_ = Einstellungen();
        // A teacher starting today decides by today's rules; 2005/2006 is only a choice in the menu.
        einst_.setSchuljahr(schuljahrAm(QDate::currentDate()));
        tabelle_.Dateiname = QStringLiteral("testdatei.hst");
        erststart_ = true;
        for (int n = 1; n <= 8; ++n)
            feldNamen_[n] = QStringLiteral("Feld%1").arg(n);
    }
    // The remark titles as shown ("Bemerkung n" for an empty name), so that is what is written back.
    for (int n = 9; n <= Einstellungen::NamenAnzahl; ++n)
        feldNamen_[n] = einst_.bemerkungTitel(n - 8);
}

void Hauptfenster::einstellungenRepariert()
{
    const QStringList &zurueck = einst_.zurueckgesetzt();
    if (zurueck.isEmpty())
        return;
    // Written back clean at once, so the note appears this one time even if the run ends badly.
    einst_.schreiben(einstellungsPfad(programmordner_, true));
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
    std::array<QString, Fallsatz::Felder> namen;
    for (int k = 1; k <= Fallsatz::Felder; ++k)
        namen[k - 1] = k <= 8 ? feldNamen_[k] : QStringLiteral("Feld%1").arg(k);
    datenP_->setFeldnamen(namen);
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
    if (gelesenerZustand_ == 2)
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
    Faerben();
    notenpanel_->zeigen();
    ergebnis_->zeigen();
    klassen_->zeigen();
    const QString schluessel = QString::fromLatin1(modell_.ergebnis.Fallanzeige.data(),
                                                   qsizetype(modell_.ergebnis.Fallanzeige.size()));
    fallanzeige_->setText(schluessel);
    fallanzeige_->setAccessibleName(QStringLiteral("Regel: ") + schluessel);
    aktivP_->setVisible(modell_.aktivSichtbar);
    aktivL_->setText(modell_.aktivText);
    setTextfarbe(aktivL_, modell_.aktivDeaktiviert ? QColor(Qt::red) : QColor(Qt::blue));
    if (begruendung_)
        begruendung_->aktualisieren();
    emit tabelleGeaendert(tabelle_.aktuellerFall);
}

void Hauptfenster::Titel(const QString &text)
{
    titelDatei_ = text;
    setWindowTitle(fenstertitel());
}

bool Hauptfenster::fallImTitel() const
{
    return aufgebaut_ && !testmodus_ && befehle_->schalter.dateiButtons && tabelle_.Fallanzahl > 0;
}

QString Hauptfenster::fenstertitel() const
{
    // A file opened read-only says so wherever its name stands.
    const QString datei = befehle_->nurLesen && !titelDatei_.isEmpty()
        ? titelDatei_ + QStringLiteral(" (schreibgeschützt)") : titelDatei_;
    if (!fallImTitel())
        return QStringLiteral("Quenlar ") + datei;
    // A new case's "----------" names nobody.
    const auto name = [](const QString &t) {
        const QString n = t.trimmed();
        return n.count(u'-') == n.size() ? QString() : n;
    };
    const Fallsatz &f = tabelle_.fall(tabelle_.aktuellerFall);
    QStringList wer;
    for (const QString &n : {name(f.name()), name(f.vorname())})
        if (!n.isEmpty())
            wer << n;
    QString fall = QStringLiteral("Nr. %1").arg(tabelle_.aktuellerFall);
    if (!wer.isEmpty())
        fall += QStringLiteral(": ") + wer.join(QStringLiteral(", "));
    QStringList teile{QStringLiteral("Quenlar")};
    if (!datei.isEmpty())
        teile << datei;
    teile << fall;
    return teile.join(QStringLiteral(" \u2013 "));
}

void Hauptfenster::Diverse(bool test)
{
    const bool ausDemTest = testmodus_ && !test;
    startbildschirmZeigen(false);
    ergebnis_->zurueckT()->setVisible(test);
    testBildP_->setVisible(test);
    testmodus_ = test;
    befehle_->testmodus = test;
    modell_.testLaeuft = test;
    notenpanel_->normieren()->setVisible(!test);
    notenpanel_->panel2()->setVisible(!test);
    notenende_->setVisible(!test);
    klassen_->setEnabled(!test);
    testL_->setVisible(test);
    extrasMenue_->menuAction()->setVisible(!test);
    fallP_->setVisible(!test);
    // A file opened before the mode entry (a double click on it) is named at once, also while
    // a first start's colour question is still open.
    Titel(!test && befehle_->schalter.dateiButtons ? tabelle_.Dateiname : QString());
    notenpanel_->setNurLesen(test);
    testPanels_->modus(test);
    notenpanel_->zeigen();   // the Rechtsgrundlage: the self-test decides by the rules of 2005
    bemerkungen_->testmodus(test);
    // During the test the grade entry wrote into no record, so the working record may still hold
    // the Testdatei's first case: closed once more with the record bound again, entry and record
    // agree, and nothing counts as unsaved that nobody typed.
    if (ausDemTest)
        Zumachen();
}

void Hauptfenster::entscheidungsmodusStarten()
{
    aufbauen();
    Hauptmenue(false);
    if (!farbP_->isVisible())
        notenpanel_->feld(Deutsch)->setFocus(Qt::OtherFocusReason);
}

void Hauptfenster::noteneingabeBeenden()
{
    // Asked first: a teacher who keeps the file stays with it instead of facing the start screen.
    befehle_->testmodus = testmodus_;
    if (befehle_->alleLaeuft || !befehle_->trotzdemFortfahren())
        return;
    startbildschirmZeigen(true);
    Zumachen();
}

void Hauptfenster::programmBeenden()
{
    // The close request asks the unsaved-changes question; asking here too would ask twice.
    close();
}

bool Hauptfenster::trotzdemFortfahren()
{
    befehle_->testmodus = testmodus_;
    return befehle_->trotzdemFortfahren();
}

void Hauptfenster::Zumachen()
{
    befehl([this] { befehle_->Zumachen(); });
}

void Hauptfenster::dateiSchliessen()
{
    befehle_->testmodus = testmodus_;
    befehl([this] { befehle_->dateiSchliessen(); });
}

template <class F> void Hauptfenster::befehl(F &&f)
{
    // A change for all pupils is running: the command waits for no one and is refused.
    if (befehle_->alleLaeuft)
        return;
    f();
    TabStoppen(this);
    zeigeModell();
    zeigeDateien();
}

void Hauptfenster::zeigeDateien()
{
    const Dateischalter &s = befehle_->schalter;
    datenP_->setVisible(s.datenPSichtbar);
    datenP_->zeigen(uebergabe_->daten(), s.dateiButtons);
    // Every other pupil starts with the name in view, wherever the last one was scrolled to.
    if (tabelle_.aktuellerFall != gezeigterFall_ || tabelle_.Dateipfad != gezeigteDatei_) {
        gezeigterFall_ = tabelle_.aktuellerFall;
        gezeigteDatei_ = tabelle_.Dateipfad;
        datenP_->nachOben();
    }
    if (fallImTitel())
        setWindowTitle(fenstertitel());
    datenP_->neuB()->setEnabled(s.dateiButtons);
    neuerDateiFall_->setEnabled(s.dateiButtons);
    fallloeschen_->setEnabled(s.dateiButtons);
    setKnopftext(testfallB_, s.testfallCaption);
    speichern_->setEnabled(s.speichernAktiv);
    for (QAction *a : {speichernU_, dateiende_, sortieren_->menuAction(), exportV_->menuAction(),
                       aktivierenM_->menuAction(), dsDruck_->menuAction(), mappe_->aktion(), halbjahr_->aktion()})
        a->setEnabled(s.dateiButtons);
    testDruck_->menuAction()->setEnabled(s.teststartAktiv);
    if (listeForm_) {
        listeForm_->fuellen(befehle_->liste, tabelle_.Fallanzahl > 0 ? tabelle_.aktuellerFall : 0);
        if (!s.datenPSichtbar)
            listeForm_->hide();   // the list goes with the file
    }
    klassenuebersicht_->setEnabled(s.dateiButtons);
    emit tabelleGeaendert(0);
    bemerkungen_->zeigen();
}

void Hauptfenster::neueDateiAnlegen()
{
    befehl([this] {
        befehle_->neueDateiAnlegen();
        datenP_->nachOben();
    });
}

void Hauptfenster::dateiOeffnen()
{
    befehl([this] { befehle_->dateiOeffnen(); });
}

void Hauptfenster::dateiSpeichern()
{
    befehl([this] { befehle_->dateiSpeichern(); });
}

void Hauptfenster::dateiSpeichernUnter()
{
    befehl([this] { befehle_->dateiSpeichernUnter(); });
}

void Hauptfenster::fallInAndereDatei()
{
    befehl([this] { befehle_->fallInAndereDatei(); });
}

void Hauptfenster::nachNamenSortieren()
{
    befehl([this] { befehle_->nachNamenSortieren(); });
}

void Hauptfenster::neuerFall()
{
    befehl([this] {
        if (tabelle_.Fallanzahl < Falltabelle::Plaetze)
            datenP_->nachOben();
        befehle_->neuerFall();
    });
}

void Hauptfenster::fallLoeschen()
{
    befehl([this] { befehle_->fallLoeschen(); });
}

void Hauptfenster::datenfeldGroesseWechseln()
{
    befehl([this] {
        datenP_->setGross(!datenP_->gross());
        befehle_->zeigeFall(tabelle_.aktuellerFall, false);
    });
}

void Hauptfenster::schuelerlisteZeigen()
{
    befehl([this] { befehle_->ListeFuellen(); });
    listeForm()->show();
    listeForm_->raise();
}

void Hauptfenster::klassenuebersichtZeigen()
{
    if (testmodus_ || !befehle_->schalter.dateiButtons || tabelle_.Fallanzahl < 1)
        return;
    if (!uebersicht_) {
        uebersicht_ = new Uebersichtsfenster(tabelle_, einst_, this);
        connect(this, &Hauptfenster::tabelleGeaendert, uebersicht_, &Uebersichtsfenster::aktualisieren);
        // A row shows its case as the pupil list does.
        connect(uebersicht_, &Uebersichtsfenster::fallGewaehlt, this,
                [this](int n) { befehl([this, n] { befehle_->fallAusListe(n - 1); }); });
    }
    uebersicht_->zeigen();
}

Exportbeschriftung Hauptfenster::beschriftung() const
{
    Exportbeschriftung b;
    for (int k = 1; k <= 8; ++k)
        b.felder[k - 1] = feldNamen_[k];
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k)
        if (!feldNamen_[8 + k].isEmpty())
            b.bemerkungen[k - 1] = feldNamen_[8 + k];
    return b;
}

void Hauptfenster::exportAlsText()
{
    befehl([this] { Textexport(tabelle_, dialoge_, beschriftung()).exportAlsText(Dialogordner()); });
}

void Hauptfenster::exportAlsZiffern()
{
    befehl([this] { Textexport(tabelle_, dialoge_, beschriftung()).exportAlsZiffern(Dialogordner()); });
}

void Hauptfenster::fachFuerAlleUmschalten(int slot, Qt::KeyboardModifiers mods, Qt::MouseButtons gehalten)
{
    // Every group II label but WP carries the handler.
    if (slot < Religion || slot == WPU)
        return;
    befehl([&] { befehle_->fachFuerAlleUmschalten(slot, mods == Qt::ShiftModifier && gehalten == Qt::NoButton); });
    nachAllen();
}

void Hauptfenster::fachFuerAlleAusMenue(int position)
{
    befehl([&] { befehle_->fachFuerAlleAusMenue(position); });
    nachAllen();
}

void Hauptfenster::nachAllen()
{
    if (listenVersteckt_) {
        notenpanel_->panel2()->show();
        for (int i = 0; i < 6; ++i) {
            QListWidget *l = ergebnis_->liste(i);
            l->resize(l->width(), listenHoehen_[i]);
        }
        listenVersteckt_ = false;
    }
    sperre_.reset();
    zeigeModell();
}

void Hauptfenster::zwischendurch()
{
    if (!listenVersteckt_) {
        sperre_ = std::make_unique<Eingabesperre>();
        notenpanel_->panel2()->hide();
        for (int i = 0; i < 6; ++i) {
            QListWidget *l = ergebnis_->liste(i);
            listenHoehen_[i] = l->height();
            l->resize(l->width(), 0);
        }
        listenVersteckt_ = true;
    }
    TabStoppen(this);
    zeigeModell();
    zeigeDateien();
    aktivP_->raise();
    repaint();
    QEventLoop warten;
    QTimer::singleShot(pauseMs_, &warten, &QEventLoop::quit);
    warten.exec();
}

void Hauptfenster::Schuljahr(int index)
{
    if (index < 1 || index >= int(schuljahre_.size()))
        index = 1;
    schuljahre_[index]->setChecked(true);
    schJahrL_->setText(QStringLiteral(" Schuljahr ") + schuljahrText(index));
    regelnL_->setText(regelwerkText(regelwerkImSchuljahr(index)));
    einst_.setSchuljahr(index);
    modell_.Schuljahr(index);
    zeigeModell();
}

void Hauptfenster::startdateiOeffnen(const QString &pfad)
{
    // The first activation's set-up (class 6 for a fresh start) must not come over the file.
    aufbauen();
    beimErstenAktivieren();
    bool offen = false;
    befehl([&] { offen = befehle_->oeffnen(QFileInfo(pfad).absoluteFilePath()); });
    if (!offen)
        return;   // the message has been shown; the start screen stays
    entscheidungsmodusStarten();
    Titel(tabelle_.Dateiname);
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
    if (e->type() == QEvent::MouseButtonPress && klassen_ && o->parent() == klassen_
        && o->property("Tag").toInt() > 100)
        befehle_->KlasseGedrueckt();
    // A click anywhere on the notice closes it.
    const auto schliessendeTaste = [e] {
        const int k = static_cast<QKeyEvent *>(e)->key();
        return k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    };
    if ((e->type() == QEvent::MouseButtonPress && (o == hinweisP_ || o == hinweisText_->viewport()))
        || (e->type() == QEvent::KeyPress && o == hinweisText_ && schliessendeTaste())) {
        hinweisP_->hide();
        if (vorHinweis_ && vorHinweis_->isVisible())
            vorHinweis_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool Hauptfenster::FormCloseQuery()
{
    return trotzdemFortfahren() && bemerkungen_->vorlagenFreigeben();
}

void Hauptfenster::closeEvent(QCloseEvent *e)
{
    // Closed before the first frame was followed by the rest: ending sees the state it always saw.
    aufbauen();
    if (befehle_->alleLaeuft || !FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    // Whatever was not saved, the teacher chose to leave; the file is free for others.
    wiederherstellung_->verwerfen();
    befehle_->sperreLoesen();
    ablage_->sichern();
    for (QWidget *fenster : std::initializer_list<QWidget *>{information_, hilfe_, listeForm_})
        if (fenster)
            fenster->close();
    if (uebersicht_)
        uebersicht_->close();
    e->accept();
}

void Hauptfenster::FormClose()
{
    // The restored place, also while maximised, so the window comes back where it was.
    const QPoint ort = isMaximized() ? normalGeometry().topLeft() - (geometry().topLeft() - pos()) : pos();
    einst_.setFensterPosition(ort.x(), ort.y());
    einst_.setDateiname(tabelle_.Dateiname.left(30));
    einst_.setFensterZustand(isMaximized() ? 2 : isMinimized() ? 1 : 0);
    einst_.setSchuljahr(modell_.schuljahr);
    for (int n = 1; n <= Einstellungen::NamenAnzahl; ++n)
        einst_.setName(n, feldNamen_[n].left(50));
    selbsttest_->einstellungenSichern(einst_);
    QString fehler;
    if (!einst_.schreiben(einstellungsPfad(programmordner_, true), &fehler)) {
        // The program still ends; the teacher learns that the settings of this run are lost.
        dialoge_->meldung(Dialoge::Art::Warnung,
                          QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\r")
                              + QDir::toNativeSeparators(einstellungsPfad(programmordner_)) + u'\r' + fehler
                              + QStringLiteral("\rDas Programm wird trotzdem beendet."));
    }
}

} // namespace quenlar
