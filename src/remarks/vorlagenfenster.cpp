// The template window: three remark templates kept in a .bem file.
#include "vorlagenfenster.h"

#include "base/gestaltung.h"
#include "base/zeichenwache.h"
#include "base/bytesatz.h"
#include "files/dateiwache.h"
#include "files/falldatei.h"
#include "remarks/bemerkungstext.h"
#include "base/dialoge.h"

#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace quenlar {

namespace {
// The same filter serves both the open dialog and the save dialog.
const QString filter = QStringLiteral("Bemerkungsdatei (*.bem)");
const QString titel = QStringLiteral("Auswahl Bemerkungen");
} // namespace

// Builds the menu, the fixed-size page area and, from Tabelle, one memo and one transfer button
// per page. The starting texts then become the saved state, so a fresh window counts as unsaved
// only after an edit.
Vorlagenfenster::Vorlagenfenster(Dialoge *dialoge, const QString &ordner, QWidget *eltern, Dateiwache *wache)
    : QMainWindow(eltern, Qt::Tool | Qt::WindowStaysOnTopHint), dialoge_(dialoge), wache_(wache), ordner_(ordner)
{
    setObjectName(QStringLiteral("BemAuswahl"));
    setWindowTitle(titel);
    setAccessibleName(titel);
    setAutoFillBackground(true);
    setHintergrund(this, QColor(0xD1, 0xC4, 0xBA));

    QMenu *datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("VorlagenDatei"));
    auto eintrag = [this, datei](const char *name, const QString &text, void (Vorlagenfenster::*was)()) {
        QAction *a = datei->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, was);
        return a;
    };
    eintrag("VorlagenOeffnen", QStringLiteral("Ö&ffnen"), &Vorlagenfenster::vorlagenOeffnen);
    speichern_ = eintrag("VorlagenSpeichern", QStringLiteral("&Speichern"), &Vorlagenfenster::vorlagenSpeichern);
    // Speichern stays off until a file has been opened or saved under a name, because until then
    // datei_ is empty and there is nowhere to write.
    speichern_->setEnabled(false);
    eintrag("VorlagenSpeichernUnter", QStringLiteral("Speichern &unter"), &Vorlagenfenster::vorlagenSpeichernUnter);
    eintrag("VorlagenSchliessen", QStringLiteral("S&chließen"), &Vorlagenfenster::vorlagenSchliessen);

    auto *flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("BemAuswahlFlaeche"));
    flaeche->setFixedSize(Breite, Hoehe);
    setCentralWidget(flaeche);
    // Escape only hides the window, so unsaved texts stay in the memos and are still caught by
    // trotzdemFortfahren later.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const auto erzeuge = [this](const Steuerzeile &s, int k, QWidget *seite) -> QWidget * {
        if (s.art == Steuerzeile::Art::Seiten)
            return nullptr;
        if (s.art == Steuerzeile::Art::Memo) {
            auto *m = new QPlainTextEdit(seite);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setTabChangesFocus(true);
            m->setAccessibleName(QStringLiteral("Vorlage für Bemerkung %1").arg(k));
            zeichenWachen(m, dialoge_);
            // memos_ and knoepfe_ are filled by page number here. Every later access through k - 1
            // relies on the table yielding one memo and one button for each page.
            return memos_[k - 1] = m;
        }
        auto *b = new QPushButton(QString::fromUtf8(s.text), seite);
        b->setEnabled(false);
        b->setAccessibleName(b->text());
        b->setAccessibleDescription(QStringLiteral("Fügt die markierte Stelle der Vorlage in Bemerkung %1 ein").arg(k));
        // k is captured by value, so each button transfers from its own page.
        connect(b, &QPushButton::clicked, this, [this, k] { vorlageUebertragen(k); });
        return knoepfe_[k - 1] = b;
    };
    seiten_ = qobject_cast<QTabWidget *>(baueSteuerelemente(flaeche, {Tabelle, erzeuge, "TabSheet#"}).front());
    seiten_->setAccessibleName(QStringLiteral("Vorlagen"));
    // The placeholder on page 3 is set before standMerken, so it belongs to the saved state and
    // does not count as unsaved.
    memos_[2]->setPlainText(QStringLiteral("keine"));
    seiten_->setCurrentIndex(2);
    standMerken();
}

