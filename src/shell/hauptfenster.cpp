#include "hauptfenster.h"

#include "entry/ergebnisbereich.h"
#include "base/gestaltung.h"
#include "entry/notenpanel.h"
#include "explain/begruendungsfenster.h"
#include "files/datenpanel.h"
#include "files/listeform.h"
#include "files/textexport.h"
#include "selftest/testpanels.h"
#include "import/importanbindung.h"
#include "overview/uebersichtsfenster.h"
#include "remarks/bemerkungen.h"
#include "base/bilder.h"
#include "base/fensterplatz.h"
#include "shell/information.h"
#include "lists/listendruck.h"
#include "base/programmordner.h"
#include "base/qtdialoge.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QListWidget>
#include <QScrollArea>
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

QAction *eintrag(QMenu *menue, const char *name, const QString &text, bool aktiv = true)
{
    QAction *a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(aktiv);
    return a;
}

QMenu *untermenue(QMenu *menue, const char *name, const QString &text)
{
    QMenu *m = menue->addMenu(text);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

const QStringList hinweisZeilen{
    QStringLiteral("Der Autor möchte den Benutzer auf folgendes aufmerksam "),
    QStringLiteral("machen:"),
    QString(),
    QStringLiteral("1. Jede Versetzungsentscheidung ist eine pädagogische "),
    QStringLiteral("    Entscheidung,  die ein Programm den Lehrern niemals "),
    QStringLiteral("   abnehmen kann."),
    QStringLiteral("2. Der Autor hat sich mit  großer Sorgfalt bemüht, die APO-SI"),
    QStringLiteral("    in einen Programmalgorithmus zu übertragen"),
    QStringLiteral("3. Die Entscheidungsergebnisse des Programmes sind nicht"),
    QStringLiteral("    als rechtsverbindliche Auskunft zu betrachten."),
    QStringLiteral("4. Bei der Benutzung personenbezogener Schülerdaten sind die"),
    QStringLiteral("    datenschutzrechtlichen Bestimmungen zu beachten."),
};

// Items of the colour panel, in order, and the setting each one changes.
constexpr std::array<TEinstellungen::Farbe, 5> farbFelder{TEinstellungen::Gruppe1, TEinstellungen::Gruppe2,
                                                          TEinstellungen::Ja, TEinstellungen::Nein,
                                                          TEinstellungen::Hintergrund};
// The subject labels of the menu "Fach aktivieren/deaktivieren alle Schüler", in item order;
// item i selects slot i + 6.
const std::array<std::pair<const char *, const char *>, 14> aktivierenEintraege{{
    {"Religion1", "Religion"}, {"Geschichtrepolitik1", "Geschichte/Politik"}, {"Erdkunde1", "Erdkunde"},
    {"Biologie1", "Biologie"}, {"P", "Physik"}, {"Chemie1", "Chemie"},
    {"Wahlpflichtunterricht1", "Wahlpflichtunterricht"}, {"Technik2", "Technik"}, {"Technik1", "Wirtschaft"},
    {"Hauswirtschaft2", "Hauswirtschaft"}, {"Hauswirtschaft1", "Musik"}, {"Kunst1", "Kunst"},
    {"Textilgestaltung1", "Textilgestaltung"}, {"Sport1", "Sport"}}};
} // namespace

// Swallows keys, clicks and wheel turns for every window of the program, so that nothing the
// teacher does while a change for all pupils runs acts on a half-shown case. Painting, timers
// and mouse moves go on.
class TZIMHaupt::Eingabesperre : public QObject {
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

TZIMHaupt::TZIMHaupt(const QString &programmordner, Dialoge *dialoge)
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
    FormCreate();
}

TZIMHaupt::~TZIMHaupt()
{
    sperre_.reset();
    delete information_;
    delete hilfe_;
}

