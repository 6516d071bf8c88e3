// The menus of the main window: the start menus shown from the first frame and the working menus
// built with the working controls, switched by mode. Each menu is a table of its items; the
// subsystems add their own items where the table leaves them room.

#include "hauptfenster.h"

#include "base/einstellungen.h"
#include "halbjahr/halbjahrfenster.h"
#include "import/importanbindung.h"
#include "mappe/mappenfenster.h"
#include "remarks/bemerkungen.h"
#include "selftest/testpanels.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <functional>
#include <vector>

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

// One row of a menu's table.
struct Menuezeile {
    enum Art { Befehl, Trenner, Untermenue, Anbau };
    Art art = Befehl;
    const char *name = nullptr;
    QString text;
    const char *taste = nullptr;
    // A command: what it runs. An addition: what adds a subsystem's items at this place.
    std::function<void()> befehl;
    bool aktiv = true;
    bool haken = false;   // checkable and checked
    // Where the action or the submenu is kept, when the window needs it later.
    QAction **aktion = nullptr;
    QMenu **menue = nullptr;
    std::vector<Menuezeile> unter;
};

Menuezeile trenner(QAction **aktion = nullptr)
{
    Menuezeile z;
    z.art = Menuezeile::Trenner;
    z.aktion = aktion;
    return z;
}

Menuezeile untermenue(const char *name, const QString &text, QMenu **menue, std::vector<Menuezeile> unter = {})
{
    Menuezeile z;
    z.art = Menuezeile::Untermenue;
    z.name = name;
    z.text = text;
    z.menue = menue;
    z.unter = std::move(unter);
    return z;
}

Menuezeile anbau(std::function<void()> f)
{
    Menuezeile z;
    z.art = Menuezeile::Anbau;
    z.befehl = std::move(f);
    return z;
}

void fuellen(QMenu *menue, QObject *kontext, const std::vector<Menuezeile> &zeilen)
{
    for (const Menuezeile &z : zeilen) {
        switch (z.art) {
        case Menuezeile::Befehl: {
            QAction *a = menue->addAction(z.text);
            a->setObjectName(QString::fromLatin1(z.name));
            a->setEnabled(z.aktiv);
            if (z.taste)
                a->setShortcut(QKeySequence(QString::fromLatin1(z.taste)));
            if (z.haken) {
                a->setCheckable(true);
                a->setChecked(true);
            }
            QObject::connect(a, &QAction::triggered, kontext, z.befehl);
            if (z.aktion)
                *z.aktion = a;
            break;
        }
        case Menuezeile::Trenner: {
            QAction *a = menue->addSeparator();
            if (z.aktion)
                *z.aktion = a;
            break;
        }
        case Menuezeile::Untermenue: {
            QMenu *m = menue->addMenu(z.text);
            m->setObjectName(QString::fromLatin1(z.name));
            if (z.menue)
                *z.menue = m;
            fuellen(m, kontext, z.unter);
            break;
        }
        case Menuezeile::Anbau:
            z.befehl();
            break;
        }
    }
}

