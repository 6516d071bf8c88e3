/*
 * Builds the pupil data panel at fixed pixel positions: painted icons for the buttons, a scroll
 * area with fifteen rows of caption and data field, and buttons that only emit signals. Arrow and
 * page keys in a data field go out as Datenfeld::springe, and DatenPanel::springe turns them into
 * a focus move between rows. zeigen fills the fields and turns the case-related buttons on or off.
 * setGross switches between the small strip and the large layout and swaps the size button's icon.
 * Edits of the first seven free captions and of any data field leave as umbenannt and bearbeitet,
 * carrying the row.
 */
#include "datenpanel.h"

#include "base/gestaltung.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace quenlar {

namespace {
enum class Bild { Anfang, Oben, Unten, Ende, Vergroessern, Verkleinern, Tabelle };

// The pictures of the speed buttons: arrows in dark blue, with a bar for first and last.
QIcon zeichne(Bild b)
{
    // A transparent 14×14 pixmap, so the button face shows around the drawing.
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(0, 0, 128));
    // links has its tip at x 3 and its base at x 11, 11 px high; rechts is its mirror image.
    const auto links = QPolygonF({QPointF(3, 7), QPointF(11, 1.5), QPointF(11, 12.5)});
    const auto rechts = QPolygonF({QPointF(11, 7), QPointF(3, 1.5), QPointF(3, 12.5)});
    switch (b) {
    case Bild::Anfang:
        // The bar covers x 1..3 and the triangle moves one pixel right, so its tip at x 4 clears
        // the bar; Ende mirrors this with its bar at x 11..13 and its tip at x 10.
        m.drawRect(QRectF(1, 1.5, 2, 11));
        m.drawPolygon(links.translated(1, 0));
        break;
    case Bild::Oben:
        m.drawPolygon(links);
        break;
    case Bild::Unten:
        m.drawPolygon(rechts);
        break;
    case Bild::Ende:
        m.drawRect(QRectF(11, 1.5, 2, 11));
        m.drawPolygon(rechts.translated(-1, 0));
        break;
    case Bild::Vergroessern:
        // Vergroessern is an upward triangle over a bottom bar; Verkleinern is the same turned
        // upside down.
        m.drawPolygon(QPolygonF({QPointF(7, 1), QPointF(1.5, 8), QPointF(12.5, 8)}));
        m.drawRect(QRectF(2, 10, 10, 2));
        break;
    case Bild::Verkleinern:
        m.drawRect(QRectF(2, 2, 10, 2));
        m.drawPolygon(QPolygonF({QPointF(7, 13), QPointF(1.5, 6), QPointF(12.5, 6)}));
        break;
    case Bild::Tabelle:
        // A grid of three rows under a heading bar: the class at a glance.
        m.drawRect(QRectF(1, 1.5, 12, 3));
        // Three rows at y 6, 9 and 12 of three cells at x 1, 5 and 9, each 3×2 px and lifted half
        // a pixel. The last row spans y 11.5..13.5, inside the pixmap.
        for (int y : {6, 9, 12})
            for (int x : {1, 5, 9})
                m.drawRect(QRectF(x, y - 0.5, 3, 2));
        break;
    }
    return QIcon(p);
}

QToolButton *bildKnopf(QWidget *eltern, const char *name, Bild b, const QString &zugang, const QRect &ort)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setIcon(zeichne(b));
    // The accessible name is also the tooltip, so mouse and screen-reader users get the same text.
    k->setAccessibleName(zugang);
    k->setToolTip(zugang);
    k->setAutoRaise(false);
    k->setGeometry(ort);
    return k;
}

void setText(QLineEdit *e, const QString &t)
{
    // The text is only set when it differs, which keeps the cursor of a field whose text is
    // already shown. setText does not emit textEdited, so these updates never reach bearbeitet.
    // The cursor at 0 shows the start of a long text.
    if (e->text() != t) {
        e->setText(t);
        e->setCursorPosition(0);
    }
}