void TZIMHaupt::FormCreate()
{
    setObjectName(QStringLiteral("ZIMHaupt"));
    setWindowTitle(QStringLiteral("Quenlar"));
    setAccessibleName(QStringLiteral("Quenlar"));
    resize(818, 569);
    move(173, 285);

    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche_);

    // Only what the first frame shows is built here: the start screen, the pictures at the right
    // margin and the start menus. The rest waits for aufbauen().
    baueStartPanel(flaeche_);
    rand_ = new Zierbild(Zierbild::Motiv::Rand, flaeche_);
    rand_->setObjectName(QStringLiteral("GIFImage4"));
    rand_->setGeometry(688, 40, 97, 137);
    schJahrForm_ = new Rahmenform(farbeAusWert(15592939), flaeche_);
    schJahrForm_->setObjectName(QStringLiteral("SchJahr_3"));
    schJahrForm_->setAccessibleName(QStringLiteral("Schuljahr"));
    schJahrForm_->setGeometry(696, 270, 84, 39);
    schJahrL_ = neuesLabel(schJahrForm_, "SchJahr_3L", QStringLiteral(" Schuljahr 2005/2006"), QRect(4, 2, 76, 35),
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

void TZIMHaupt::aufbauen()
{
    if (aufgebaut_)
        return;
    aufgebaut_ = true;

    // The grade entry comes first, so it is first in the tab chain among the working controls.
    notenpanel_ = new Notenpanel(modell_, flaeche_);
    notenpanel_->setGeometry(44, 71, 293, 448);
    ergebnis_ = new Ergebnisbereich(modell_, flaeche_);
    ergebnis_->setGeometry(337, 71, 320, 237);
    panel9_ = neuesPanel(flaeche_, "Panel9", QRect(337, 307, 320, 212), QStringLiteral("Klasse und Fälle"));
    klassen_ = new Klassenwahl(modell_, flaeche_);
    klassen_->setGeometry(346, 314, 172, 118);
    baueFallP();
    baueDatenP();
    baueBanner(flaeche_);
    // The margin pictures lie above everything built so far and below everything that follows.
    rand_->raise();
    schJahrForm_->raise();

    aktivP_ = neuesPanel(flaeche_, "AktivP", QRect(240, 157, 300, 32), QStringLiteral("Fach aktiviert oder deaktiviert"));
    aktivL_ = neuesLabel(aktivP_, "AktivL", QString(), QRect(4, 4, 292, 24), 13, true);
    aktivL_->setAlignment(Qt::AlignCenter);
    aktivP_->hide();

    baueTestPanels(flaeche_);
    baueFarbP(flaeche_);
    baueHinweisP(flaeche_);
    baueArbeitsmenues();
    begruendung_ = new Begruendungsoeffner(modell_, extras1_, ergebnis_, this);
    gifimage2Click(true);
    listendruck_ = new Listendruck(tabelle_, dialoge_, flaeche_, this);
    listendruck_->menues(dsDruck_, testDruck_);
    listendruck_->dialogordner = [this] { return Dialogordner(); };
    // A child added to a shown window stays hidden until it is shown: show all not hidden on purpose.
    for (QWidget *k : flaeche_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!k->testAttribute(Qt::WA_WState_ExplicitShowHide))
            k->show();

    notenpanel_->menueErgaenzen = [this](QMenu *m) { ergebnis_->listenMenue(m); };
    connect(notenpanel_, &Notenpanel::geaendert, this, &TZIMHaupt::zeigeModell);
    connect(ergebnis_, &Ergebnisbereich::geaendert, this, &TZIMHaupt::zeigeModell);
    connect(klassen_, &Klassenwahl::geaendert, this, [this] {
        TabStoppen(this);
        zeigeModell();
    });

    einstellungenUebertragen();
    zeigeModell();
    hinweiseZeigen(flaeche_, erlau_->isChecked());
    zeigeDateien();
    // An activation that came before the build has its set-up now.
    if (isActiveWindow())
        FormActivate();
}

bool TZIMHaupt::event(QEvent *e)
{
    const bool r = QMainWindow::event(e);
    // The rest of the window is built right after the first frame, before any input is handled,
    // so the start screen shows without waiting for it.
    if (e->type() == QEvent::Paint && !aufgebaut_)
        QTimer::singleShot(0, this, &TZIMHaupt::aufbauen);   // a second frame before it only asks again
    return r;
}

void TZIMHaupt::baueBanner(QWidget *flaeche)
{
    auto *banner = neuesPanel(flaeche, "Panel8", QRect(44, 1, 613, 71), QStringLiteral("Kopfzeile"));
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
    auto *titel = neuesLabel(banner, "Label3", QStringLiteral("Hauptschule"), QRect(150, 33, 240, 37), 32, true,
                             QColor(0, 0, 128));
    titel->setAccessibleName(QStringLiteral("Versetzung Hauptschule in Nordrhein-Westfalen"));
    testL_ = neuesLabel(banner, "TestL", QStringLiteral("Test"), QRect(466, -4, 145, 74), 64, false, QColor(128, 0, 0));
    testL_->hide();
    fallanzeige_ = neuesLabel(banner, "Fallanzeige", QStringLiteral("fall"), QRect(560, 50, 50, 16), 10);
    fallanzeige_->hide();
}

void TZIMHaupt::baueFallP()
{
    // Low enough that the small pupil data panel below it covers none of its buttons.
    fallP_ = neuesPanel(panel9_, "FallP", QRect(184, 5, 131, 128), QStringLiteral("Fälle"), true);
    auto knopf = [this](const char *name, const QString &text, int y, bool aktiv) {
        auto *b = umbruchKnopf(fallP_, name, text, QRect(4, y, 123, 29));
        b->setEnabled(aktiv);
        return b;
    };
    // The case buttons come with the pupil files. Long captions break onto two lines.
    neuerDateiFall_ = knopf("NeuerDateiFall", QStringLiteral("Neuer Fall für aktuelle Datei"), 3, false);
    fallloeschen_ = knopf("Fallloeschen", QStringLiteral("Aktuellen Fall in Datei löschen"), 34, false);
    testfallB_ = knopf("TestfallB", QStringLiteral("Fall in eine andere Datei speichern"), 65, true);
    connect(neuerDateiFall_, &QPushButton::clicked, this, &TZIMHaupt::NeuerDateiFallClick);
    connect(fallloeschen_, &QPushButton::clicked, this, &TZIMHaupt::FallloeschenClick);
    connect(testfallB_, &QPushButton::clicked, this, &TZIMHaupt::TestfallBclick);
    notenende_ = knopf("Notenende", QStringLiteral("Noteneingabe beenden"), 96, true);
    notenende_->setFocusPolicy(Qt::ClickFocus);
    tasteFuer(notenende_, Qt::ALT | Qt::Key_T);
    connect(notenende_, &QPushButton::clicked, this, &TZIMHaupt::NotenendeClick);
}

void TZIMHaupt::baueDatenP()
{
    datenP_ = new DatenPanel(flaeche_);
    datenP_->hide();
    connect(datenP_, &DatenPanel::navigiert, this, [this](int k) {
        befehl([this, k] {
            switch (k) {
            case 0: befehle_->anfangBClick(); break;
            case 1: befehle_->obenBClick(); break;
            case 2: befehle_->untenBClick(); break;
            default: befehle_->endeBClick(); break;
            }
        });
    });
    connect(datenP_, &DatenPanel::bearbeitet, this, [this](int zeile, const QString &t) {
        befehl([this, zeile, &t] {
            if (zeile == 0)
                befehle_->NameEChange(t);
            else if (zeile == 1)
                befehle_->VornameEChange(t);
            else if (zeile == 2)
                befehle_->Wpf2EChange(t);
            else
                befehle_->FeldEChange(zeile - 2, t);
        });
    });
    connect(datenP_, &DatenPanel::umbenannt, this, [this](int n, const QString &t) { feldNamen_[n] = t; });
    connect(datenP_, &DatenPanel::listeGeklickt, this, &TZIMHaupt::ListeBClick);
    connect(datenP_, &DatenPanel::uebersichtGeklickt, this, &TZIMHaupt::KlassenuebersichtClick);
    connect(datenP_, &DatenPanel::neuGeklickt, this, &TZIMHaupt::NeuerDateiFallClick);
    connect(datenP_, &DatenPanel::groesseGeklickt, this, &TZIMHaupt::B_SpClick);

    bemerkungen_ = new Bemerkungen(*kontext_);
    connect(datenP_, &DatenPanel::bemerkungenGeklickt, bemerkungen_, &Bemerkungen::BBemClick);
    connect(bemerkungen_, &Bemerkungen::geaendert, this,
            [this](int k, const QString &t) { befehl([&] { befehle_->BemerkungChange(k, t); }); });


    connect(notenpanel_, &Notenpanel::labelLosgelassen, this, &TZIMHaupt::SpoMouseUp);
    // Queued: the button's own click switches the grade entry to its class first.
    connect(klassen_, &Klassenwahl::losgelassen, this,
            [this](TJahrgang j, Qt::KeyboardModifiers mods) {
                befehl([this, j, mods] { befehle_->Jahr11MouseUp(j, mods == Qt::ShiftModifier); });
            },
            Qt::QueuedConnection);
}

TListeForm *TZIMHaupt::listeForm()
{
    if (!listeForm_) {
        listeForm_ = new TListeForm(this);
        connect(listeForm_, &TListeForm::geklickt, this,
                [this](int zeile) { befehl([this, zeile] { befehle_->ListenClick(zeile); }); });
        listeForm_->fuellen(befehle_->liste, tabelle_.Fallanzahl > 0 ? tabelle_.aktuellerFall : 0);
    }
    return listeForm_;
}

TInformation *TZIMHaupt::information()
{
    if (!information_)
        information_ = new TInformation();
    return information_;
}

Hilfefenster *TZIMHaupt::hilfe()
{
    if (!hilfe_)
        hilfe_ = new Hilfefenster();
    return hilfe_;
}

QFrame *TZIMHaupt::datenP() const
{
    return datenP_;
}

void TZIMHaupt::baueTestPanels(QWidget *flaeche)
{
    testPanels_ = new TestPanels(*selbsttest_, flaeche, notenpanel_, ergebnis_, programmordner_);
    testP1_ = testPanels_->testP1();
    testBildP_ = testPanels_->testBildP();
    connect(testPanels_, &TestPanels::geaendert, this, &TZIMHaupt::zeigeModell);
    connect(testPanels_, &TestPanels::geaendert, this, &TZIMHaupt::zeigeDateien);
    connect(testPanels_, &TestPanels::testBeenden, this, &TZIMHaupt::EndeTestClick);
}

void TZIMHaupt::baueStartPanel(QWidget *flaeche)
{
    startPanel_ = neuesPanel(flaeche, "StartPanel", QRect(1, 1, 648, 520), QStringLiteral("Startbildschirm"));
    auto *bild = new Zierbild(Zierbild::Motiv::Start, startPanel_);
    bild->setObjectName(QStringLiteral("GIFImage2"));
    bild->setGeometry(0, 0, 680, 520);

    auto *name = neuesLabel(startPanel_, "StartTitel", QStringLiteral("Quenlar"), QRect(30, 16, 400, 50), 40, true,
                            QColor(0, 0, 128));
    name->setAccessibleName(QStringLiteral("Quenlar"));
    auto *l26 = neuesLabel(startPanel_, "Label26",
                           QStringLiteral("nach  der Ausbildungs- und Prü- fungsordnung Sekundarstufe I in "
                                          "Nordrhein-Westfalen"),
                           QRect(32, 70, 330, 40), 14, false, QColor(96, 96, 96));
    l26->setWordWrap(true);
    auto *l27 = neuesLabel(startPanel_, "Label27",
                           QStringLiteral("Besondere Versetzungsbestim- mungen für die  Hauptschule"),
                           QRect(32, 116, 330, 50), 18, true, QColor(128, 0, 0));
    l27->setWordWrap(true);
    auto *l25 = neuesLabel(startPanel_, "Label25",
                           QStringLiteral("Jede Note zählt – die Entscheidung trifft die Konferenz."),
                           QRect(32, 176, 330, 44), 15, true, QColor(128, 0, 0));
    l25->setWordWrap(true);
    QFont f = l25->font();
    f.setItalic(true);
    l25->setFont(f);

    auto wahl = [this](const char *label, const QString &text, const char *spot, const QRect &ort, void (TZIMHaupt::*was)()) {
        // The caption may be wider than its hot spot; both share the centre.
        auto *l = neuesLabel(startPanel_, label, text, QRect(ort.center().x() - 130, ort.top(), 260, ort.height()), 16,
                             true, QColor(128, 0, 0));
        l->setAlignment(Qt::AlignCenter);
        auto *h = new Hotspot(spot, text, ort, startPanel_);
        connect(h, &Hotspot::pressed, this, was);
    };
    wahl("Label28", QStringLiteral("Versetzungsentscheidung"), "ShapeVers", QRect(278, 404, 180, 31),
         &TZIMHaupt::VersEClick);
    wahl("Label9", QStringLiteral("Testen Sie sich selbst"), "ShapeTest", QRect(179, 440, 164, 29),
         &TZIMHaupt::EntTestClick);
    wahl("Label29", QStringLiteral("Ende"), "ShapeEnde", QRect(107, 475, 113, 27), &TZIMHaupt::ProgrammendeClick);
    startPanel_->raise();
}

void TZIMHaupt::baueFarbP(QWidget *flaeche)
{
    farbP_ = neuesPanel(flaeche, "FarbP", QRect(193, 87, 225, 229), QStringLiteral("Farbeinstellung"), true);
    setHintergrund(farbP_, Qt::white);
    auto *bild = new Zierbild(Zierbild::Motiv::Start, farbP_);
    bild->setObjectName(QStringLiteral("GIFImage1"));
    bild->setGeometry(4, 4, 217, 54);
    auto *gruppe = new QGroupBox(QStringLiteral("Farbeinstellung"), farbP_);
    gruppe->setObjectName(QStringLiteral("Felder"));
    gruppe->setGeometry(8, 60, 209, 130);
    setHintergrund(gruppe, farbeAusWert(12582911));
    felder_ = new QButtonGroup(this);
    const QStringList texte{QStringLiteral("Fächergruppe 1"), QStringLiteral("Fächergruppe 2"),
                            QStringLiteral("Entscheidung 'ja'"), QStringLiteral("Entscheidung 'nein'"),
                            QStringLiteral("Hintergrund")};
    for (int i = 0; i < texte.size(); ++i) {
        auto *r = new QRadioButton(texte[i], gruppe);
        r->setObjectName(QStringLiteral("Felder%1").arg(i));
        r->setGeometry(10, 21 + 21 * i, 190, 21);
        felder_->addButton(r, i);
    }
    connect(felder_, &QButtonGroup::idClicked, this, &TZIMHaupt::FelderClick);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), farbP_);
    schliessen->setObjectName(QStringLiteral("Button1"));
    schliessen->setGeometry(70, 195, 85, 28);
    connect(schliessen, &QPushButton::clicked, farbP_, &QWidget::hide);
    farbP_->hide();
}

