#pragma once
// Small helpers for the look of the hand-placed controls: panels, labels, fonts, colours. The
// windows are laid out at fixed pixel places, as teachers know them from the printed manual.

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

class QAbstractButton;
class QPushButton;

namespace quenlar {

// The panels' own colour; they do not follow the background setting.
inline constexpr int Panelfarbwert = 12240081;
QColor panelfarbe();

// A panel: raised or lowered frame in the panel colour, with name, accessible name and place.
// `hinweis` is the explanation it shows as tool tip while explanations are switched on.
QFrame *neuesPanel(QWidget *eltern, const char *name, const QRect &ort, const QString &zugangsname,
                   bool vertieft = false, const QString &hinweis = {});
QLabel *neuesLabel(QWidget *eltern, const char *name, const QString &text, const QRect &ort,
                   int pixel = 12, bool fett = false, const QColor &farbe = Qt::black);

void setSchrift(QWidget *w, int pixel, bool fett = false, bool kursiv = false);
// The largest pixel size up to `groesste` (at least 8) at which the label's text fits its place,
// wrapped where the label wraps: for today's long names in places laid out for shorter words.
void schriftEinpassen(QLabel *l, int groesste);
void setHintergrund(QWidget *w, const QColor &farbe);
void setTextfarbe(QWidget *w, const QColor &farbe);
// Black text on light colours, white on dark ones, so any user colour stays readable.
QColor textfarbeAuf(const QColor &hintergrund);

// A push button whose caption breaks onto a second line; change its caption with setKnopftext.
QPushButton *umbruchKnopf(QWidget *eltern, const char *name, const QString &text, const QRect &ort, int pixel = 11);
void setKnopftext(QPushButton *knopf, const QString &text);
// A key that clicks `knopf` while it is shown and enabled; a screen reader hears it as the
// button's description.
void tasteFuer(QAbstractButton *knopf, QKeyCombination taste);

// The explanation a panel shows as tool tip while explanations are switched on.
void setHinweis(QWidget *panel, const QString &hinweis);
// Switches the tool tips of every panel below `wurzel` (panels carry their text as property).
void hinweiseZeigen(QWidget *wurzel, bool an);

} // namespace quenlar
