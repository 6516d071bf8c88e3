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
    {"Religion1", "Religion"}, {"Geschichtrepolitik1", "Geschichte/Politik"}, {"Erdkunde1", "Erdkunde"},
    {"Biologie1", "Biologie"}, {"P", "Physik"}, {"Chemie1", "Chemie"},
    {"Wahlpflichtunterricht1", "Wahlpflichtunterricht"}, {"Technik2", "Technik"}, {"Technik1", "Wirtschaft"},
    {"Hauswirtschaft2", "Hauswirtschaft"}, {"Hauswirtschaft1", "Musik"}, {"Kunst1", "Kunst"},
    {"Textilgestaltung1", "Textilgestaltung"}, {"Sport1", "Sport"}}};
} // namespace

void TZIMHaupt::baueStartmenues()
{
    // The menus carry Alt shortcuts, so the keyboard reaches every command.
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));

    datei3_ = leiste->addMenu(QStringLiteral("&Datei"));
    datei3_->setObjectName(QStringLiteral("Datei3"));
    kuerzelNurWennSichtbar(datei3_);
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
    const int letztes = letztesSchuljahr(QDate::currentDate());
    schuljahre_.assign(size_t(letztes) + 1, nullptr);
    for (int i = 1; i <= letztes; ++i) {
        const QString name = QStringLiteral("N%1").arg(2004 + i);
        QAction *a = schuljahr1_->addAction(schuljahrText(i));
        a->setObjectName(name);
        a->setCheckable(true);
        jahre->addAction(a);
        schuljahre_[size_t(i)] = a;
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
    kuerzelNurWennSichtbar(m);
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
    mappe_ = new Mappenoeffner(*kontext_, datei1_, nullptr);
    QAction *nachMappe = datei1_->addSeparator();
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
    halbjahr_ = new Halbjahresoeffner(*kontext_, datei1_, nachMappe, einstellungenM_);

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

} // namespace quenlar