void TZIMHaupt::baueHinweisP(QWidget *flaeche)
{
    hinweisP_ = neuesPanel(flaeche, "HinweisP", QRect(155, 72, 345, 249), QStringLiteral("Wichtiger Hinweis"));
    hinweisP_->setCursor(Qt::PointingHandCursor);
    auto *kopf = neuesLabel(hinweisP_, "Label12", QStringLiteral("Wichtiger Hinweis"), QRect(0, 6, 345, 24), 16, true,
                            Qt::red);
    kopf->setAlignment(Qt::AlignCenter);
    memo1_ = new QPlainTextEdit(hinweisP_);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setAccessibleName(QStringLiteral("Wichtiger Hinweis"));
    memo1_->setGeometry(6, 34, 333, 209);
    memo1_->setReadOnly(true);
    memo1_->setPlainText(hinweisZeilen.join(u'\n'));
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The twelve lines keep their breaks; a narrowed face fits the longest into the panel.
    setSchrift(memo1_, 11);
    QFont schmal = memo1_->font();
    schmal.setStretch(84);
    memo1_->setFont(schmal);
    QPalette p = memo1_->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    memo1_->setPalette(p);
    memo1_->viewport()->setCursor(Qt::PointingHandCursor);
    memo1_->viewport()->installEventFilter(this);
    memo1_->installEventFilter(this);
    hinweisP_->installEventFilter(this);
    hinweisP_->hide();
}

