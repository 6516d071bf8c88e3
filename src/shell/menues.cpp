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
    // The bar shows this action's text, not the menu's title. The title is read once here, so
    // later title changes are not followed.
    QAction *a = m->menuAction();
    const QString titel = m->title();
    const auto anpassen = [a, titel] {
        const QString soll = a->isVisible() ? titel : QString(titel).remove(u'&');
        // setText emits changed, which runs this lambda again. The comparison ends that loop,
        // because equal text sets nothing.
        if (a->text() != soll)
            a->setText(soll);
    };
    // setVisible also emits changed, so the mode switches that show or hide a menu reach this
    // lambda. With the menu as context, the connection ends when the menu is destroyed.
    QObject::connect(a, &QAction::changed, m, anpassen);
    // Run once for the state the menu already has.
    anpassen();
}

// One row of a menu's table.
struct Menuezeile {
    // Anbau adds no item of its own: its befehl runs while the menu is being filled.
    enum Art { Befehl, Trenner, Untermenue, Anbau };
    Art art = Befehl;
    const char *name = nullptr;
    QString text;
    // A key-sequence string parsed by QKeySequence; null means the item gets no shortcut.
    const char *taste = nullptr;
    // A command: what it runs. An addition: what adds a subsystem's items at this place.
    std::function<void()> befehl;
    // False leaves the item disabled until the window enables it through the stored action.
    bool aktiv = true;
    bool haken = false;   // checkable and checked
    // Where the action or the submenu is kept, when the window needs it later.
    QAction **aktion = nullptr;
    QMenu **menue = nullptr;
    // The rows of a submenu, filled recursively; an empty list leaves the submenu for other code
    // to fill.
    std::vector<Menuezeile> unter;
};

// Storing the separator gives callers an anchor to insert items before, as with nachDruck.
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

// The function runs at its place in the table, when only the rows above it exist in the menu.
Menuezeile anbau(std::function<void()> f)
{
    Menuezeile z;
    z.art = Menuezeile::Anbau;
    z.befehl = std::move(f);
    return z;
}

// Rows are handled in table order. Every pointer a row stores is written during this call, so
// those members are valid only afterwards.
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
            // The befehl runs with kontext as receiver, so the connection is dropped when kontext
            // is destroyed.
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
            // Submenus are filled depth-first, before the rows that follow them in the table.
            fuellen(m, kontext, z.unter);
            break;
        }
        case Menuezeile::Anbau:
            z.befehl();
            break;
        }
    }
}

// The defaults give an enabled command with no shortcut whose action is not kept.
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
    {"AlleReligion", "Religion"}, {"AlleGeschichte", "Geschichte/Politik"}, {"AlleErdkunde", "Erdkunde"},
    {"AlleBiologie", "Biologie"}, {"AllePhysik", "Physik"}, {"AlleChemie", "Chemie"},
    {"AlleWPU", "Wahlpflichtunterricht"}, {"AlleTechnik", "Technik"}, {"AlleWirtschaft", "Wirtschaft"},
    {"AlleHauswirtschaft", "Hauswirtschaft"}, {"AlleMusik", "Musik"}, {"AlleKunst", "Kunst"},
    {"AlleTextilgestaltung", "Textilgestaltung"}, {"AlleSport", "Sport"}}};
} // namespace