Menuezeile eintrag(const char *name, const QString &text, std::function<void()> befehl, const char *taste = nullptr,
                   QAction **aktion = nullptr, bool aktiv = true)
{
    Menuezeile z;
    z.name = name;
    z.text = text;
    z.taste = taste;
    z.befehl = std::move(befehl);
    z.aktion = aktion;
    z.aktiv = aktiv;
    return z;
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
    fuellen(datei3_, this,
            {eintrag("VersE", QStringLiteral("Versetzungsentscheidung"), [this] { VersEClick(); }),
             eintrag("EntTest", QStringLiteral("Entscheiden Sie selbst"), [this] { EntTestClick(); }),
             eintrag("Programmende1", QStringLiteral("Programmende"), [this] { ProgrammendeClick(); })});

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
    fuellen(hilfeM_, this,
            {eintrag("Inhalt1", QStringLiteral("Inhalt"), [this] { Inhalt1Click(); }),
             eintrag("Info1", QStringLiteral("Info"), [this] { Info1Click(); })});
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
    Klassendatei *d = datei_;
    // The file commands, quick prints, export, import and remarks come with their own windows;
    // the Konferenzmappe and the half-year conference come before the separator after the prints.
    QAction *nachDruck = nullptr;
    datei1_ = arbeitsmenue("Datei1", QStringLiteral("&Datei"));
    fuellen(datei1_, this,
            {eintrag("NeueDateianlegen1", QStringLiteral("&Neue Datei anlegen"), [this] { NeueDateianlegen1Click(); }),
             eintrag("Oeffnen", QStringLiteral("Datei ö&ffnen"), [d] { d->oeffnen(); }),
             eintrag("Speichern", QStringLiteral("Datei &speichern"), [d] { d->speichern(); }, "Ctrl+S", &speichern_, false),
             eintrag("SpeichernU", QStringLiteral("Datei speichern &unter"), [d] { d->speichernUnter(); }, nullptr,
                     &speichernU_, false),
             untermenue("Sortieren", QStringLiteral("Daten s&ortieren"), &sortieren_,
                        {eintrag("NachNamen1", QStringLiteral("Nach &Namen"), [d] { d->nachNamenSortieren(); })}),
             eintrag("Dateiende", QStringLiteral("Datei s&chließen"), [d] { d->schliessen(); }, nullptr, &dateiende_,
                     false),
             trenner(),
             untermenue("DS_Druck", QStringLiteral("Datei Schnelldruck"), &dsDruck_),
             trenner(&nachDruck),
             eintrag("EndeNoten", QStringLiteral("Ende Noteneingabe"), [this] { NotenendeClick(); }),
             eintrag("Ende", QStringLiteral("Programmende"), [this] { ProgrammendeClick(); })});
    mappe_ = new Mappenoeffner(*kontext_, datei1_, nachDruck);

    datei2_ = arbeitsmenue("Datei2", QStringLiteral("&Datei"));
    fuellen(datei2_, this,
            {eintrag("LadenTestdatei1", QStringLiteral("Laden Testdatei"), [this] { testPanels_->LadenTestdatei1Click(); }),
             untermenue("Drucken", QStringLiteral("Schnelldruck Testdatei"), &testDruck_),
             eintrag("EndeTest", QStringLiteral("Ende Test"), [this] { EndeTestClick(); }),
             eintrag("Prrogrammende1", QStringLiteral("Programmende"), [this] { ProgrammendeClick(); })});
    testPanels_->setMenue(datei2_);

    std::vector<Menuezeile> aktivieren;
    for (int i = 0; i < int(aktivierenEintraege.size()); ++i)
        aktivieren.push_back(eintrag(aktivierenEintraege[i].first, QString::fromUtf8(aktivierenEintraege[i].second),
                                     [d, i] { d->fachFuerAlleAusMenue(i); }));
    Menuezeile erlaeuterung = eintrag("Erlau", QStringLiteral("Erläuterung"), [this] { ErlauClick(); }, nullptr, &erlau_);
    erlaeuterung.haken = true;
    einstellungenM_ = arbeitsmenue("Einstellungen", QStringLiteral("&Einstellungen"));
    fuellen(einstellungenM_, this,
            {erlaeuterung, eintrag("Farben", QStringLiteral("Farben"), [this] { FarbenClick(); }),
             untermenue("aktivieren", QStringLiteral("Fach aktivieren/deaktivieren alle Schüler"), &aktivierenM_,
                        std::move(aktivieren))});
    halbjahr_ = new Halbjahresoeffner(*kontext_, datei1_, nachDruck, einstellungenM_);

    extras1_ = arbeitsmenue("Extras1", QStringLiteral("E&xtras"));
    fuellen(extras1_, this,
            {untermenue("ExportV", QStringLiteral("Export als Textdatei"), &exportV_,
                        {eintrag("NotenalsText1", QStringLiteral("Noten als Text"), [this] { NotenalsText1Click(); }),
                         eintrag("NotenalsZiffern1", QStringLiteral("Noten als Ziffern"), [this] { NotenalsZiffern1Click(); })}),
             eintrag("Klassenuebersicht1", QStringLiteral("&Klassenübersicht"), [this] { KlassenuebersichtClick(); },
                     nullptr, &klassenuebersicht_),
             anbau([this] { new Importanbindung(*kontext_, extras1_); }),
             eintrag("BemerkungeAuswahl1", QStringLiteral("Bemerkungen Auswahl"),
                     [this] { bemerkungen_->BemerkungeAuswahl1Click(); }),
             eintrag("BemFenst_aud", QStringLiteral("Bemerkungsfenster öffnen"), [this] { bemerkungen_->BemFenst_audClick(); }),
             eintrag("BemFenst_zu", QStringLiteral("Bemerkungsfenster schließen"),
                     [this] { bemerkungen_->BemFenst_zuClick(); })});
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
    if (erststart() && dialoge_->frage(QStringLiteral("Wollen Sie zuerst Farbein-\rstellungen vornehmen?")))
        FarbenClick();
}

} // namespace quenlar