void TZIMHaupt::baueStartmenues()
{
    // The menus carry Alt shortcuts, so the keyboard reaches every command.
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));

    datei3_ = leiste->addMenu(QStringLiteral("&Datei"));
    datei3_->setObjectName(QStringLiteral("Datei3"));
    connect(eintrag(datei3_, "VersE", QStringLiteral("Versetzungsentscheidung")), &QAction::triggered, this,
            &TZIMHaupt::VersEClick);
    connect(eintrag(datei3_, "EntTest", QStringLiteral("Entscheiden Sie selbst")), &QAction::triggered, this,
            &TZIMHaupt::EntTestClick);
    connect(eintrag(datei3_, "Programmende1", QStringLiteral("Programmende")), &QAction::triggered, this,
            &TZIMHaupt::ProgrammendeClick);

    hinweis_ = leiste->addAction(QStringLiteral("&Hinweis"));
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    connect(hinweis_, &QAction::triggered, this, &TZIMHaupt::HinweisClick);

    schuljahr1_ = leiste->addMenu(QStringLiteral("&Schuljahr"));
    schuljahr1_->setObjectName(QStringLiteral("Schuljahr1"));
    auto *jahre = new QActionGroup(this);
    jahre->setExclusive(true);
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("N%1").arg(2004 + i);
        QAction *a = schuljahr1_->addAction(QStringLiteral("%1/%2").arg(2004 + i).arg(2005 + i));
        a->setObjectName(name);
        a->setCheckable(true);
        jahre->addAction(a);
        schuljahre_[i] = a;
        connect(a, &QAction::triggered, this, [this, i] { Schuljahr(i); });
    }

    hilfeM_ = leiste->addMenu(QStringLiteral("Hi&lfe"));
    hilfeM_->setObjectName(QStringLiteral("Hilfe"));
    connect(eintrag(hilfeM_, "Inhalt1", QStringLiteral("Inhalt")), &QAction::triggered, this, &TZIMHaupt::Inhalt1Click);
    connect(eintrag(hilfeM_, "Info1", QStringLiteral("Info")), &QAction::triggered, this, &TZIMHaupt::Info1Click);
}