// The bar order follows the order of the calls below: Datei, Hinweis, Schuljahr, Hilfe. Working
// menus are later inserted before hinweis_, so this must run before baueArbeitsmenues.
void Hauptfenster::baueStartmenues()
{
    // The menus carry Alt shortcuts, so the keyboard reaches every command.
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));

    startMenue_ = leiste->addMenu(QStringLiteral("&Datei"));
    startMenue_->setObjectName(QStringLiteral("StartMenue"));
    kuerzelNurWennSichtbar(startMenue_);
    fuellen(startMenue_, this,
            {eintrag("VersE", QStringLiteral("Versetzungsentscheidung"), [this] { entscheidungsmodusStarten(); }),
             eintrag("EntTest", QStringLiteral("Entscheiden Sie selbst"), [this] { selbsttestStarten(); }),
             eintrag("StartProgrammende", QStringLiteral("Programmende"), [this] { programmBeenden(); })});

    // Hinweis is a plain action in the bar, not a menu.
    hinweis_ = leiste->addAction(QStringLiteral("&Hinweis"));
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    connect(hinweis_, &QAction::triggered, this, &Hauptfenster::hinweisZeigen);

    schuljahrMenue_ = leiste->addMenu(QStringLiteral("&Schuljahr"));
    schuljahrMenue_->setObjectName(QStringLiteral("SchuljahrMenue"));
    // Because the group is exclusive, checking one school year unchecks the one checked before.
    auto *jahre = new QActionGroup(this);
    jahre->setExclusive(true);
    const int letztes = letztesSchuljahr(QDate::currentDate());
    // Slot 0 stays null, so a year number i indexes its action directly. With letztes = 3 the
    // vector has 4 slots.
    schuljahre_.assign(size_t(letztes) + 1, nullptr);
    for (int i = 1; i <= letztes; ++i) {
        // For example, i = 3 gives the object name "N2007".
        const QString name = QStringLiteral("N%1").arg(2004 + i);
        QAction *a = schuljahrMenue_->addAction(schuljahrText(i));
        a->setObjectName(name);
        a->setCheckable(true);
        jahre->addAction(a);
        schuljahre_[size_t(i)] = a;
        // i is captured by value, so each action passes its own year.
        connect(a, &QAction::triggered, this, [this, i] { schuljahrWaehlen(i); });
    }

    hilfeMenue_ = leiste->addMenu(QStringLiteral("Hi&lfe"));
    hilfeMenue_->setObjectName(QStringLiteral("Hilfe"));
    fuellen(hilfeMenue_, this,
            {eintrag("HilfeInhalt", QStringLiteral("Inhalt"), [this] { hilfeZeigen(); }),
             eintrag("HilfeInfo", QStringLiteral("Info"), [this] { informationZeigen(); })});
}

// Each new menu is inserted directly before hinweis_, so successive calls keep their creation
// order between the start menu and Hinweis.
QMenu *Hauptfenster::arbeitsmenue(const char *name, const QString &titel)
{
    // Between the start menu and "Hinweis", where the working menus have always stood.
    auto *m = new QMenu(titel, menuBar());
    m->setObjectName(QString::fromLatin1(name));
    menuBar()->insertMenu(hinweis_, m);
    // Hidden before kuerzelNurWennSichtbar runs, so its '&' is stripped at once and no hidden
    // working menu competes for the Alt key.
    m->menuAction()->setVisible(false);
    kuerzelNurWennSichtbar(m);
    return m;
}

