#pragma once
// The window "Klassenübersicht": the open class file as one table, its summary line, the filter by
// outcome and the copy to the clipboard. It follows the main window's table through
// aktualisieren() and asks the main window to show a case through fallGewaehlt().

#include "overview/klassenuebersicht.h"
#include "base/dialoge.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace quenlar {

class Einstellungen;
class Vorschaufenster;

class Uebersichtsfenster : public QWidget {
    Q_OBJECT
public:
    // `einstellungen` gives the teacher's colours; both must outlive the window.
    Uebersichtsfenster(const Falltabelle &tabelle, const Einstellungen &einstellungen, QWidget *eltern);

    Klassenuebersicht *modell() const { return modell_; }
    Uebersichtsfilter *filter() const { return filter_; }
    QTableView *tabelle() const { return tabelle_; }
    QComboBox *filterwahl() const { return filterwahl_; }
    QLabel *zusammenfassung() const { return zusammenfassung_; }

    // Brought up to date, shown and raised.
    void zeigen();

public slots:
    // Case n changed (0: the whole table). Nothing happens while the window is hidden; a table
    // without cases (the file closed) closes it.
    void aktualisieren(int fall);
    // The visible rows and columns, in the order shown, to the clipboard.
    void kopieren();
    // The same as a landscape table: in the preview (which prints it), or as a PDF file.
    void drucken();
    void pdfSpeichern();

    Vorschaufenster *vorschau() const { return vorschau_; }

public:
    // The table of what is shown, written as a PDF to `ziel`; false with a German message.
    bool pdfSchreiben(const QString &ziel, QString &fehler) const;

signals:
    // Double click or Enter on a row: the main window shows case n.
    void fallGewaehlt(int n);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void auffrischen(int fall);
    void zaehlungZeigen();
    void spaltenZeigen();
    void spaltenBreiten();
    void einpassen();
    QList<int> sichtbareSpalten() const;
    Seitenlayout seiten(const QMarginsF &mindestRand = {}) const;

    const Falltabelle &daten_;
    const Einstellungen &einst_;
    Klassenuebersicht *modell_ = nullptr;
    Uebersichtsfilter *filter_ = nullptr;
    QTableView *tabelle_ = nullptr;
    QComboBox *filterwahl_ = nullptr;
    QLabel *zusammenfassung_ = nullptr;
    QLabel *hinweis_ = nullptr;
    QPushButton *kopieren_ = nullptr;
    std::unique_ptr<Dialoge> dialoge_;
    Vorschaufenster *vorschau_ = nullptr;
};

} // namespace quenlar