QMenu *TZIMHaupt::arbeitsmenue(const char *name, const QString &titel)
{
    // Between the start menu and "Hinweis", where the working menus have always stood.
    auto *m = new QMenu(titel, menuBar());
    m->setObjectName(QString::fromLatin1(name));
    menuBar()->insertMenu(hinweis_, m);
    m->menuAction()->setVisible(false);
    return m;
}

void TZIMHaupt::baueArbeitsmenues()
{
    // The file commands, quick prints, export, import and remarks come with their own windows.
    datei1_ = arbeitsmenue("Datei1", QStringLiteral("&Datei"));
    connect(eintrag(datei1_, "NeueDateianlegen1", QStringLiteral("&Neue Datei anlegen")), &QAction::triggered, this,
            &TZIMHaupt::NeueDateianlegen1Click);
    connect(eintrag(datei1_, "Oeffnen", QStringLiteral("Datei ö&ffnen")), &QAction::triggered, this,
            &TZIMHaupt::OeffnenClick);
    speichern_ = eintrag(datei1_, "Speichern", QStringLiteral("Datei &speichern"), false);
    speichern_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(speichern_, &QAction::triggered, this, &TZIMHaupt::SpeichernClick);
    speichernU_ = eintrag(datei1_, "SpeichernU", QStringLiteral("Datei speichern &unter"), false);
    connect(speichernU_, &QAction::triggered, this, &TZIMHaupt::SpeichernUClick);
    sortieren_ = untermenue(datei1_, "Sortieren", QStringLiteral("Daten s&ortieren"));
    connect(eintrag(sortieren_, "NachNamen1", QStringLiteral("Nach &Namen")), &QAction::triggered, this,
            &TZIMHaupt::NachNamen1Click);
    dateiende_ = eintrag(datei1_, "Dateiende", QStringLiteral("Datei s&chließen"), false);
    connect(dateiende_, &QAction::triggered, this, &TZIMHaupt::DateiendeClick);
    datei1_->addSeparator();
    dsDruck_ = untermenue(datei1_, "DS_Druck", QStringLiteral("Datei Schnelldruck"));
    datei1_->addSeparator();
    connect(eintrag(datei1_, "EndeNoten", QStringLiteral("Ende Noteneingabe")), &QAction::triggered, this,
            &TZIMHaupt::NotenendeClick);
    connect(eintrag(datei1_, "Ende", QStringLiteral("Programmende")), &QAction::triggered, this,
            &TZIMHaupt::ProgrammendeClick);

    datei2_ = arbeitsmenue("Datei2", QStringLiteral("&Datei"));
    connect(eintrag(datei2_, "LadenTestdatei1", QStringLiteral("Laden Testdatei")), &QAction::triggered, testPanels_,
            &TestPanels::LadenTestdatei1Click);
    testPanels_->setMenue(datei2_);
    testDruck_ = untermenue(datei2_, "Drucken", QStringLiteral("Schnelldruck Testdatei"));
    connect(eintrag(datei2_, "EndeTest", QStringLiteral("Ende Test")), &QAction::triggered, this,
            &TZIMHaupt::EndeTestClick);
    connect(eintrag(datei2_, "Prrogrammende1", QStringLiteral("Programmende")), &QAction::triggered, this,
            &TZIMHaupt::ProgrammendeClick);

    einstellungenM_ = arbeitsmenue("Einstellungen", QStringLiteral("&Einstellungen"));
    erlau_ = eintrag(einstellungenM_, "Erlau", QStringLiteral("Erläuterung"));
    erlau_->setCheckable(true);
    erlau_->setChecked(true);
    connect(erlau_, &QAction::triggered, this, &TZIMHaupt::ErlauClick);
    connect(eintrag(einstellungenM_, "Farben", QStringLiteral("Farben")), &QAction::triggered, this,
            &TZIMHaupt::FarbenClick);
    aktivierenM_ = untermenue(einstellungenM_, "aktivieren", QStringLiteral("Fach aktivieren/deaktivieren alle Schüler"));
    for (int i = 0; i < int(aktivierenEintraege.size()); ++i)
        connect(eintrag(aktivierenM_, aktivierenEintraege[i].first, QString::fromUtf8(aktivierenEintraege[i].second)),
                &QAction::triggered, this, [this, i] { Religion1Click(i); });

    extras1_ = arbeitsmenue("Extras1", QStringLiteral("E&xtras"));
    exportV_ = untermenue(extras1_, "ExportV", QStringLiteral("Export als Textdatei"));
    connect(eintrag(exportV_, "NotenalsText1", QStringLiteral("Noten als Text")), &QAction::triggered, this,
            &TZIMHaupt::NotenalsText1Click);
    connect(eintrag(exportV_, "NotenalsZiffern1", QStringLiteral("Noten als Ziffern")), &QAction::triggered, this,
            &TZIMHaupt::NotenalsZiffern1Click);
    klassenuebersicht_ = eintrag(extras1_, "Klassenuebersicht1", QStringLiteral("&Klassenübersicht"));
    connect(klassenuebersicht_, &QAction::triggered, this, &TZIMHaupt::KlassenuebersichtClick);
    new Importanbindung(*kontext_, extras1_);
    connect(eintrag(extras1_, "BemerkungeAuswahl1", QStringLiteral("Bemerkungen Auswahl")), &QAction::triggered,
            bemerkungen_, &Bemerkungen::BemerkungeAuswahl1Click);
    connect(eintrag(extras1_, "BemFenst_aud", QStringLiteral("Bemerkungsfenster öffnen")), &QAction::triggered,
            bemerkungen_, &Bemerkungen::BemFenst_audClick);
    connect(eintrag(extras1_, "BemFenst_zu", QStringLiteral("Bemerkungsfenster schließen")), &QAction::triggered,
            bemerkungen_, &Bemerkungen::BemFenst_zuClick);
}