void Vorlagenfenster::standMerken()
{
    for (int k = 0; k < Seiten; ++k)
        stand_[k] = memos_[k]->toPlainText();
}

bool Vorlagenfenster::ungespeichert() const
{
    // Any page whose text differs from the text stored at the last open or save makes the whole
    // set unsaved.
    for (int k = 0; k < Seiten; ++k)
        if (memos_[k]->toPlainText() != stand_[k])
            return true;
    return false;
}

bool Vorlagenfenster::trotzdemFortfahren()
{
    if (!ungespeichert())
        return true;
    // The question names the file when one is known, and speaks of the templates in general
    // otherwise.
    const QString welche = datei_.isEmpty() ? QStringLiteral("Die Bemerkungsvorlagen sind")
                                            : QStringLiteral("Die Bemerkungsvorlagen (") + QFileInfo(datei_).fileName()
            + QStringLiteral(") sind");
    // This callback runs when the teacher chooses to save. The window is raised so that a save
    // dialog or a length warning has a visible owner. It returns true only when the save removed
    // every difference, so a cancelled or failed save still stops the caller.
    return vorVerlustFragen(dialoge_, welche + QStringLiteral(" noch nicht gespeichert!\rTrotzdem fortfahren?"), [this] {
        show();
        raise();
        if (datei_.isEmpty())
            vorlagenSpeichernUnter();
        else
            vorlagenSpeichern();
        return !ungespeichert();
    });
}

void Vorlagenfenster::setUebertragen(bool an, const QString &caption)
{
    // An empty caption falls back to "Übertragen". Text and accessible name are set only when they
    // actually change.
    const QString text = caption.isEmpty() ? QStringLiteral("Übertragen") : caption;
    for (QPushButton *b : knoepfe_) {
        b->setEnabled(an);
        if (b->text() != text) {
            b->setText(text);
            b->setAccessibleName(text);
        }
    }
}

void Vorlagenfenster::vorlagenOeffnen()
{
    // Without dialogs no file can be chosen, so opening does nothing.
    if (!dialoge_)
        return;
    if (!trotzdemFortfahren())
        return;
    const QString pfad = dialoge_->dateiOeffnen(QStringLiteral("Bemerkungsdatei öffnen"), filter, ordner_);
    if (pfad.isEmpty())
        return;
    QString fehler;
    // All three records or nothing: a failed read leaves the templates and the file as they were.
    if (!vorlagen_.lesen(pfad, fehler)) {
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
        return;
    }
    const QFileInfo info(pfad);
    // The opened path is handed to wache_, whose answer governs later overwrites of this file in
    // schreiben.
    if (wache_)
        wache_->merken(pfad);
    datei_ = info.absoluteFilePath();
    // The opened file's folder becomes the start folder for the next file dialog.
    ordner_ = info.absolutePath();
    setWindowTitle(titel + u' ' + info.fileName());
    for (int k = 1; k <= Seiten; ++k)
        memos_[k - 1]->setPlainText(alsAnzeigetext(vorlagen_.text(k)));
    // The texts just loaded become the saved state, so opening alone leaves nothing unsaved.
    standMerken();
    speichern_->setEnabled(true);
}

