#pragma once
// The template window BemAuswahl: three template texts, read from and saved to a .bem file, and
// the buttons that transfer a template's selected passage into the same-numbered remark.

#include "remarks/bemvorlagen.h"
#include "base/fenstertabelle.h"

#include <QMainWindow>

#include <array>

class QAction;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace quenlar {

class Dateiwache;
class Dialoge;

class Vorlagenfenster : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int Seiten = Bemerkungsvorlagen::Anzahl;
    static constexpr int Breite = 567, Hoehe = 173;   // client size below the menu
    static constexpr std::array<Steuerzeile, 3> Tabelle{{
        {Steuerzeile::Art::Seiten, "VorlagenSeiten", "Bemerkung #", QRect(0, 3, 566, 169), 11, false, false},
        {Steuerzeile::Art::Memo, "Bem#M", "", QRect(1, 3, 555, 110), 11, false, true},
        {Steuerzeile::Art::Knopf, "Ueber#B", "Übertragen", QRect(1, 118, 555, 23), 11, false, true},
    }};

    // `ordner` is the folder the file dialogs start in until a file is opened or saved; `wache`
    // keeps the window from writing over a template file that another program changed.
    Vorlagenfenster(Dialoge *dialoge, const QString &ordner, QWidget *eltern, Dateiwache *wache = nullptr);

    // k = 1..3.
    QPlainTextEdit *vorlage(int k) const { return memos_[k - 1]; }
    QPushButton *ueber(int k) const { return knoepfe_[k - 1]; }
    QTabWidget *pageControl() const { return seiten_; }
    QAction *speichern1() const { return speichern_; }
    QString vorlagendatei() const { return datei_; }
    QString vorlagenordner() const { return ordner_; }

    // The transfer buttons work while a Falldatei is open; `caption` names the current pupil
    // (empty: the window's own caption).
    void setUebertragen(bool an, const QString &caption);

    // The templates differ from what was last opened or saved (at start: the window's own texts).
    bool ungespeichert() const;
    // Asks before unsaved templates could be lost, with the buttons of the class file's question;
    // "Speichern" saves them first. False: the teacher keeps them.
    bool trotzdemFortfahren();

    void vorlagenOeffnen();
    void vorlagenSpeichern();
    void vorlagenSpeichernUnter();
    void vorlagenSchliessen();
    // Copies template k's selection to the clipboard and asks for the clipboard to be pasted
    // into remark k; with nothing selected it says so and pastes nothing.
    void vorlageUebertragen(int k);

signals:
    void uebertragen(int k);

private:
    // False, with a message and the template shown, when a template does not fit its record.
    bool passenAlle();
    bool schreiben(const QString &pfad);
    void standMerken();

    Dialoge *dialoge_;
    Dateiwache *wache_;
    QString ordner_;
    QString datei_;
    Bemerkungsvorlagen vorlagen_;
    QTabWidget *seiten_ = nullptr;
    std::array<QPlainTextEdit *, Seiten> memos_{};
    std::array<QPushButton *, Seiten> knoepfe_{};
    QAction *speichern_ = nullptr;
    std::array<QString, Seiten> stand_{};
};

} // namespace quenlar
