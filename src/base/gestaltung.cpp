/*
 * Sets fonts, colours, frames and tool tips on hand-placed controls, and builds panels, labels and
 * wrapping buttons with them. A panel's explanation is kept in a dynamic property set by
 * setHinweis; hinweiseZeigen later copies it into the tool tips of every frame below a root, or
 * clears them. A wrapping button shows its caption in a child label named after the button plus
 * "Text". setKnopftext finds that label again by this name, so the button's object name must not
 * change in between.
 */
#include "gestaltung.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QShortcut>

#include "base/einstellungen.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace quenlar {

namespace {
constexpr const char *hinweisProperty = "quenlarHinweis";
}

QColor panelfarbe()
{
    return farbeAusWert(Panelfarbwert);
}

void setSchrift(QWidget *w, int pixel, bool fett, bool kursiv)
{
    QFont f = w->font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setItalic(kursiv);
    w->setFont(f);
}

void schriftEinpassen(QLabel *l, int groesste)
{
    QFont f = l->font();
    const QRect platz = l->contentsRect();
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // Tries sizes from groesste down, one pixel at a time, and stops at the first that fits. When
    // none fits, the font is left at 8 even though the text overflows. When groesste is below 8,
    // the loop does not run and the label keeps its font.
    for (int px = groesste; px >= 8; --px) {
        f.setPixelSize(px);
        const QRect noetig = QFontMetrics(f).boundingRect(platz, flags, l->text());
        if (noetig.width() <= platz.width() && noetig.height() <= platz.height())
            break;
    }
    l->setFont(f);
}

void setHintergrund(QWidget *w, const QColor &farbe)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextfarbe(QWidget *w, const QColor &farbe)
{
    // A disabled control keeps the platform's grey.
    QPalette p = w->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(gruppe, rolle, farbe);
    w->setPalette(p);
}

QColor textfarbeAuf(const QColor &hintergrund)
{
    // Weighted brightness from 0 to 255: pure red gives 255*299/1000 = 76, below 140, so its text
    // is white; yellow gives (255*299 + 255*587)/1000 = 225, so its text is black.
    const int helligkeit = (hintergrund.red() * 299 + hintergrund.green() * 587 + hintergrund.blue() * 114) / 1000;
    return helligkeit < 140 ? QColor(Qt::white) : QColor(Qt::black);
}

QFrame *neuesPanel(QWidget *eltern, const char *name, const QRect &ort, const QString &zugangsname,
                   bool vertieft, const QString &hinweis)
{
    auto *p = new QFrame(eltern);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(ort);
    p->setFrameStyle(QFrame::Panel | (vertieft ? QFrame::Sunken : QFrame::Raised));
    p->setLineWidth(1);
    p->setAccessibleName(zugangsname);
    setHinweis(p, hinweis);
    setHintergrund(p, panelfarbe());
    return p;
}

QLabel *neuesLabel(QWidget *eltern, const char *name, const QString &text, const QRect &ort, int pixel,
                   bool fett, const QColor &farbe)
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ort);
    setSchrift(l, pixel, fett);
    setTextfarbe(l, farbe);
    return l;
}

void setHinweis(QWidget *panel, const QString &hinweis)
{
    panel->setProperty(hinweisProperty, hinweis);
}

QPushButton *umbruchKnopf(QWidget *eltern, const char *name, const QString &text, const QRect &ort, int pixel)
{
    auto *b = new QPushButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(ort);
    auto *l = new QLabel(b);
    l->setObjectName(QString::fromLatin1(name) + QStringLiteral("Text"));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    // Clicks pass through the label to the button beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSchrift(l, pixel);
    auto *layout = new QVBoxLayout(b);
    // Two lines of caption need the height of all but the button's frame.
    layout->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(l);
    setKnopftext(b, text);
    return b;
}

void setKnopftext(QPushButton *knopf, const QString &text)
{
    if (auto *l = knopf->findChild<QLabel *>(knopf->objectName() + QStringLiteral("Text")))
        l->setText(text);
    knopf->setAccessibleName(text);
}

void tasteFuer(QAbstractButton *knopf, QKeyCombination taste)
{
    auto *kurz = new QShortcut(QKeySequence(taste), knopf);
    QObject::connect(kurz, &QShortcut::activated, knopf, [knopf] {
        // The shortcut fires even while the button is hidden or disabled; this check keeps it from
        // clicking then.
        if (knopf->isVisible() && knopf->isEnabled())
            knopf->click();
    });
    knopf->setAccessibleDescription(QKeySequence(taste).toString(QKeySequence::NativeText));
}

void hinweiseZeigen(QWidget *wurzel, bool an)
{
    const auto alle = wurzel->findChildren<QFrame *>();
    for (QFrame *f : alle) {
        const QVariant h = f->property(hinweisProperty);
        // Only frames that carry the property get a tool tip. A frame given an empty explanation
        // still carries the property and gets an empty tip.
        if (h.isValid())
            f->setToolTip(an ? h.toString() : QString());
    }
}

} // namespace quenlar
