// The menus of the main window: the start menus shown from the first frame and the working menus
// built with the working controls, switched by mode.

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
#include "shell/information.h"
#include "lists/listendruck.h"
#include "mappe/mappenfenster.h"
#include "halbjahr/halbjahrfenster.h"
#include "base/programmordner.h"
#include "base/qtdialoge.h"

#include <QDate>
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
// The three "Datei" menus share one place in the bar and one Alt key: a hidden one that kept its
// '&' would make the key ambiguous, and then it opens none.
void kuerzelNurWennSichtbar(QMenu *m)
{
    QAction *a = m->menuAction();
    const QString titel = m->title();
    const auto anpassen = [a, titel] {
        const QString soll = a->isVisible() ? titel : QString(titel).remove(u'&');
        if (a->text() != soll)
            a->setText(soll);
    };
    QObject::connect(a, &QAction::changed, m, anpassen);
    anpassen();
}
} // namespace

namespace {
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

// The subject labels of the menu "Fach aktivieren/deaktivieren alle Schüler", in item order;
// item i selects slot i + 6.
const std::array<std::pair<const char *, const char *>, 14> aktivierenEintraege{{
    {"AlleReligion", "Religion"}, {"AlleGeschichte", "Geschichte/Politik"}, {"AlleErdkunde", "Erdkunde"},
    {"AlleBiologie", "Biologie"}, {"AllePhysik", "Physik"}, {"AlleChemie", "Chemie"},
    {"AlleWPU", "Wahlpflichtunterricht"}, {"AlleTechnik", "Technik"}, {"AlleWirtschaft", "Wirtschaft"},
    {"AlleHauswirtschaft", "Hauswirtschaft"}, {"AlleMusik", "Musik"}, {"AlleKunst", "Kunst"},
    {"AlleTextilgestaltung", "Textilgestaltung"}, {"AlleSport", "Sport"}}};
} // namespace

void Hauptfenster::baueStartmenues()
{
    // The menus carry Alt shortcuts, so the keyboard reaches every command.
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));

    startMenue_ = leiste->addMenu(QStringLiteral("&Datei"));
    startMenue_->setObjectName(QStringLiteral("StartMenue"));
    kuerzelNurWennSichtbar(startMenue_);
    connect(eintrag(startMenue_, "VersE", QStringLiteral("Versetzungsentscheidung")), &QAction::triggered, this,
            &Hauptfenster::entscheidungsmodusStarten);
    connect(eintrag(startMenue_, "EntTest", QStringLiteral("Entscheiden Sie selbst")), &QAction::triggered, this,
            &Hauptfenster::selbsttestStarten);
    connect(eintrag(startMenue_, "StartProgrammende", QStringLiteral("Programmende")), &QAction::triggered, this,
            &Hauptfenster::programmBeenden);

    hinweis_ = leiste->addAction(QStringLiteral("&Hinweis"));
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    connect(hinweis_, &QAction::triggered, this, &Hauptfenster::hinweisZeigen);

    schuljahrMenue_ = leiste->addMenu(QStringLiteral("&Schuljahr"));
    schuljahrMenue_->setObjectName(QStringLiteral("SchuljahrMenue"));
    auto *jahre = new QActionGroup(this);
    jahre->setExclusive(true);
    const int letztes = letztesSchuljahr(QDate::currentDate());
    schuljahre_.assign(size_t(letztes) + 1, nullptr);
    for (int i = 1; i <= letztes; ++i) {
        const QString name = QStringLiteral("N%1").arg(2004 + i);
        QAction *a = schuljahrMenue_->addAction(schuljahrText(i));
        a->setObjectName(name);
        a->setCheckable(true);
        jahre->addAction(a);
        schuljahre_[size_t(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] { Schuljahr(i); });
    }

    hilfeM_ = leiste->addMenu(QStringLiteral("Hi&lfe"));
    hilfeM_->setObjectName(QStringLiteral("Hilfe"));
    connect(eintrag(hilfeM_, "HilfeInhalt", QStringLiteral("Inhalt")), &QAction::triggered, this, &Hauptfenster::hilfeZeigen);
    connect(eintrag(hilfeM_, "HilfeInfo", QStringLiteral("Info")), &QAction::triggered, this, &Hauptfenster::informationZeigen);
}


QMenu *Hauptfenster::arbeitsmenue(const char *name, const QString &titel)
{
    // Between the start menu and "Hinweis", where the working menus have always stood.
    auto *m = new QMenu(titel, menuBar());
    m->setObjectName(QString::fromLatin1(name));
    menuBar()->insertMenu(hinweis_, m);
    m->menuAction()->setVisible(false);
    kuerzelNurWennSichtbar(m);
    return m;
}

