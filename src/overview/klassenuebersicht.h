#pragma once
// The class overview as a table model over the open case table: one row per case in file order,
// with its grades as the export writes them and the stored decision of its class level. Rows are
// built once and rebuilt only for the cases the window reports as changed.

#include "engine/fach.h"
#include "files/falltabelle.h"
#include "report/tabellensatz.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QSortFilterProxyModel>

#include <initializer_list>
#include <memory>
#include <vector>

class QCollator;

namespace quenlar {

// What a case's stored decision says about its main column (A, in class 10 Typ B the certificate B).
enum class Ausgang { Erreicht, Nachpruefung, NichtErreicht, Offen };

struct Zaehlung {
    int schueler = 0;
    int versetzt = 0, abschluss = 0;            // reached: a promotion, a certificate
    int nachpruefung = 0;
    int nichtVersetzt = 0, ohneAbschluss = 0;   // not reached, no Nachprüfung
    int offen = 0;
    bool mitVersetzung = false, mitAbschluss = false;   // the class levels present decide these
};

// "24 Schüler: 18 versetzt, 4 mit Nachprüfung, 2 nicht versetzt, 0 offen"; certificates say
// "mit Abschluss" and "ohne Abschluss", a file with both kinds names both.
QString zusammenfassungText(const Zaehlung &z);
// The word for "not reached" in the filter, following the same class levels.
QString nichtErreichtText(const Zaehlung &z);

class Klassenuebersicht : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte {
        Nr, Name, Vorname, Klasse,
        ErsteNote,                               // slots 1..19, then the native-language grade
        MutterNote = ErsteNote + 19,
        VersA, NachprA, FaecherA, VersB, NachprB, FaecherB, Quali, NachprQV, FaecherQV,
        Spalten
    };
    // The column of slot 1..19, 20 the native-language grade.
    static constexpr int notenspalte(int slot) { return ErsteNote + slot - 1; }
    // The sort key of every cell: numbers for Nr. and Klasse, texts for the rest.
    static constexpr int SortierRolle = Qt::UserRole;
    static constexpr int AusgangRolle = Qt::UserRole + 1;
    // A cell as paper prints it: a grade that does not count in brackets.
    static constexpr int PapierRolle = Qt::UserRole + 2;

    static constexpr const char *Unentschieden = "noch nicht entschieden";

    explicit Klassenuebersicht(const Falltabelle &tabelle, QObject *eltern = nullptr);
    // Built once under the names of `regeln` (paper that is laid out once).
    Klassenuebersicht(const Falltabelle &tabelle, Regelwerk regeln);
    ~Klassenuebersicht() override;

    // The teacher's colours for "ja" and "nein".
    void setFarben(const QColor &ja, const QColor &nein);
    // The rules whose names the headings use (the decisions are the records' own).
    void setRegelwerk(Regelwerk r);
    Regelwerk regelwerk() const { return regeln_; }

    // Case n's record may have changed: its row is rebuilt and shown when it differs.
    void fallGeaendert(int n);
    // Anything may have changed: the number of cases, their order, any record.
    void tabelleGeaendert();

    const Zaehlung &zaehlung() const { return zaehlung_; }
    // False for a column that no class level in the table has (B without class 9 or 10 Typ B, ...).
    bool spalteGenutzt(int spalte) const;
    QString zusammenfassung() const { return zusammenfassungText(zaehlung_); }

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int spalte, Qt::Orientation o, int rolle = Qt::DisplayRole) const override;

signals:
    void gezaehlt();

private:
    enum class Art : quint8 { Normal, Grau, Rot, Kursiv, Ja, Nein, Offen };
    struct Zeile {
        QString text[Spalten];
        Art art[Spalten] = {};
        QString zugang[Spalten];   // what a screen reader says; empty: the header and the text
        QString papier[Spalten];   // on paper, where it differs from the text
        int klasse = 0;
        Ausgang ausgang = Ausgang::Offen;
        bool operator==(const Zeile &o) const;
    };
    Zeile baue(int n) const;
    // Puts row i's new content in place; true when it changed.
    bool setze(int i, Zeile z);
    void zaehlen();
    Regelwerk regeln_ = Regelwerk::apo2005;
    QString spaltenname(int spalte, int klasse) const;
    // The full heading, its certificates named as `r` names them.
    QString kopfname(int spalte, Regelwerk r) const;
    // Class numbers 6..11 by bit; bit 0 stands for a damaged class number.
    static quint32 bit(int klasse);
    bool klasseDa(std::initializer_list<int> klassen) const;

    const Falltabelle &tabelle_;
    std::vector<Zeile> zeilen_;
    Zaehlung zaehlung_;
    quint32 klassen_ = 0;
    QColor ja_ = QColor(0, 128, 0), nein_ = QColor(255, 0, 0);
};

// Sorting with German collation for texts, and the filter by outcome.
class Uebersichtsfilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum Filter { Alle, NurNachpruefung, NurNichtErreicht, NurOffen };

    explicit Uebersichtsfilter(QObject *eltern = nullptr);
    ~Uebersichtsfilter() override;

    void setFilter(Filter f);
    Filter filter() const { return filter_; }

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex &eltern) const override;
    bool lessThan(const QModelIndex &links, const QModelIndex &rechts) const override;

private:
    Filter filter_ = Alle;
    std::unique_ptr<QCollator> collator_;
};

// The rows of `m` in the given columns as tab-separated text under a heading line of the full
// column names, lines ending in CR LF, for pasting into a spreadsheet; tabs and line breaks inside
// a cell become blanks.
QString alsTabellentext(const QAbstractItemModel &m, const QList<int> &spalten);

// The same rows and columns as a landscape table headed `ueberschrift`: `breiten` are the columns'
// widths on screen, which share the Nachprüfung subjects' room; every other column is as wide as its
// cells need.
Tabellensatz alsTabellensatz(const QAbstractItemModel &m, const QList<int> &spalten, const QList<int> &breiten,
                             const QString &ueberschrift, Regelwerk r = Regelwerk::apo2005);
// What paper prints under the table: the brackets' legend and, under the 2026 rules, today's names
// behind the short headings.
QStringList uebersichtslegende(Regelwerk r);

} // namespace quenlar
