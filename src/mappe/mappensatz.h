#pragma once
// The Konferenzmappe laid out: pages of items placed in points (1/72 inch) inside margins, each
// page with the heading at the top and "Seite n von m" at the foot. The preview, a printer and the
// PDF paint these same pages through zeichneSeite, so they break the same way everywhere.

#include "mappe/mappeninhalt.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace quenlar {

struct Satzelement {
    enum class Art { Text, Linie };
    Art art = Art::Text;
    QRectF ort;                 // points on the page; a line runs from its top left to its bottom right
    QString text;
    double groesse = 10;        // font size in points
    bool fett = false;
    bool hochkant = false;      // text turned to run upwards (narrow column headings)
    int ausrichtung = 0;        // Qt::Alignment flags; 0: left
};

struct Mappenseite {
    bool quer = false;
    std::vector<Satzelement> elemente;
};

class Mappensatz {
public:
    explicit Mappensatz(const Mappeninhalt &inhalt);

    static constexpr double Rand = 42.52;   // 15 mm on every side
    static QRectF seite(bool quer);          // the whole A4 sheet in points

    const std::vector<Mappenseite> &seiten() const { return seiten_; }
    int seitenzahl() const { return int(seiten_.size()); }

    // Paints page `index` (0-based) onto the painter's device, its whole sheet filling the device's
    // page (the painter is scaled from points to the device).
    void zeichneSeite(QPainter &p, int index) const;

    // The family of every text: the lists' font.
    static QString schriftfamilie();

private:
    class Setzer;
    std::vector<Mappenseite> seiten_;
};

// Every page on `geraet`, each page turned as it is laid out.
bool mappeDrucken(const Mappensatz &satz, QPagedPaintDevice &geraet);
// The Mappe as a PDF file, written in one step; false with a German message in `fehler`.
bool mappeAlsPdf(const Mappensatz &satz, const QString &ziel, const QString &titel, QString &fehler);

} // namespace quenlar
