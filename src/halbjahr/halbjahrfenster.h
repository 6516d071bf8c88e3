#pragma once
// The half-year conference in the main window: "Datei" › "Gefährdungen …" lists the pupils at risk
// and makes the conference's list and the letters to parents; "Einstellungen" › "Schule …" keeps
// the letterhead.

#include "files/arbeitskontext.h"
#include "halbjahr/elternbrief.h"
#include "halbjahr/gefaehrdungsmodell.h"
#include "halbjahr/schulangaben.h"
#include "report/vorschaufenster.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace quenlar {

class Falltabelle;

// The school's letterhead, read from and saved to `pfad`.
class Schulfenster : public QDialog {
    Q_OBJECT
public:
    Schulfenster(const QString &pfad, Dialoge &dialoge, QWidget *eltern);

    QLineEdit *feld(Schulangaben::Feld f) const { return felder_[size_t(f)]; }
    // Checks and saves; false (the window stays open) on a wrong postcode or a failed write.
    bool uebernehmen();

private:
    QString pfad_;
    Dialoge &dialoge_;
    Schulangaben angaben_;
    std::array<QLineEdit *, Schulangaben::Felder> felder_{};
};

class Gefaehrdungsfenster : public QDialog {
    Q_OBJECT
public:
    Gefaehrdungsfenster(const Arbeitskontext &kontext, QWidget *eltern);
    ~Gefaehrdungsfenster() override;

    // Decides the open file anew (and the comparison file, when one is chosen).
    void aktualisieren();
    Gefaehrdungsmodell &modell() { return modell_; }

    // The comparison file; empty: none. False, with a message, when it cannot be read.
    bool vergleichSetzen(const QString &pfad);
    void vergleichWaehlen();
    // The date and the further consequences as typed and ticked; nullopt, with a message, when the
    // date is no date.
    std::optional<Briefoptionen> briefoptionen();

    void listeZeigen();
    void briefeZeigen();
    Vorschaufenster *vorschau() const { return vorschau_; }

private:
    void vorschau(Seitenlayout seiten, Vorschaufenster::Neusatz neusatz, const QString &pdfName);
    void zaehlen();

    Arbeitskontext k_;
    Gefaehrdungsmodell modell_;
    std::unique_ptr<Falltabelle> vergleich_;
    QString vergleichPfad_;
    QLineEdit *vergleichsdatei_, *datum_;
    QCheckBox *verweildauer_, *schulform_;
    QTableView *tabelle_;
    QLabel *status_;
    QPushButton *liste_, *briefe_;
    Vorschaufenster *vorschau_ = nullptr;
};

class Halbjahresoeffner : public QObject {
    Q_OBJECT
public:
    // Adds "Gefährdungen …" to `datei` behind `vor` and "Schule …" to `einstellungen`.
    Halbjahresoeffner(const Arbeitskontext &kontext, QMenu *datei, QAction *vor, QMenu *einstellungen);

    QAction *aktion() const { return gefaehrdungen_; }
    Gefaehrdungsfenster *fenster() const { return fenster_; }

    void gefaehrdungenZeigen();
    void schuleBearbeiten();

private:
    Arbeitskontext k_;
    QAction *gefaehrdungen_;
    Gefaehrdungsfenster *fenster_ = nullptr;
};

// "PEVU.sch" beside the settings the program writes.
QString schulangabenDatei(const QString &programmordner);

} // namespace quenlar