// Fifteen rows of 19 px make the inner widget 285 px high, and 78 + 124 make it 202 px wide.
constexpr int Zeilenhoehe = 19;
constexpr int NamenBreite = 78;
constexpr int FeldBreite = 124;
} // namespace

void Datenfeld::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    // ±2 means first and last row to DatenPanel::springe. The four keys are always consumed here;
    // every other key goes to QLineEdit unchanged.
    case Qt::Key_PageUp: emit springe(-2); return;
    case Qt::Key_PageDown: emit springe(2); return;
    case Qt::Key_Up: emit springe(-1); return;
    case Qt::Key_Down: emit springe(1); return;
    default: QLineEdit::keyPressEvent(e);
    }
}

DatenPanel::DatenPanel(QWidget *eltern)
    : QFrame(eltern)
{
    setObjectName(QStringLiteral("DatenP"));
    setAccessibleName(QStringLiteral("Schülerdaten"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setHintergrund(this, QColor(192, 192, 192));

    // Number and label stay hidden until zeigen is called with dateiButtons on.
    nr_ = neuesLabel(this, "NR", QStringLiteral("Nr."), QRect(4, 4, 22, 18), 13, true);
    fallnummer_ = neuesLabel(this, "NrL", QStringLiteral("0"), QRect(25, 4, 48, 18), 13, true);
    fallnummer_->setAccessibleName(QStringLiteral("Fallnummer"));
    nr_->hide();
    fallnummer_->hide();
    nav_[0] = bildKnopf(this, "anfangB", Bild::Anfang, QStringLiteral("Erster Fall"), QRect(3, 25, 17, 22));
    nav_[1] = bildKnopf(this, "obenB", Bild::Oben, QStringLiteral("Voriger Fall"), QRect(20, 25, 17, 22));
    nav_[2] = bildKnopf(this, "untenB", Bild::Unten, QStringLiteral("Nächster Fall"), QRect(37, 25, 17, 22));
    nav_[3] = bildKnopf(this, "endeB", Bild::Ende, QStringLiteral("Letzter Fall"), QRect(54, 25, 17, 22));
    for (int i = 0; i < 4; ++i) {
        nav_[i]->setEnabled(false);
        // The emitted index follows nav_: 0 first, 1 previous, 2 next, 3 last.
        connect(nav_[i], &QToolButton::clicked, this, [this, i] { emit navigiert(i); });
    }
    listeKnopf_ = new QPushButton(QStringLiteral("Liste"), this);
    listeKnopf_->setObjectName(QStringLiteral("ListeB"));
    listeKnopf_->setGeometry(3, 50, 33, 22);
    setSchrift(listeKnopf_, 11);
    connect(listeKnopf_, &QPushButton::clicked, this, &DatenPanel::listeGeklickt);
    uebersichtKnopf_ = bildKnopf(this, "UebersichtB", Bild::Tabelle, QStringLiteral("Klassenübersicht"), QRect(36, 50, 17, 22));
    connect(uebersichtKnopf_, &QToolButton::clicked, this, &DatenPanel::uebersichtGeklickt);
    groesseKnopf_ = bildKnopf(this, "B_Sp", Bild::Vergroessern, QStringLiteral("Datenfeld vergrößern/verkleinern"),
                     QRect(53, 50, 19, 22));
    connect(groesseKnopf_, &QToolButton::clicked, this, &DatenPanel::groesseGeklickt);
    klassentext_ = neuesLabel(this, "JahrgP", QStringLiteral("Jahrg 6"), QRect(3, 79, 69, 22), 12, true);
    klassentext_->setFrameShape(QFrame::Panel);
    klassentext_->setFrameShadow(QFrame::Raised);
    klassentext_->setAlignment(Qt::AlignCenter);
    klassentext_->setAccessibleName(QStringLiteral("Klasse des Falls"));
    // Placed at y 257, this button is only shown in the large layout (see setGross).
    neuKnopf_ = umbruchKnopf(this, "Neu_b", QStringLiteral("Neuer Fall"), QRect(3, 257, 69, 36));
    connect(neuKnopf_, &QPushButton::clicked, this, &DatenPanel::neuGeklickt);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("Datenbereich"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *innen = new QWidget;
    innen->setObjectName(QStringLiteral("ScrollBox1Innen"));
    innen->setAutoFillBackground(true);
    setHintergrund(innen, QColor(192, 192, 192));

    // Both name tables are in row order, so index i names row i.
    const std::array<const char *, Zeilen> namensfelder{"NameL", "VornameL", "WpuL", "Feld1N", "Feld2N", "Feld3N",
                                                       "Feld4N", "Feld5N", "Feld6N", "Feld7N", "Feld8N", "Feld9N",
                                                       "Feld10N", "Feld11N", "Feld12N"};
    const std::array<const char *, Zeilen> datenfelder{"NameE", "VornameE", "Wpf2E", "Feld1E", "Feld2E",
                                                      "Feld3E", "Feld4E", "Feld5E", "Feld6E", "Feld7E",
                                                      "Feld8E", "Feld9E", "Feld10E", "Feld11E", "Feld12E"};
    const QStringList feste{QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("WPU")};
    for (int i = 0; i < Zeilen; ++i) {
        // Rows 0..2 get fixed captions; row i from 3 on gets "Feld" with i − 2, so row 3 reads
        // "Feld1" and row 14 "Feld12".
        auto *n = new QLineEdit(i < 3 ? feste[i] : QStringLiteral("Feld%1").arg(i - 2), innen);
        n->setObjectName(QString::fromLatin1(namensfelder[i]));
        n->setGeometry(0, i * Zeilenhoehe, NamenBreite, Zeilenhoehe);
        setSchrift(n, 11);
        QPalette p = n->palette();
        p.setColor(QPalette::Base, QColor(192, 192, 192));
        n->setPalette(p);
        // Only rows 3..9 (Feld1N..Feld7N) are editable; the other captions are read-only and
        // skipped by Tab.
        const bool editierbar = i >= 3 && i < 3 + EditierbareNamen;
        n->setReadOnly(!editierbar);
        if (!editierbar)
            n->setFocusPolicy(Qt::NoFocus);
        n->setAccessibleName(QStringLiteral("Beschriftung ") + n->text());
        if (editierbar) {
            // The settings keep 50 characters of a caption.
            n->setMaxLength(50);
            n->setToolTip(QStringLiteral("Beschriftung des Feldes, änderbar"));
            // On a user edit, the accessible names of both widgets in the row follow the new
            // caption, and umbenannt carries i − 2, so row 3 sends n = 1.
            connect(n, &QLineEdit::textEdited, this, [this, i](const QString &t) {
                felder_[i]->setAccessibleName(t);
                namen_[i]->setAccessibleName(QStringLiteral("Beschriftung ") + t);
                emit umbenannt(i - 2, t);
            });
        }
        namen_[i] = n;

        auto *f = new Datenfeld(innen);
        f->setObjectName(QString::fromLatin1(datenfelder[i]));
        f->setGeometry(NamenBreite, i * Zeilenhoehe, FeldBreite, Zeilenhoehe);
        setSchrift(f, 11);
        // Feld8E..Feld12E take any length in the field; the record keeps 80 characters.
        f->setMaxLength(i < 3 ? 20 : i < 3 + 7 ? 80 : 32767);
        f->setAccessibleName(n->text());
        connect(f, &QLineEdit::textEdited, this, [this, i](const QString &t) { emit bearbeitet(i, t); });
        // The row's index goes with the key, so springe knows where the jump starts.
        connect(f, &Datenfeld::springe, this, [this, i](int r) { springe(i, r); });
        felder_[i] = f;
    }
    // Beneath the rows, outside their scrolling: the remarks are one click away in either size.
    bemerkungenKnopf_ = new QPushButton(QStringLiteral("Bemerkungen"), this);
    bemerkungenKnopf_->setObjectName(QStringLiteral("BBem"));
    bemerkungenKnopf_->setAccessibleName(QStringLiteral("Bemerkungen"));
    setSchrift(bemerkungenKnopf_, 11);
    bemerkungenKnopf_->setEnabled(false);
    connect(bemerkungenKnopf_, &QPushButton::clicked, this, &DatenPanel::bemerkungenGeklickt);
    // At its fixed height of 285 px, the inner widget scrolls in a viewport of 51 px in the small
    // layout and 271 px in the large one.
    innen->setFixedSize(NamenBreite + FeldBreite, Zeilen * Zeilenhoehe);
    scroll_->setWidget(innen);
    scroll_->setFocusPolicy(Qt::NoFocus);   // its fields are the stops, each with its name
    // Applies the small layout's geometry, which the constructor itself never sets.
    setGross(false);
}

void DatenPanel::springe(int von, int richtung)
{
    int ziel = von;
    // From row 5, −1 gives 4. From row 0, −1 stays at 0 through qBound. A value of 2 always gives
    // row 14.
    if (richtung == -2)
        ziel = 0;
    else if (richtung == 2)
        ziel = Zeilen - 1;
    else
        ziel = qBound(0, von + richtung, Zeilen - 1);
    felder_[ziel]->setFocus(Qt::OtherFocusReason);
    // Zero margins scroll only as far as needed to bring the field into view.
    scroll_->ensureWidgetVisible(felder_[ziel], 0, 0);
}

void DatenPanel::setFeldnamen(const std::array<QString, Fallsatz::Felder> &namen)
{
    for (int k = 0; k < Fallsatz::Felder; ++k) {
        // Entry k goes to row 3 + k, with both accessible names updated. The data texts stay as
        // they are.
        setText(namen_[3 + k], namen[k]);
        namen_[3 + k]->setAccessibleName(QStringLiteral("Beschriftung ") + namen[k]);
        felder_[3 + k]->setAccessibleName(namen[k]);
    }
}

void DatenPanel::zeigen(const Schuelerdaten &d, bool dateiButtons)
{
    setText(felder_[0], d.nachname);
    setText(felder_[1], d.vorname);
    setText(felder_[2], d.wpuText);
    for (int k = 0; k < Fallsatz::Felder; ++k)
        setText(felder_[3 + k], d.freieFelder[k]);
    // An empty number shows as "0" and an empty class text as "Jahrg 6", as at construction.
    fallnummer_->setText(d.fallnummer.isEmpty() ? QStringLiteral("0") : d.fallnummer);
    fallnummer_->setAccessibleName(QStringLiteral("Fall ") + fallnummer_->text());
    klassentext_->setText(d.klassentext.isEmpty() ? QStringLiteral("Jahrg 6") : d.klassentext);
    // dateiButtons governs the number labels, navigation, overview and remarks buttons. Liste, the
    // size button and Neuer Fall stay as they are.
    nr_->setVisible(dateiButtons);
    fallnummer_->setVisible(dateiButtons);
    for (auto *k : nav_)
        k->setEnabled(dateiButtons);
    uebersichtKnopf_->setEnabled(dateiButtons);
    bemerkungenKnopf_->setEnabled(dateiButtons);
}

void DatenPanel::setGross(bool gross)
{
    gross_ = gross;
    // Small: a strip at the bottom of the class box; large: over the class box and the lists.
    setGeometry(346, gross ? 215 : 443, 299, gross ? 301 : 79);
    // The scroll area starts at x 73, right of the button column. The remarks button sits 3 px
    // below it, under the data column at x 151.
    scroll_->setGeometry(73, 0, 224, gross ? 271 : 51);
    bemerkungenKnopf_->setGeometry(73 + NamenBreite, gross ? 274 : 54, FeldBreite, 22);
    groesseKnopf_->setIcon(zeichne(gross ? Bild::Verkleinern : Bild::Vergroessern));
    klassentext_->setVisible(gross);
    neuKnopf_->setVisible(gross);
    // Only the large panel is raised, so it lies over the class box and lists it covers.
    if (gross)
        raise();
}

void DatenPanel::nachOben()
{
    // Scrolls the rows back to the top, showing the name row first.
    scroll_->ensureVisible(0, 0, 0, 0);
}

} // namespace quenlar