void TZIMHaupt::einstellungenLesen()
{
    if (einst_.lesen(einstellungsPfad(programmordner_))) {
        // A position on no screen (a file from another monitor set-up) would hide the window.
        const QPoint ort(einst_.fensterLinks(), einst_.fensterOben());
        if (QGuiApplication::screenAt(ort))
            move(ort);
        tabelle_.Dateiname = einst_.dateiname();
        gelesenerZustand_ = einst_.fensterZustand();
        setWindowTitle(QStringLiteral("Quenlar"));
        for (int n = 1; n <= TEinstellungen::NamenAnzahl; ++n)
            feldNamen_[n] = einst_.name(n);
        selbsttest_->einstellungenUebernehmen(einst_);
    } else {
        einst_ = TEinstellungen();
        tabelle_.Dateiname = QStringLiteral("testdatei.hst");
        erststart_ = true;
        for (int n = 1; n <= 8; ++n)
            feldNamen_[n] = QStringLiteral("Feld%1").arg(n);
    }
    // The remark titles as shown ("Bemerkung n" for an empty name), so that is what is written back.
    for (int n = 9; n <= TEinstellungen::NamenAnzahl; ++n)
        feldNamen_[n] = einst_.bemerkungTitel(n - 8);
}

void TZIMHaupt::einstellungenUebertragen()
{
    testPanels_->zeigen();
    std::array<QString, TFallSatz::Felder> namen;
    for (int k = 1; k <= TFallSatz::Felder; ++k)
        namen[k - 1] = k <= 8 ? feldNamen_[k] : QStringLiteral("Feld%1").arg(k);
    datenP_->setFeldnamen(namen);
}

void TZIMHaupt::zeigen()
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
}

void TZIMHaupt::zeigeModell()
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

void TZIMHaupt::Faerben()
{
    const qint32 g1 = einst_.farbwert(TEinstellungen::Gruppe1);
    const qint32 g2 = einst_.farbwert(TEinstellungen::Gruppe2);
    qint32 englisch = g1;
    if (modell_.jahrgang == 8 || modell_.jahrgang == Klasse10A)
        englisch = g2;
    if (modell_.jahrgang == 9)
        englisch = TEinstellungen::mittelwert(g1, g2);
    notenpanel_->faerben(farbeAusWert(g1), farbeAusWert(g2), farbeAusWert(englisch));
    ergebnis_->faerben(einst_.farbe(TEinstellungen::Ja), einst_.farbe(TEinstellungen::Nein), farbeAusWert(g1),
                       farbeAusWert(g2));
    setHintergrund(flaeche_, einst_.farbe(TEinstellungen::Hintergrund));
}

void TZIMHaupt::Titel(const QString &text)
{
    setWindowTitle(QStringLiteral("Quenlar ") + text);
}

void TZIMHaupt::gifimage2Click(bool zeigen)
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
    klassen_->setEnabled(!zeigen && !testmodus_);
    fallP_->setEnabled(!zeigen);
    if (zeigen)
        startPanel_->setFocus(Qt::OtherFocusReason);
    datei1_->menuAction()->setVisible(false);
    datei2_->menuAction()->setVisible(false);
    einstellungenM_->menuAction()->setVisible(false);
    datei3_->menuAction()->setVisible(zeigen);
}

void TZIMHaupt::Diverse(bool test)
{
    gifimage2Click(false);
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
    extras1_->menuAction()->setVisible(!test);
    fallP_->setVisible(!test);
    Titel(QString());
    notenpanel_->setNurLesen(test);
    testPanels_->modus(test);
}

void TZIMHaupt::Menue(bool test)
{
    datei2_->menuAction()->setVisible(test);
    datei1_->menuAction()->setVisible(!test);
    einstellungenM_->menuAction()->setVisible(!test);
}

void TZIMHaupt::Hauptmenue(bool test)
{
    datei3_->menuAction()->setVisible(false);
    Diverse(test);
    Menue(test);
    testP1_->setVisible(test);
    if (test)
        testP1_->raise();
    zeigeDateien();
    if (erststart_ && dialoge_->frage(QStringLiteral("Wollen Sie zuerst Farbein-\rstellungen vornehmen?")))
        FarbenClick();
}

void TZIMHaupt::VersEClick()
{
    aufbauen();
    Hauptmenue(false);
    if (!farbP_->isVisible())
        notenpanel_->feld(Deutsch)->setFocus(Qt::OtherFocusReason);
}

void TZIMHaupt::EntTestClick()
{
    aufbauen();
    if (!trotzdemFortfahren())
        return;
    Zumachen();
    Hauptmenue(true);
}

void TZIMHaupt::NotenendeClick()
{
    // Asked first: a teacher who keeps the file stays with it instead of facing the start screen.
    befehle_->testmodus = testmodus_;
    if (befehle_->alleLaeuft || !befehle_->trotzdemFortfahren())
        return;
    gifimage2Click(true);
    Zumachen();
}