void Hauptfenster::baueArbeitsmenues()
{
    // The lambdas capture this pointer by value and keep calling the object that datei_ held at
    // build time.
    Klassendatei *d = datei_;
    // The file commands, quick prints, export, import and remarks come with their own windows;
    // the Konferenzmappe and the half-year conference come before the separator after the prints.
    QAction *nachDruck = nullptr;
    dateiMenue_ = arbeitsmenue("DateiMenue", QStringLiteral("&Datei"));
    fuellen(dateiMenue_, this,
            {eintrag("NeueDatei", QStringLiteral("&Neue Datei anlegen"), [this] { neueDateiAnlegen(); }),
             eintrag("Oeffnen", QStringLiteral("Datei ö&ffnen"), [d] { d->oeffnen(); }),
             eintrag("Speichern", QStringLiteral("Datei &speichern"), [d] { d->speichern(); }, "Ctrl+S", &speichern_, false),
             eintrag("SpeichernU", QStringLiteral("Datei speichern &unter"), [d] { d->speichernUnter(); }, nullptr,
                     &speichernU_, false),
             untermenue("Sortieren", QStringLiteral("Daten s&ortieren"), &sortieren_,
                        {eintrag("NachNamen", QStringLiteral("Nach &Namen"), [d] { d->nachNamenSortieren(); })}),
             eintrag("Dateiende", QStringLiteral("Datei s&chließen"), [d] { d->schliessen(); }, nullptr, &dateiende_,
                     false),
             trenner(),
             untermenue("DS_Druck", QStringLiteral("Datei Schnelldruck"), &dsDruck_),
             trenner(&nachDruck),
             eintrag("EndeNoten", QStringLiteral("Ende Noteneingabe"), [this] { noteneingabeBeenden(); }),
             eintrag("Ende", QStringLiteral("Programmende"), [this] { programmBeenden(); })});
    // This must come after fuellen, which sets nachDruck.
    mappe_ = new Mappenoeffner(*kontext_, dateiMenue_, nachDruck);

    testdateiMenue_ = arbeitsmenue("TestdateiMenue", QStringLiteral("&Datei"));
    fuellen(testdateiMenue_, this,
            {eintrag("TestdateiLaden", QStringLiteral("Laden Testdatei"), [this] { testPanels_->testdateiLaden(); }),
             untermenue("Drucken", QStringLiteral("Schnelldruck Testdatei"), &testDruck_),
             eintrag("EndeTest", QStringLiteral("Ende Test"), [this] { selbsttestBeenden(); }),
             eintrag("TestProgrammende", QStringLiteral("Programmende"), [this] { programmBeenden(); })});
    testPanels_->setMenue(testdateiMenue_);

    std::vector<Menuezeile> aktivieren;
    // Index i goes to the class file unchanged. By the table's rule, "Technik" at i = 7 selects
    // slot 13.
    for (int i = 0; i < int(aktivierenEintraege.size()); ++i)
        aktivieren.push_back(eintrag(aktivierenEintraege[i].first, QString::fromUtf8(aktivierenEintraege[i].second),
                                     [d, i] { d->fachFuerAlleAusMenue(i); }));
    Menuezeile erlaeuterung = eintrag("Erlau", QStringLiteral("Erläuterung"), [this] { erlaeuterungenUmschalten(); }, nullptr, &erlau_);
    // Erläuterung starts checkable and already checked.
    erlaeuterung.haken = true;
    einstellungenMenue_ = arbeitsmenue("Einstellungen", QStringLiteral("&Einstellungen"));
    fuellen(einstellungenMenue_, this,
            {erlaeuterung, eintrag("Farben", QStringLiteral("Farben"), [this] { farbenZeigen(); }),
             untermenue("aktivieren", QStringLiteral("Fach aktivieren/deaktivieren alle Schüler"), &aktivierenMenue_,
                        std::move(aktivieren))});
    // This needs dateiMenue_, nachDruck and einstellungenMenue_, so it must follow their
    // construction.
    halbjahr_ = new Halbjahresoeffner(*kontext_, dateiMenue_, nachDruck, einstellungenMenue_);

    extrasMenue_ = arbeitsmenue("ExtrasMenue", QStringLiteral("E&xtras"));
    fuellen(extrasMenue_, this,
            {untermenue("ExportV", QStringLiteral("Export als Textdatei"), &exportMenue_,
                        {eintrag("NotenAlsText", QStringLiteral("Noten als Text"), [this] { exportAlsText(); }),
                         eintrag("NotenAlsZiffern", QStringLiteral("Noten als Ziffern"), [this] { exportAlsZiffern(); })}),
             eintrag("KlassenuebersichtOeffnen", QStringLiteral("&Klassenübersicht"), [this] { klassenuebersichtZeigen(); },
                     nullptr, &klassenuebersicht_),
             anbau([this] { new Importanbindung(*kontext_, extrasMenue_); }),
             eintrag("VorlagenfensterOeffnen", QStringLiteral("Bemerkungen Auswahl"),
                     [this] { bemerkungen_->vorlagenfensterOeffnen(); }),
             eintrag("BemFenst_aud", QStringLiteral("Bemerkungsfenster öffnen"), [this] { bemerkungen_->bemerkungsfensterOeffnen(); }),
             eintrag("BemFenst_zu", QStringLiteral("Bemerkungsfenster schließen"),
                     [this] { bemerkungen_->bemerkungsfensterSchliessen(); })});
}

// In test mode only the test's own "Datei" shows; the normal "Datei" and Einstellungen are hidden.
// Extras is not touched here.
void Hauptfenster::menueFuerTest(bool test)
{
    testdateiMenue_->menuAction()->setVisible(test);
    dateiMenue_->menuAction()->setVisible(!test);
    einstellungenMenue_->menuAction()->setVisible(!test);
}

void Hauptfenster::arbeitsmodusZeigen(bool test)
{
    // Hiding the start menu frees its "&Datei" Alt key for the working "Datei" shown next.
    startMenue_->menuAction()->setVisible(false);
    flaecheFuerTest(test);
    menueFuerTest(test);
    testeinstellungen_->setVisible(test);
    // Raised so the test settings are not covered by the working controls.
    if (test)
        testeinstellungen_->raise();
    zeigeDateien();
    // Because of the short circuit, the question is asked only when erststart() is true.
    if (erststart() && dialoge_->frage(QStringLiteral("Wollen Sie zuerst Farbein-\rstellungen vornehmen?")))
        farbenZeigen();
}

} // namespace quenlar