bool Vorlagenfenster::passenAlle()
{
    for (int k = 1; k <= Seiten; ++k) {
        // The length is taken in record form after conversion. A text of 2999 characters with one
        // line break therefore comes to 3000 and still fits, as long as every character converts
        // to one byte.
        const QString text = alsSatztext(memos_[k - 1]->toPlainText());
        if (Bemerkungsvorlagen::passt(text))
            continue;
        // Only the first page that does not fit is shown, focused and reported; the loop stops
        // there.
        seiten_->setCurrentIndex(k - 1);
        memos_[k - 1]->setFocus(Qt::OtherFocusReason);
        if (dialoge_)
            dialoge_->meldung(Dialoge::Art::Warnung,
                              QStringLiteral("Die Vorlage für Bemerkung %1 ist %2 Zeichen lang; eine Vorlage fasst "
                                             "höchstens %3 Zeichen.\rBitte kürzen Sie sie. Die Vorlagen wurden nicht "
                                             "gespeichert.")
                                  .arg(k)
                                  .arg(nachCp1252(text).size())
                                  .arg(Bemerkungsvorlagen::TextMax));
        return false;
    }
    return true;
}

// setText cannot refuse a text here, because both save paths call passenAlle first. Each record
// therefore gets its memo's text.
bool Vorlagenfenster::schreiben(const QString &pfad)
{
    // The bytes behind each zero byte are carried over from the file last read.
    Bemerkungsvorlagen neu = vorlagen_;
    for (int k = 1; k <= Seiten; ++k)
        neu.setText(k, alsSatztext(memos_[k - 1]->toPlainText()));
    QString fehler;
    const auto schreiben = [&] { return neu.schreiben(pfad, fehler); };
    // Without a guard, the plain write result is mapped to the same outcomes, so the rest of the
    // method treats both paths alike.
    const auto ergebnis = wache_ ? wache_->ueberschreiben(pfad, schreiben)
                                 : schreiben() ? Dateiwache::Ergebnis::Geschrieben : Dateiwache::Ergebnis::Fehlgeschlagen;
    if (ergebnis == Dateiwache::Ergebnis::Fehlgeschlagen && dialoge_)
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
    // AndererName leads to the save-as dialog. That call sets datei_ itself on success, while this
    // call still returns false, so its own caller changes nothing.
    if (ergebnis == Dateiwache::Ergebnis::AndererName)
        vorlagenSpeichernUnter();
    if (ergebnis != Dateiwache::Ergebnis::Geschrieben)
        return false;
    // Only a written file becomes vorlagen_ and the saved state. The bytes kept behind each zero
    // byte therefore match what is on disk.
    vorlagen_ = neu;
    standMerken();
    return true;
}

void Vorlagenfenster::vorlagenSpeichern()
{
    // Without a file name there is nothing to write to; the save-as path covers that case.
    if (datei_.isEmpty() || !passenAlle())
        return;
    schreiben(datei_);
}

void Vorlagenfenster::vorlagenSpeichernUnter()
{
    if (!dialoge_ || !passenAlle())
        return;
    const QString pfad = speicherZiel(*dialoge_, QStringLiteral("Bemerkungsdatei speichern unter"), filter, ordner_,
                                      QFileInfo(datei_).fileName(), QStringLiteral(".bem"), true);
    if (pfad.isEmpty())
        return;
    const QFileInfo info(pfad);
    // datei_, ordner_ and the title change only after the file was actually written.
    if (!schreiben(info.absoluteFilePath()))
        return;
    datei_ = info.absoluteFilePath();
    ordner_ = info.absolutePath();
    speichern_->setEnabled(true);
    // The caption names the file that "Speichern" now writes to.
    setWindowTitle(titel + u' ' + info.fileName());
}

void Vorlagenfenster::vorlagenSchliessen()
{
    // Closing only hides the window, and only after unsaved templates were saved or knowingly
    // given up.
    if (trotzdemFortfahren())
        hide();
}

void Vorlagenfenster::vorlageUebertragen(int k)
{
    // Without a selection the clipboard holds something from elsewhere: it must not land in a
    // pupil's remark unseen.
    if (!memos_[k - 1]->textCursor().hasSelection()) {
        if (dialoge_)
            dialoge_->meldung(Dialoge::Art::Information,
                              QStringLiteral("Bitte erst in der Vorlage den Text markieren, der übertragen werden soll."));
        return;
    }
    // The selection goes to the clipboard first, because receivers of uebertragen paste the
    // clipboard into remark k.
    memos_[k - 1]->copy();
    emit uebertragen(k);
}

} // namespace quenlar