void TZIMHaupt::EndeTestClick()
{
    gifimage2Click(true);
    testP1_->hide();
    // The Testdatei goes with the test: "Datei speichern" must never write cases over it that the
    // teacher did not see in the decision mode.
    Zumachen();
    setWindowTitle(QStringLiteral("Quenlar"));
    notenpanel_->NormierenClick();
}

void TZIMHaupt::ProgrammendeClick()
{
    // The close request asks the unsaved-changes question; asking here too would ask twice.
    close();
}

bool TZIMHaupt::trotzdemFortfahren()
{
    befehle_->testmodus = testmodus_;
    return befehle_->trotzdemFortfahren();
}

void TZIMHaupt::Zumachen()
{
    befehl([this] { befehle_->Zumachen(); });
}

void TZIMHaupt::DateiendeClick()
{
    befehle_->testmodus = testmodus_;
    befehl([this] { befehle_->DateiendeClick(); });
}

template <class F> void TZIMHaupt::befehl(F &&f)
{
    // A change for all pupils is running: the command waits for no one and is refused.
    if (befehle_->alleLaeuft)
        return;
    f();
    TabStoppen(this);
    zeigeModell();
    zeigeDateien();
}

void TZIMHaupt::zeigeDateien()
{
    const Dateischalter &s = befehle_->schalter;
    datenP_->setVisible(s.datenPSichtbar);
    datenP_->zeigen(uebergabe_->daten(), s.dateiButtons);
    datenP_->neuB()->setEnabled(s.dateiButtons);
    neuerDateiFall_->setEnabled(s.dateiButtons);
    fallloeschen_->setEnabled(s.dateiButtons);
    setKnopftext(testfallB_, s.testfallCaption);
    speichern_->setEnabled(s.speichernAktiv);
    for (QAction *a : {speichernU_, dateiende_, sortieren_->menuAction(), exportV_->menuAction(),
                       aktivierenM_->menuAction(), dsDruck_->menuAction()})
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

void TZIMHaupt::NeueDateianlegen1Click()
{
    befehl([this] {
        befehle_->NeueDateianlegen1Click();
        datenP_->nachOben();
    });
}

void TZIMHaupt::OeffnenClick()
{
    befehl([this] { befehle_->OeffnenClick(); });
}

void TZIMHaupt::SpeichernClick()
{
    befehl([this] { befehle_->SpeichernClick(); });
}

void TZIMHaupt::SpeichernUClick()
{
    befehl([this] { befehle_->SpeichernUClick(); });
}

void TZIMHaupt::TestfallBclick()
{
    befehl([this] { befehle_->TestfallBclick(); });
}

void TZIMHaupt::NachNamen1Click()
{
    befehl([this] { befehle_->NachNamen1Click(); });
}

void TZIMHaupt::NeuerDateiFallClick()
{
    befehl([this] {
        if (tabelle_.Fallanzahl < Falltabelle::Plaetze)
            datenP_->nachOben();
        befehle_->NeuerDateiFallClick();
    });
}

void TZIMHaupt::FallloeschenClick()
{
    befehl([this] { befehle_->FallloeschenClick(); });
}

void TZIMHaupt::B_SpClick()
{
    befehl([this] {
        datenP_->setGross(!datenP_->gross());
        befehle_->zeigeFall(tabelle_.aktuellerFall, false);
    });
}

void TZIMHaupt::ListeBClick()
{
    befehl([this] { befehle_->ListeFuellen(); });
    const QScreen *schirm = screen();
    listeForm()->move(nebenDemFenster(frameGeometry(), listeForm_->frameGeometry().size(), y() + 66,
                                     schirm ? schirm->availableGeometry() : QRect(), pos() + QPoint(438, 66)));
    listeForm_->show();
    listeForm_->raise();
}

void TZIMHaupt::KlassenuebersichtClick()
{
    if (testmodus_ || !befehle_->schalter.dateiButtons || tabelle_.Fallanzahl < 1)
        return;
    if (!uebersicht_) {
        uebersicht_ = new Uebersichtsfenster(tabelle_, einst_, this);
        connect(this, &TZIMHaupt::tabelleGeaendert, uebersicht_, &Uebersichtsfenster::aktualisieren);
        // A row shows its case as the pupil list does.
        connect(uebersicht_, &Uebersichtsfenster::fallGewaehlt, this,
                [this](int n) { befehl([this, n] { befehle_->ListenClick(n - 1); }); });
    }
    uebersicht_->zeigen();
}

Exportbeschriftung TZIMHaupt::beschriftung() const
{
    Exportbeschriftung b;
    for (int k = 1; k <= 8; ++k)
        b.felder[k - 1] = feldNamen_[k];
    for (int k = 1; k <= TFallSatz::Bemerkungen; ++k)
        if (!feldNamen_[8 + k].isEmpty())
            b.bemerkungen[k - 1] = feldNamen_[8 + k];
    return b;
}

void TZIMHaupt::NotenalsText1Click()
{
    befehl([this] { Textexport(tabelle_, dialoge_, beschriftung()).NotenalsText1Click(Dialogordner()); });
}

void TZIMHaupt::NotenalsZiffern1Click()
{
    befehl([this] { Textexport(tabelle_, dialoge_, beschriftung()).NotenalsZiffern1Click(Dialogordner()); });
}

void TZIMHaupt::SpoMouseUp(int slot, Qt::KeyboardModifiers mods, Qt::MouseButtons gehalten)
{
    // Every group II label but WP carries the handler.
    if (slot < Religion || slot == WPU)
        return;
    befehl([&] { befehle_->SpoMouseUp(slot, mods == Qt::ShiftModifier && gehalten == Qt::NoButton); });
    nachAllen();
}

void TZIMHaupt::Religion1Click(int position)
{
    befehl([&] { befehle_->Religion1Click(position); });
    nachAllen();
}

void TZIMHaupt::nachAllen()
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

void TZIMHaupt::zwischendurch()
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

void TZIMHaupt::FarbenClick()
{
    farbP_->show();
    farbP_->raise();
}

void TZIMHaupt::FelderClick(int index)
{
    if (index < 0 || index >= int(farbFelder.size()))
        return;
    if (const auto farbe = dialoge_->farbe(letzteFarbe_)) {
        letzteFarbe_ = *farbe;
        einst_.setFarbwert(farbFelder[index], wertAusFarbe(*farbe));
    }
    // No item stays selected, so the same item can be chosen again.
    felder_->setExclusive(false);
    if (QAbstractButton *b = felder_->button(index))
        b->setChecked(false);
    felder_->setExclusive(true);
    Faerben();
    modell_.EntscheidClick();
    zeigeModell();
}

void TZIMHaupt::Schuljahr(int index)
{
    if (index < 1 || index > 6)
        index = 1;
    schuljahre_[index]->setChecked(true);
    schJahrL_->setText(QStringLiteral(" Schuljahr %1/%2").arg(2004 + index).arg(2005 + index));
    einst_.setSchuljahr(index);
    modell_.Schuljahr(index);
    zeigeModell();
}

void TZIMHaupt::ErlauClick()
{
    // The action has toggled its own check mark already.
    hinweiseZeigen(flaeche_, erlau_->isChecked());
}

void TZIMHaupt::startdateiOeffnen(const QString &pfad)
{
    // The first activation's set-up (class 6 for a fresh start) must not come over the file.
    aufbauen();
    FormActivate();
    bool offen = false;
    befehl([&] { offen = befehle_->oeffnen(QFileInfo(pfad).absoluteFilePath()); });
    if (!offen)
        return;   // the message has been shown; the start screen stays
    VersEClick();
    Titel(tabelle_.Dateiname);
}

void TZIMHaupt::HinweisClick()
{
    aufbauen();
    hinweisP_->show();
    hinweisP_->raise();
    // Escape, Enter and Space close it as a click does; the focus then goes back where it was.
    vorHinweis_ = QApplication::focusWidget();
    memo1_->setFocus(Qt::OtherFocusReason);
}

void TZIMHaupt::Inhalt1Click()
{
    if (!hilfe()->laden(hilfePfad(programmordner_))) {
        dialoge_->meldung(Dialoge::Art::Fehler,
                          QStringLiteral("Die Hilfedatei ") + hilfedatei + QStringLiteral(" wurde nicht gefunden:\r")
                              + QDir::toNativeSeparators(hilfePfad(programmordner_)));
        return;
    }
    hilfe_->zeigeInhalt();
}

void TZIMHaupt::Info1Click()
{
    information()->show();
    information_->raise();
}

void TZIMHaupt::FormActivate()
{
    if (!ersteAktivierung_ || !aufgebaut_)
        return;
    ersteAktivierung_ = false;
    tabelle_.aktuellerFall = 1;
    klassen_->knopf(6)->setChecked(true);
    modell_.Jahr6Click(6);
    TabStoppen(this);
    zeigeModell();
    notenpanel_->feld(Deutsch)->setFocus(Qt::OtherFocusReason);
    tabelle_.standMerken();
}

void TZIMHaupt::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::WindowTitleChange)
        setAccessibleName(windowTitle().trimmed());
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QMainWindow::changeEvent(e);
}

