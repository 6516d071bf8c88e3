/*
 * Turns a table of control rows into widgets on a surface. Each row is first offered to the
 * table's own maker. A Seiten row that gets no control there becomes a tab control with its pages,
 * and any row still without a widget gets the standard control of its kind. Rows for each page and
 * rows on a panel look up their parent when they are built, so the Seiten or Panel row must come
 * earlier in the table.
 */
#include "fenstertabelle.h"

#include "base/gestaltung.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace quenlar {

QString fuerSeite(const char *muster, int k)
{
    // Every '#' is replaced, not only the first: "Note#" with k 2 gives "Note2".
    return QString::fromUtf8(muster).replace(u'#', QString::number(k));
}

namespace {

QWidget *standard(const Steuerzeile &z, int k, QWidget *eltern)
{
    using Art = Steuerzeile::Art;
    const QString text = fuerSeite(z.text, k);
    switch (z.art) {
    case Art::Label:
        return new QLabel(text, eltern);
    case Art::Text: {
        auto *l = new QLabel(text, eltern);
        // A place taller than 20 pixels counts as more than one line, so only then does the
        // caption wrap.
        l->setWordWrap(z.ort.height() > 20);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case Art::Status: {
        auto *l = new QLabel(text, eltern);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return l;
    }
    case Art::Feld:
        return new QLineEdit(text, eltern);
    case Art::Knopf:
        return new QPushButton(text, eltern);
    case Art::Radio:
        return new QRadioButton(text, eltern);
    case Art::Liste:
        return new QListWidget(eltern);
    case Art::Memo:
        return new QPlainTextEdit(text, eltern);
    case Art::Panel:
        return neuesPanel(eltern, z.name, z.ort, QString::fromUtf8(z.zugang ? z.zugang : ""));
    case Art::Seiten:
    // Seiten rows are built in baueSteuerelemente itself and Eigen rows by the table's maker, so
    // both end with null here.
    case Art::Eigen:
        break;
    }
    return nullptr;
}

} // namespace

std::vector<QWidget *> baueSteuerelemente(QWidget *flaeche, const Steuertabelle &tabelle)
{
    std::vector<QWidget *> gebaut;
    QTabWidget *seiten = nullptr;
    for (const Steuerzeile &z : tabelle.zeilen)
        for (int k = 1; k <= (z.jeSeite ? tabelle.seiten : 1); ++k) {
            QWidget *eltern = flaeche;
            if (z.jeSeite) {
                Q_ASSERT(seiten);
                eltern = seiten->widget(k - 1);
            } else if (z.eltern) {
                eltern = flaeche->findChild<QWidget *>(QString::fromLatin1(z.eltern));
                Q_ASSERT(eltern);
            }
            QWidget *w = tabelle.erzeuge ? tabelle.erzeuge(z, k, eltern) : nullptr;
            if (!w && z.art == Steuerzeile::Art::Seiten) {
                seiten = new QTabWidget(eltern);
                for (int n = 1; n <= tabelle.seiten; ++n) {
                    auto *seite = new QWidget;
                    seite->setObjectName(fuerSeite(tabelle.seitenname, n));
                    seiten->addTab(seite, fuerSeite(z.text, n));
                }
                w = seiten;
            }
            if (!w)
                w = standard(z, k, eltern);
            Q_ASSERT(w);
            w->setObjectName(fuerSeite(z.name, k));
            if (z.zugang)
                w->setAccessibleName(QString::fromUtf8(z.zugang));
            if (z.schrift > 0)
                setSchrift(w, z.schrift, z.fett);
            // A row with an empty place keeps only its top left and then takes the size of its
            // content: QRect(10, 20, 0, 0) moves the control to (10, 20) and adjusts its size.
            if (z.ort.isEmpty()) {
                w->move(z.ort.topLeft());
                w->adjustSize();
            } else {
                w->setGeometry(z.ort);
            }
            gebaut.push_back(w);
        }
    return gebaut;
}

} // namespace quenlar
