/*
 * Two top-level windows that do not hold the application open on their own. The information window
 * is a fixed-size grey panel of centred, word-wrapped labels. An event filter that the window
 * installs on that panel closes the window on a mouse release anywhere on it. The help viewer
 * wraps a text browser that loads an HTML file from a given path and is then shown scrolled to its
 * "Inhalt" anchor. Call laden before zeigeInhalt, because zeigeInhalt only scrolls and shows what
 * the browser already holds.
 */
#include "information.h"

#include "base/gestaltung.h"

#include <QFile>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QShortcut>
#include <QVBoxLayout>

namespace quenlar {

Informationsfenster::Informationsfenster(QWidget *eltern)
    : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Information"));
    setWindowTitle(QStringLiteral("Information"));
    // When the last visible window closes, the application quits, but this window is not counted,
    // so closing it alone never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(293, 307);
    move(252, 90);

    auto *panel = neuesPanel(this, "Informationstafel", QRect(4, 4, 285, 299), QStringLiteral("Information"), true);
    setHintergrund(panel, QColor(192, 192, 192));
    panel->setCursor(Qt::PointingHandCursor);
    const QColor navy(0, 0, 128);
    // Each row spans the panel's width minus an 8 px margin on either side: 8 + 269 + 8 = 285.
    auto zeile = [panel](const char *name, const QString &text, int y, int h, int px, bool fett, const QColor &farbe) {
        auto *l = neuesLabel(panel, name, text, QRect(8, y, 269, h), px, fett, farbe);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // A click on a label is a click on the panel.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    zeile("Verordnung", QStringLiteral("Ausbildungs- und Prüfungsordnung\nSekundarstufe I\nAPO-SI"), 10, 52, 13, true, navy);
    zeile("Fassungen", QStringLiteral("vom 29. April 2005, geändert 13. Juli 2005,\nund in der Fassung vom 1. August 2026"),
          66, 34, 11, false, navy);
    zeile("Programmname", QStringLiteral("Quenlar – Entscheidungshilfe für Versetzungen an der Hauptschule"), 108, 34, 12,
          true, Qt::black);
    zeile("Entwickler", QStringLiteral("Entwickelt vom Quenlar-Team"), 146, 18, 11, false, Qt::black);
    zeile("Grundlage", QStringLiteral("Fachliche Grundlage: APO-S I NRW, Fassung nach dem Schuljahr"),
          166, 34, 11, false, Qt::black);
    zeile("Version", QStringLiteral("Version 0.1"), 202, 18, 11, false, Qt::black);
    zeile("Anpassungshinweis",
          QStringLiteral("Bei Änderungen in der APO-SI bzw. in den ergänzenden Vorschriften soll das Programm möglichst "
                         "zügig angepasst werden."),
          226, 64, 12, false, Qt::red);
    // The labels let mouse events through, so a release anywhere lands on the panel, and
    // eventFilter finds the panel by the object name given above.
    panel->installEventFilter(this);
}

bool Informationsfenster::eventFilter(QObject *o, QEvent *e)
{
    // A click on the panel closes the window.
    if (e->type() == QEvent::MouseButtonRelease && o->objectName() == QStringLiteral("Informationstafel")) {
        close();
        // Returning true consumes the release, so the panel does not handle it after the window
        // has closed.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

Hilfefenster::Hilfefenster(QWidget *eltern)
    : QWidget(eltern, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Quenlar – Hilfe"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);
    browser_->setObjectName(QStringLiteral("HilfeText"));
    browser_->setAccessibleName(QStringLiteral("Hilfetext"));
    // External URLs are not handed to the desktop's browser.
    browser_->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // The shortcut is parented to the window, so Escape works while the browser has focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

bool Hilfefenster::laden(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inhalt = f.readAll();
    // A read error after opening and an empty file are both failures, and both return before
    // setHtml touches the browser.
    if (f.error() != QFileDevice::NoError || inhalt.isEmpty())
        return false;
    // The bytes are read as UTF-8, so the file must be UTF-8 encoded.
    browser_->setHtml(QString::fromUtf8(inhalt));
    return true;
}

void Hilfefenster::zeigeInhalt()
{
    browser_->scrollToAnchor(QStringLiteral("Inhalt"));
    show();
    // Raising and activating also bring forward a viewer that is already open behind other
    // windows.
    raise();
    activateWindow();
}

} // namespace quenlar
