#pragma once
// The remarks window BemPF: the three remarks of the current case on three pages, each with its
// name, its memo, the separator button and "Schließen", and below them the width control.
// User edits are reported as signals, never the window's own updates.

#include "base/fenstertabelle.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace quenlar {

class Dialoge;

// A remark memo: at most 1000 characters as stored, a line break counting two (CR LF). Typed
// characters beyond the limit are refused with one message per burst; pasted text is cut to fit.
class Bemerkungsmemo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int Max = 1000;

    Bemerkungsmemo(int nummer, QWidget *eltern);

    int nummer() const { return nummer_; }
    // The text in the record's form, CR LF between lines.
    QString satztext() const;
    // Shows a record's text; reported as no edit.
    void zeigeSatztext(const QString &satz);

signals:
    void bearbeitet(int nummer, const QString &satztext);
    void zuLang(const QString &meldung);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void insertFromMimeData(const QMimeData *quelle) override;

private:
    void textGeaendert();
    // Stored length of the text without the current selection.
    qsizetype laengeOhneAuswahl() const;

    int nummer_;
    bool zeigt_ = false;
    bool gemeldet_ = false;   // the limit was announced for the current burst of refused keys
};

// The horizontal up-down: a narrower and a wider arrow, 0..350 in steps of 5, no wrap.
class Breitenregler : public QWidget {
    Q_OBJECT
public:
    static constexpr int Min = 0, Max = 350, Schritt = 5;

    explicit Breitenregler(QWidget *eltern);
    int position() const { return position_; }
    void setPosition(int p);
    QToolButton *schmaler() const { return pfeile_[0]; }
    QToolButton *breiter() const { return pfeile_[1]; }

signals:
    void geklickt(int position);

private:
    std::array<QToolButton *, 2> pfeile_{};
    int position_ = Min;
};

class Bemerkungsfenster : public QWidget {
    Q_OBJECT
public:
    static constexpr int Seiten = 3;
    static constexpr int Breite = 512, Hoehe = 232;   // client size at width position 100
    static constexpr int StartPosition = 0;
    static inline const QString Strich = QString(47, u'-');
    static constexpr std::array<Steuerzeile, 7> Tabelle{{
        {Steuerzeile::Art::Seiten, "BemerkungSeiten", "Bemerkung #", QRect(8, 8, 495, 193), 11, false, false},
        {Steuerzeile::Art::Feld, "Bem#N", "Bemerkung #", QRect(5, 8, 475, 21), 11, false, true},
        {Steuerzeile::Art::Memo, "BemM#", "", QRect(5, 30, 475, 110), 11, false, true},
        {Steuerzeile::Art::Knopf, "Strich#", "&Strich", QRect(6, 145, 85, 19), 11, false, true},
        {Steuerzeile::Art::Knopf, "Schliessen#", "Schließen", QRect(93, 145, 85, 19), 11, false, true},
        {Steuerzeile::Art::Eigen, "UpDown", "", QRect(20, 208, 169, 19), 11, false, false},
        {Steuerzeile::Art::Status, "PFb", "Fensterbreite: ", QRect(192, 208, 121, 19), 11, false, false},
    }};

    // `dialoge` shows the memos' messages; it must outlive the window.
    Bemerkungsfenster(Dialoge *dialoge, QWidget *eltern);

    // k = 1..3.
    Bemerkungsmemo *memo(int k) const { return memos_[k - 1]; }
    QLineEdit *name(int k) const { return namen_[k - 1]; }
    QTabWidget *pageControl() const { return seiten_; }
    Breitenregler *upDown() const { return upDown_; }
    QLabel *pfb() const { return pfb_; }

    // The remark names as stored in the settings; an empty one shows as "Bemerkung k".
    void setNamen(const std::array<QString, Seiten> &namen);
    // The current case's remarks (record form) and the caption naming the pupil; an empty caption
    // keeps the window's own.
    void zeigen(const std::array<QString, Seiten> &bemerkungen, const QString &titel);

    void breiteAendern(int position);
    void strichEinfuegen(int k);
    // Pastes the clipboard into memo k at its caret, replacing its selection, and shows page k.
    void einfuegen(int k);

signals:
    // Remark k edited: its whole text in the record's form.
    void geaendert(int k, const QString &satztext);
    // Name k edited by the user.
    void umbenannt(int k, const QString &name);

private:
    Dialoge *dialoge_;
    QTabWidget *seiten_ = nullptr;
    std::array<Bemerkungsmemo *, Seiten> memos_{};
    std::array<QLineEdit *, Seiten> namen_{};
    Breitenregler *upDown_ = nullptr;
    QLabel *pfb_ = nullptr;
};

} // namespace quenlar
