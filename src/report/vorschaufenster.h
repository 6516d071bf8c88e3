#pragma once
// The one preview window of every document: the preview view with page navigation and zoom,
// "Drucken …", "PDF speichern …" and "Abbruch". It prints and saves the pages itself, through the
// one print path and the one PDF writer.

#include "report/seitenlayout.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;

namespace quenlar {

class Dialoge;
class Vorschauansicht;

// The program's printer after its print dialog, titled `titel`; nullptr when cancelled.
QPrinter *druckerWaehlen(QWidget *eltern, const QString &titel);

// Prints `dokument` on `geraet` with the document's job title. A printer that prints to a file
// gets the PDF through the one PDF writer, owner-only like every PDF of the program. False, with a
// German message in `fehler`, when nothing or not all was printed.
bool dokumentDrucken(const Seitenlayout &dokument, QPagedPaintDevice &geraet, QString &fehler);

class Vorschaufenster : public QDialog {
    Q_OBJECT
public:
    explicit Vorschaufenster(Dialoge *dialoge, QWidget *parent = nullptr);

    Vorschauansicht *Preview() const { return preview_; }

    // Lays the document out anew for a printer's unprintable borders (mm).
    using Neusatz = std::function<Seitenlayout(const QMarginsF &mindestRand)>;
    // Shows the pages from page 1, modally, under the document's name. `neusatz` (may be empty)
    // lays them out for the printer "Drucken …" chooses; `pdfName` is the file name offered.
    void zeigen(Seitenlayout seiten, Neusatz neusatz = {}, const QString &pdfName = QStringLiteral("Liste.pdf"));

    // The printer of "Drucken …": the print dialog unless replaced (tests put a PDF writer here).
    std::function<QPagedPaintDevice *()> druckerFrage;
    // Asks for the PDF's file (".pdf" added, replacing asked); empty when cancelled.
    std::function<QString(const QString &vorschlag)> pdfZiel;

    void drucken();       // "Drucken …"
    void pdfSpeichern();

signals:
    void gedruckt();

private:
    void schliessen();
    void seiteZeigen(int seite);

    Dialoge *dialoge_;
    Vorschauansicht *preview_;
    Neusatz neusatz_;
    QString pdfName_;
    QPushButton *zurueck_, *vor_;
    QLabel *seitenanzeige_;
};

} // namespace quenlar