void Hauptfenster::baueArbeitsmenues()
{
    // The file commands, quick prints, export, import and remarks come with their own windows.
    dateiMenue_ = arbeitsmenue("DateiMenue", QStringLiteral("&Datei"));
    connect(eintrag(dateiMenue_, "NeueDatei", QStringLiteral("&Neue Datei anlegen")), &QAction::triggered, this,
            &Hauptfenster::neueDateiAnlegen);
    connect(eintrag(dateiMenue_, "Oeffnen", QStringLiteral("Datei ö&ffnen")), &QAction::triggered, this,
            &Hauptfenster::dateiOeffnen);
    speichern_ = eintrag(dateiMenue_, "Speichern", QStringLiteral("Datei &speichern"), false);
    speichern_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(speichern_, &QAction::triggered, this, &Hauptfenster::dateiSpeichern);
    speichernU_ = eintrag(dateiMenue_, "SpeichernU", QStringLiteral("Datei speichern &unter"), false);
    connect(speichernU_, &QAction::triggered, this, &Hauptfenster::dateiSpeichernUnter);
    sortieren_ = untermenue(dateiMenue_, "Sortieren", QStringLiteral("Daten s&ortieren"));
    connect(eintrag(sortieren_, "NachNamen", QStringLiteral("Nach &Namen")), &QAction::triggered, this,
            &Hauptfenster::nachNamenSortieren);
    dateiende_ = eintrag(dateiMenue_, "Dateiende", QStringLiteral("Datei s&chließen"), false);
    connect(dateiende_, &QAction::triggered, this, &Hauptfenster::dateiSchliessen);
    dateiMenue_->addSeparator();
    dsDruck_ = untermenue(dateiMenue_, "DS_Druck", QStringLiteral("Datei Schnelldruck"));
    mappe_ = new Mappenoeffner(*kontext_, dateiMenue_, nullptr);
    QAction *nachMappe = dateiMenue_->addSeparator();
    connect(eintrag(dateiMenue_, "EndeNoten", QStringLiteral("Ende Noteneingabe")), &QAction::triggered, this,
            &Hauptfenster::noteneingabeBeenden);
    connect(eintrag(dateiMenue_, "Ende", QStringLiteral("Programmende")), &QAction::triggered, this,
            &Hauptfenster::programmBeenden);

    testdateiMenue_ = arbeitsmenue("TestdateiMenue", QStringLiteral("&Datei"));
    connect(eintrag(testdateiMenue_, "TestdateiLaden", QStringLiteral("Laden Testdatei")), &QAction::triggered, testPanels_,
            &TestPanels::testdateiLaden);
    testPanels_->setMenue(testdateiMenue_);
    testDruck_ = untermenue(testdateiMenue_, "Drucken", QStringLiteral("Schnelldruck Testdatei"));
    connect(eintrag(testdateiMenue_, "EndeTest", QStringLiteral("Ende Test")), &QAction::triggered, this,
            &Hauptfenster::selbsttestBeenden);
    connect(eintrag(testdateiMenue_, "TestProgrammende", QStringLiteral("Programmende")), &QAction::triggered, this,
            &Hauptfenster::programmBeenden);

    einstellungenM_ = arbeitsmenue("Einstellungen", QStringLiteral("&Einstellungen"));
    erlau_ = eintrag(einstellungenM_, "Erlau", QStringLiteral("Erläuterung"));
    erlau_->setCheckable(true);
    erlau_->setChecked(true);
    connect(erlau_, &QAction::triggered, this, &Hauptfenster::erlaeuterungenUmschalten);
    connect(eintrag(einstellungenM_, "Farben", QStringLiteral("Farben")), &QAction::triggered, this,
            &Hauptfenster::farbenZeigen);
    aktivierenM_ = untermenue(einstellungenM_, "aktivieren", QStringLiteral("Fach aktivieren/deaktivieren alle Schüler"));
    for (int i = 0; i < int(aktivierenEintraege.size()); ++i)
        connect(eintrag(aktivierenM_, aktivierenEintraege[i].first, QString::fromUtf8(aktivierenEintraege[i].second)),
                &QAction::triggered, this, [this, i] { fachFuerAlleAusMenue(i); });
    halbjahr_ = new Halbjahresoeffner(*kontext_, dateiMenue_, nachMappe, einstellungenM_);

    extrasMenue_ = arbeitsmenue("ExtrasMenue", QStringLiteral("E&xtras"));
    exportV_ = untermenue(extrasMenue_, "ExportV", QStringLiteral("Export als Textdatei"));
    connect(eintrag(exportV_, "NotenAlsText", QStringLiteral("Noten als Text")), &QAction::triggered, this,
            &Hauptfenster::exportAlsText);
    connect(eintrag(exportV_, "NotenAlsZiffern", QStringLiteral("Noten als Ziffern")), &QAction::triggered, this,
            &Hauptfenster::exportAlsZiffern);
    klassenuebersicht_ = eintrag(extrasMenue_, "KlassenuebersichtOeffnen", QStringLiteral("&Klassenübersicht"));
    connect(klassenuebersicht_, &QAction::triggered, this, &Hauptfenster::klassenuebersichtZeigen);
    new Importanbindung(*kontext_, extrasMenue_);
    connect(eintrag(extrasMenue_, "VorlagenfensterOeffnen", QStringLiteral("Bemerkungen Auswahl")), &QAction::triggered,
            bemerkungen_, &Bemerkungen::vorlagenfensterOeffnen);
    connect(eintrag(extrasMenue_, "BemFenst_aud", QStringLiteral("Bemerkungsfenster öffnen")), &QAction::triggered,
            bemerkungen_, &Bemerkungen::bemerkungsfensterOeffnen);
    connect(eintrag(extrasMenue_, "BemFenst_zu", QStringLiteral("Bemerkungsfenster schließen")), &QAction::triggered,
            bemerkungen_, &Bemerkungen::bemerkungsfensterSchliessen);
}

void Hauptfenster::Menue(bool test)
{
    testdateiMenue_->menuAction()->setVisible(test);
    dateiMenue_->menuAction()->setVisible(!test);
    einstellungenM_->menuAction()->setVisible(!test);
}

void Hauptfenster::Hauptmenue(bool test)
{
    startMenue_->menuAction()->setVisible(false);
    Diverse(test);
    Menue(test);
    testeinstellungen_->setVisible(test);
    if (test)
        testeinstellungen_->raise();
    zeigeDateien();
    if (erststart_ && dialoge_->frage(QStringLiteral("Wollen Sie zuerst Farbein-\rstellungen vornehmen?")))
        farbenZeigen();
}

} // namespace quenlar
