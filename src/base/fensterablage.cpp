#include "fensterablage.h"

#include "fensterplatz.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace quenlar {

namespace {
const QString Gruppe = QStringLiteral("Fenster/");
// Below this a window with scrolling inside is of no use; a smaller wish stays as it is.
const QSize Mindestens(360, 240);
// Window managers nudge a frame by a few pixels; that is no move of the teacher's.
constexpr int Spiel = 4;

bool fastGleich(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= Spiel && std::abs(a.top() - b.top()) <= Spiel
        && std::abs(a.width() - b.width()) <= Spiel && std::abs(a.height() - b.height()) <= Spiel;
}
} // namespace

Fensterablage::Fensterablage(QWidget *haupt, const QString &datei, std::function<QList<QRect>()> freihalten)
    : QObject(haupt), haupt_(haupt), freihalten_(std::move(freihalten)), speicher_(datei, QSettings::IniFormat)
{
    qApp->installEventFilter(this);
}

bool Fensterablage::verwaltet(const QObject *o) const
{
    if (!o->isWidgetType())
        return false;
    const auto *w = static_cast<const QWidget *>(o);
    // Qt's own dialogs (messages, file choosers, printing) place themselves.
    if (!w->isWindow() || w == haupt_ || w->objectName().isEmpty()
        || !QByteArray(w->metaObject()->className()).startsWith("quenlar::"))
        return false;
    // The main window's windows, and the program's windows of their own (help, information).
    if (!w->parentWidget())
        return true;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (p == haupt_)
            return true;
    return false;
}

bool Fensterablage::eventFilter(QObject *o, QEvent *e)
{
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && !e->spontaneous() && verwaltet(o)) {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::Show)
            platzieren(w);
        else
            merken(w);
    }
    return QObject::eventFilter(o, e);
}

QMargins Fensterablage::rahmen(const QWidget *fenster) const
{
    // Before its first showing a window's frame is unknown: the main window's is near enough.
    const QWidget *w = fenster->frameGeometry().size() != fenster->size() ? fenster : haupt_;
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

QRect Fensterablage::platzFuer(QWidget *fenster, const QMargins &rand) const
{
    const QSize zusatz(rand.left() + rand.right(), rand.top() + rand.bottom());
    const QSize minimum = fenster->minimumSize().expandedTo(fenster->minimumSizeHint());
    const QSize maximum = fenster->maximumSize();
    const QScreen *hauptschirm = haupt_->screen() ? haupt_->screen() : QGuiApplication::primaryScreen();
    const QRect schirm = hauptschirm->availableGeometry();
    QSize natuerlich = fenster->testAttribute(Qt::WA_Resized) ? fenster->size() : fenster->sizeHint();

    const QVariant gemerkt = speicher_.value(Gruppe + fenster->objectName());
    if (gemerkt.canConvert<QRect>() && gemerkt.toRect().isValid()) {
        const QRect g = gemerkt.toRect();
        const QSize innen = g.size().expandedTo(minimum).boundedTo(maximum);
        const QRect r(g.topLeft(), innen + zusatz);
        // Where the teacher put it, as long as that place is on a screen as it stands.
        for (const QScreen *s : QGuiApplication::screens())
            if (s->availableGeometry().contains(r))
                return r;
        // A place from a larger or another screen: the size the teacher chose, placed anew and
        // shrunk to the room there is, like a window opened for the first time.
        natuerlich = innen;
    }

    const QSize wunsch = natuerlich.expandedTo(minimum).boundedTo(maximum) + zusatz;
    const QSize kleinst = minimum.expandedTo(Mindestens.boundedTo(natuerlich)) + zusatz;
    // The teacher's other open windows stay visible too where there is room for that.
    const QList<QRect> frei = freihalten_();
    QList<QRect> andere;
    for (auto it = gesetzt_.cbegin(); it != gesetzt_.cend(); ++it)
        if (it.key() != fenster && it.key()->isVisible())
            andere << it.key()->frameGeometry();
    if (auto r = freierPlatz(wunsch, kleinst, frei, schirm, andere))
        return *r;
    if (auto r = freierPlatz(wunsch, kleinst, frei, schirm))
        return *r;
    // No room beside: over the main window, in its middle.
    const QSize g = wunsch.boundedTo(schirm.size()).expandedTo(kleinst);
    const QRect mitte(haupt_->frameGeometry().center() - QPoint(g.width() / 2, g.height() / 2), g);
    return {aufDenBildschirm(mitte, schirm), g};
}

void Fensterablage::platzieren(QWidget *fenster)
{
    const QMargins m = rahmen(fenster);
    const QRect r = platzFuer(fenster, m);
    fenster->resize(r.size().shrunkBy(m));
    fenster->move(r.topLeft());
    if (!gesetzt_.contains(fenster))
        connect(fenster, &QObject::destroyed, this, [this, fenster] { gesetzt_.remove(fenster); });
    gesetzt_.insert(fenster, r);
}

void Fensterablage::merken(QWidget *fenster)
{
    const auto gesetzt = gesetzt_.constFind(fenster);
    if (gesetzt == gesetzt_.constEnd())
        return;
    const QRect jetzt = fenster->frameGeometry();
    if (fastGleich(jetzt, *gesetzt))
        return;
    speicher_.setValue(Gruppe + fenster->objectName(), QRect(jetzt.topLeft(), fenster->size()));
    gesetzt_.insert(fenster, jetzt);
}

void Fensterablage::sichern()
{
    for (QWidget *w : gesetzt_.keys())
        if (w->isVisible())
            merken(w);
    speicher_.sync();
}

void Fensterablage::nebeneinander(const QList<QWidget *> &fenster)
{
    for (QWidget *w : fenster)
        w->hide();
    for (QWidget *w : fenster)
        speicher_.remove(Gruppe + w->objectName());
    for (QWidget *w : fenster)
        w->show();
}

} // namespace quenlar
