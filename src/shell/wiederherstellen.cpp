// The main window's part in the recovery copy and the lock: the copy follows every change of
// the table, the start offers what a killed program left, and lines that need no answer go to
// the status bar.
#include "hauptfenster.h"

#include "files/wiederherstellung.h"

#include <QFileInfo>
#include <QStatusBar>

namespace quenlar {

namespace {
// Long enough to be read after looking up from the keyboard.
constexpr int StatusMs = 30 * 1000;
} // namespace

void Hauptfenster::wiederherstellungEinrichten()
{
    connect(datei_, &Klassendatei::statusmeldung, this, &Hauptfenster::statusZeile);
    wiederherstellung_ = std::make_unique<Wiederherstellung>(Wiederherstellung::standardOrdner(), tabelle());
    // The self-test's Testdatei is never edited, and a file opened read-only is not ours to keep.
    wiederherstellung_->erlaubt = [this] { return !testmodus() && !befehle().nurLesen; };
    wiederherstellung_->melden = [this](const QString &t) { statusZeile(t); };
    connect(this, &Hauptfenster::tabelleGeaendert, this, [this] { wiederherstellung_->geaendert(); });

    QStatusBar *zeile = statusBar();
    zeile->setObjectName(QStringLiteral("Statuszeile"));
    zeile->setSizeGripEnabled(false);
    // Shown only while it has something to say: the window's controls keep their room.
    zeile->hide();
    connect(zeile, &QStatusBar::messageChanged, zeile, [zeile](const QString &t) { zeile->setVisible(!t.isEmpty()); });
}

void Hauptfenster::statusZeile(const QString &text)
{
    statusBar()->showMessage(text, StatusMs);
}

void Hauptfenster::wiederherstellungAnbieten()
{
    for (const Wiederherstellungskopie &k : wiederherstellung_->verwaiste()) {
        const QString frage = QStringLiteral("Ungesicherte Änderungen an %1 vom %2 wiederherstellen?")
                                  .arg(QFileInfo(k.original).fileName(),
                                       k.zeit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy, HH:mm")));
        const int wahl = dialoge_->auswahl(Dialoge::Art::Bestaetigung, frage,
                                           {QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen"),
                                            QStringLiteral("Später")});
        if (wahl == 1) {
            Wiederherstellung::entfernen(k.pfad);
            continue;
        }
        if (wahl != 0)
            continue;   // asked again at the next start
        // Opened as a double click on the file opens it, in the decision mode.
        aufbauen();
        beimErstenAktivieren();
        if (!datei_->wiederherstellen(k))
            continue;
        // Opened read-only it gets no copy of its own: the old one stays for the next start.
        if (!befehle().nurLesen)
            wiederherstellung_->uebernehmen(k);
        entscheidungsmodusStarten();
        Titel(tabelle().dateiname);
        // One table is open at a time; the other copies wait for the next start.
        return;
    }
}

} // namespace quenlar