bool TZIMHaupt::eventFilter(QObject *o, QEvent *e)
{
    // A click anywhere on the notice closes it.
    const auto schliessendeTaste = [e] {
        const int k = static_cast<QKeyEvent *>(e)->key();
        return k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    };
    if ((e->type() == QEvent::MouseButtonPress && (o == hinweisP_ || o == memo1_->viewport()))
        || (e->type() == QEvent::KeyPress && o == memo1_ && schliessendeTaste())) {
        hinweisP_->hide();
        if (vorHinweis_ && vorHinweis_->isVisible())
            vorHinweis_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool TZIMHaupt::FormCloseQuery()
{
    return trotzdemFortfahren();
}

void TZIMHaupt::closeEvent(QCloseEvent *e)
{
    // Closed before the first frame was followed by the rest: ending sees the state it always saw.
    aufbauen();
    if (befehle_->alleLaeuft || !FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    for (QWidget *fenster : std::initializer_list<QWidget *>{information_, hilfe_, listeForm_})
        if (fenster)
            fenster->close();
    if (uebersicht_)
        uebersicht_->close();
    e->accept();
}

void TZIMHaupt::FormClose()
{
    // The restored place, also while maximised, so the window comes back where it was.
    const QPoint ort = isMaximized() ? normalGeometry().topLeft() - (geometry().topLeft() - pos()) : pos();
    einst_.setFensterPosition(ort.x(), ort.y());
    einst_.setDateiname(tabelle_.Dateiname.left(30));
    einst_.setFensterZustand(isMaximized() ? 2 : isMinimized() ? 1 : 0);
    einst_.setSchuljahr(modell_.schuljahr);
    for (int n = 1; n <= TEinstellungen::NamenAnzahl; ++n)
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
