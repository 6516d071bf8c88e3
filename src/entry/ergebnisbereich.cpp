/*
 * Builds and refreshes the "Entscheidung" result area and the "Klasse" buttons, both showing one
 * Notenmodell. The Ergebnisbereich constructor lays out three fixed-size columns, each with a
 * panel, a class label, a result box, a re-examination box and two list widgets. zeigen then
 * rereads the model's decision and the layout from ergebnisauslage, and rewrites texts, visibility
 * and colours. The radio-button handlers call the model and emit geaendert. Both zeigen methods
 * block signals while they set checked buttons, so a refresh never calls back into the model.
 * Presses on a list open a popup menu built by listenMenue.
 */
#include "ergebnisbereich.h"

#include "base/gestaltung.h"
#include "base/einstellungen.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace quenlar {

namespace {
// Uses the view's explicit length, so the text need not be null-terminated.
QString qtext(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The columns are 102 px wide and start 104 px apart (5, 109, 213), which leaves a 2 px gap
// between them.
constexpr int spaltenBreite = 102;
constexpr int spaltenOben = 56;
constexpr std::array<int, 3> spaltenX{5, 109, 213};

// Two lists per column, indexed 2 * column + group: column A has 0 and 1, column B has 2 and 3, QV
// has 4 and 5.
constexpr std::array<const char *, 6> listenNamen{"ListeNachprA1", "ListeNachprA2", "ListeNachprb1",
                                                 "ListeNachprb2", "ListeQPR1", "ListeQPR2"};
// The column letters used in the lists' accessible names.
const std::array<QString, 3> spaltenZugang{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("QV")};

// Where the long subject names may break, as a German reader expects them broken.
const std::array<QStringList, 4> trennstellen{
    QStringList{QStringLiteral("Natur"), QStringLiteral("wissen"), QStringLiteral("schaften")},
    QStringList{QStringLiteral("Textil"), QStringLiteral("gestaltung")},
    QStringList{QStringLiteral("Haus"), QStringLiteral("wirtschaft")},
    QStringList{QStringLiteral("Arbeits"), QStringLiteral("lehre")},
};

// Shows a long subject name on two lines rather than cut behind the scroll bar; the item keeps
// its text as the decision gives it.
class Fachzeilen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Runs for every row as it is painted, so the break follows the list's current width.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Rows drawn for any other widget keep their single-line text.
        const auto *liste = qobject_cast<const QListWidget *>(option->widget);
        if (!liste)
            return;
        // Beside a scroll bar whether one shows yet or not (the rows are laid out before it comes),
        // less the text margins the style leaves at both ends of a row.
        const QStyle *s = liste->style();
        // The whole scroll-bar width is always subtracted, so the breaks don't change when a
        // scroll bar appears.
        const int breite = liste->contentsRect().width() - s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste)
                         - 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
        // The style breaks a row's text at a line separator, not at "\n".
        option->text = fachZeilen(option->text, option->fontMetrics, breite).replace(u'\n', QChar::LineSeparator);
    }
};
} // namespace

// `text` in lines no wider than `breite`: broken with a hyphen at a syllable of the list above, or
// where the line is full when a word has none there.
QString fachZeilen(const QString &text, const QFontMetrics &fm, int breite)
{
    // A text that fits is returned unchanged, so short names never get a hyphen.
    if (fm.horizontalAdvance(text) <= breite)
        return text;
    // Collects the offsets in `text` after each syllable except the last. "Naturwissenschaften"
    // found at 0 gives 5 and 11; "Textilgestaltung" gives 6. Only the first occurrence of each
    // word is used.
    QList<qsizetype> stellen;
    for (const QStringList &teile : trennstellen)
        if (const qsizetype an = text.indexOf(teile.join(QString())); an >= 0) {
            qsizetype pos = an;
            for (qsizetype i = 0; i + 1 < teile.size(); ++i)
                stellen << (pos += teile[i].size());
        }
    QStringList zeilen;
    QString rest = text;
    qsizetype versatz = 0;
    // `rest.size() > 1` ends the loop once a single character is left, even if it is still too
    // wide.
    while (fm.horizontalAdvance(rest) > breite && rest.size() > 1) {
        qsizetype bruch = 0;
        // `versatz` turns text offsets into offsets in `rest`. The latest syllable break whose
        // piece, hyphen included, still fits is taken.
        for (qsizetype s : stellen)
            if (s - versatz > 0 && s - versatz < rest.size()
                && fm.horizontalAdvance(rest.left(s - versatz) + u'-') <= breite)
                bruch = std::max(bruch, s - versatz);
        // With no syllable that fits, the longest prefix that fits with a hyphen is taken. It
        // keeps at least one character, so `rest` shrinks on every pass. Example: "Naturwissen-"
        // fits, so bruch is 11 and rest becomes "schaften". If that is still too wide, 5 and 11
        // are no longer ahead of versatz 11, so this fallback applies.
        if (bruch == 0) {
            bruch = rest.size() - 1;
            while (bruch > 1 && fm.horizontalAdvance(rest.left(bruch) + u'-') > breite)
                --bruch;
        }
        zeilen << rest.left(bruch) + u'-';
        rest = rest.mid(bruch);
        versatz += bruch;
    }
    // The last piece gets no hyphen.
    zeilen << rest;
    return zeilen.join(u'\n');
}

// Creates every child once. zeigen only changes their texts, fonts, colours and visibility.
Ergebnisbereich::Ergebnisbereich(Notenmodell &modell, QWidget *eltern)
    : QFrame(eltern), modell_(modell)
{
    setObjectName(QStringLiteral("Ergebnisbereich"));
    setAccessibleName(QStringLiteral("Entscheidung"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setHintergrund(this, panelfarbe());
    setHinweis(this, QStringLiteral("Hier wird automatisch die Versetzungsentscheidung angezeigt"));

    auto *kopf = neuesLabel(this, "EntscheidungKopf", QStringLiteral("Entscheidung"), QRect(0, 3, 320, 20), 15, true,
                            QColor(0, 0, 128));
    kopf->setAlignment(Qt::AlignCenter);

    // Each caption is inset 8 px on both sides (86 px wide) and word-wrapped, so blank runs in its
    // text decide where it breaks.
    auto ueberschrift = [this](const char *name, const QString &t, int spalte) {
        // Narrow enough that the captions break at their run of blanks, as designed.
        auto *l = neuesLabel(this, name, t, QRect(spaltenX[spalte] + 8, 22, spaltenBreite - 16, 32), 12, true);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // These texts are placeholders; zeigen sets the real headings from ergebnisauslage at the end
    // of construction.
    kopfA_ = ueberschrift("LabelA", QStringLiteral("Versetzung  in die"), 0);
    kopfB_ = ueberschrift("LabelB", QStringLiteral("Versetzung  in die"), 1);
    kopfQV_ = ueberschrift("LabelQV", QStringLiteral("Qualifikation        für"), 2);

    const std::array<const char *, 3> panelNamen{"PanelA", "PanelB", "PanelQV"};
    const std::array<const char *, 3> klassenNamen{"KlA", "KlB", "KlQV"};
    const std::array<QString, 3> klassenTexte{QStringLiteral("Klasse 10  A"), QStringLiteral("Klasse 10  B"),
                                              QStringLiteral("Klasse 11")};
    const std::array<const char *, 3> ergebnisNamen{"versA", "versB", "quali"};
    const std::array<const char *, 3> nprLabelNamen{"NprAL", "NprBL", "QPRL"};
    const std::array<const char *, 3> nprNamen{"NPRa", "NPRb", "QPR"};
    const std::array<QString, 3> spaltenTitel{QStringLiteral("Spalte A"), QStringLiteral("Spalte B"),
                                              QStringLiteral("Spalte Qualifikation")};

    // Inside each panel, top to bottom: class label, raised result box, "Nachprüfung" caption,
    // sunken re-examination box, and two lists at y 89 and 132, each 41 px high.
    for (int s = 0; s < 3; ++s) {
        Spalte &sp = spalten_[s];
        sp.panel = neuesPanel(this, panelNamen[s], QRect(spaltenX[s], spaltenOben, spaltenBreite, 176), spaltenTitel[s],
                              true);
        sp.klasse = neuesLabel(sp.panel, klassenNamen[s], klassenTexte[s], QRect(2, 2, spaltenBreite - 4, 18), 12, true);
        sp.klasse->setAlignment(Qt::AlignCenter);
        sp.ergebnis = neuesLabel(sp.panel, ergebnisNamen[s], QString(), QRect(6, 21, spaltenBreite - 12, 26), 16, true);
        sp.ergebnis->setAlignment(Qt::AlignCenter);
        sp.ergebnis->setFrameStyle(QFrame::Panel | QFrame::Raised);
        sp.nprLabel = neuesLabel(sp.panel, nprLabelNamen[s], QStringLiteral("Nachprüfung"),
                                 QRect(2, 49, spaltenBreite - 4, 16), 11);
        sp.nprLabel->setAlignment(Qt::AlignCenter);
        sp.npr = neuesLabel(sp.panel, nprNamen[s], QString(), QRect(14, 66, spaltenBreite - 28, 20), 13, true);
        sp.npr->setAlignment(Qt::AlignCenter);
        sp.npr->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        for (int u = 0; u < 2; ++u) {
            // The lists take neither focus nor selection. The filter on their viewports turns a
            // press into a menu of the whole list.
            auto *l = new QListWidget(sp.panel);
            const int i = 2 * s + u;
            l->setObjectName(QString::fromLatin1(listenNamen[i]));
            l->setAccessibleName(QStringLiteral("Fächer Nachprüfung %1, Fächergruppe %2").arg(spaltenZugang[s]).arg(u + 1));
            l->setGeometry(4, 89 + u * 43, spaltenBreite - 8, 41);
            l->setFocusPolicy(Qt::NoFocus);
            l->setSelectionMode(QAbstractItemView::NoSelection);
            setSchrift(l, 11);
            l->setItemDelegate(new Fachzeilen(l));
            l->viewport()->installEventFilter(this);
            listen_[i] = l;
        }
    }

    // Sits on the same spot as the QV column panel. zeigen shows it whenever the decision sets
    // labelErw.
    erweiterungskursFehlt_ = neuesLabel(this, "LabelErw", QStringLiteral("ACHTUNG !!  Kein Erweite\u00ADrungskurs ein\u00ADgetragen!"),
                           QRect(spaltenX[2], spaltenOben, spaltenBreite, 80), 13, true, Qt::red);
    erweiterungskursFehlt_->setWordWrap(true);
    erweiterungskursFehlt_->setAlignment(Qt::AlignCenter);
    // Overlaps column A; it is shown when the decision sets label10a.
    typ10APruefen_ = neuesLabel(this, "Typ10APruefen",
                           QStringLiteral("Überprüfen Sie bitte die Entschei\u00ADdung für Klasse 10 Typ A !"),
                           QRect(spaltenX[0], spaltenOben, spaltenBreite, 100), 13, true, Qt::red);
    typ10APruefen_->setWordWrap(true);
    typ10APruefen_->setAlignment(Qt::AlignCenter);
    // Read out without the soft hyphens that break the long words in the narrow column.
    for (QLabel *l : {erweiterungskursFehlt_, typ10APruefen_})
        l->setAccessibleName(l->text().remove(QChar::SoftHyphen).simplified());

    // "Prüfen auf": the lower part of the QV column's place, class 9 only.
    pruefenAuf_ = neuesPanel(this, "MutterP", QRect(spaltenX[2], 142, spaltenBreite, 74), QStringLiteral("Prüfen auf"));
    neuesLabel(pruefenAuf_, "PruefenAufKopf", QStringLiteral("Prüfen auf"), QRect(6, 3, 90, 16), 12, true);
    versetzung10A_ = new QRadioButton(QStringLiteral("Vers. 10A"), pruefenAuf_);
    versetzung10A_->setObjectName(QStringLiteral("HS10aRB"));
    versetzung10A_->setAccessibleName(QStringLiteral("Prüfen auf Versetzung in Klasse 10A"));
    versetzung10A_->setGeometry(6, 22, 92, 22);
    abschluss9_ = new QRadioButton(QStringLiteral("HSA  9"), pruefenAuf_);
    abschluss9_->setObjectName(QStringLiteral("HS9RB"));
    abschluss9_->setAccessibleName(QStringLiteral("Prüfen auf Hauptschulabschluss nach Klasse 9"));
    abschluss9_->setGeometry(6, 46, 92, 22);
    // The group makes the two choices exclusive. Each handler below acts only on the button
    // turning on, so one change calls the model once.
    auto *gruppe = new QButtonGroup(this);
    gruppe->addButton(versetzung10A_);
    gruppe->addButton(abschluss9_);
    connect(versetzung10A_, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            modell_.pruefenAuf(Pruefziel::Versetzung10A);
            emit geaendert();
        }
    });
    connect(abschluss9_, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            modell_.pruefenAuf(Pruefziel::Abschluss9);
            emit geaendert();
        }
    });

    // Created hidden in the top-right corner of the area.
    zurueckKnopf_ = new QPushButton(QStringLiteral("Zurück"), this);
    zurueckKnopf_->setObjectName(QStringLiteral("ZurueckT"));
    zurueckKnopf_->setGeometry(250, 2, 66, 20);
    zurueckKnopf_->hide();
    // Fills every text and visibility from the model's current state.
    zeigen();
}

// Starts from the old fixed headings for the class, then lets a name from the current rule set
// replace heading and box text. A column's `entschieden` flag hides its panel and greys its
// heading in zeigen.
Ergebnisauslage ergebnisauslage(const Notenmodell &m)
{
    // The old words, blanks and all: the headings break where the blanks fall.
    const QString versetzung = QStringLiteral("Versetzung  in die");
    const QString abschlussNach = QStringLiteral(" Abschluss    nach");
    const Jahrgang j = m.jahrgang;
    Ergebnisauslage a;
    auto &[spalteA, spalteB, spalteQV] = a.spalte;

    // Column A is decided for every class except 10 Typ B.
    spalteA = {versetzung, QStringLiteral("Klasse 10A"), j != Klasse10B};
    switch (j) {
    case 6: spalteA.kasten = QStringLiteral("Klasse 7"); break;
    case 7: spalteA.kasten = QStringLiteral("Klasse 8"); break;
    case 8: spalteA.kasten = QStringLiteral("Klasse 9"); break;
    // In class 9 with a certificate chosen, column A reads "Abschluss nach Klasse 9". Before any
    // choice is made, it gets a heading with a wider run of blanks.
    case 9:
        if (m.abschluss())
            spalteA = {abschlussNach, QStringLiteral("Klasse 9"), true};
        else if (!m.pruefzielGewaehlt)
            spalteA.kopf = QStringLiteral("Versetzung   in die");
        break;
    case Klasse10A: spalteA.kopf = abschlussNach; break;
    default: break;
    }
    // Column B decides only in class 9 and class 10 Typ B; in Typ B it is headed "Abschluss nach".
    spalteB = {j == Klasse10B ? abschlussNach : versetzung, QStringLiteral("Klasse 10  B"), j == 9 || j == Klasse10B};
    // The QV column decides only in class 10 Typ B.
    spalteQV = {QStringLiteral("Qualifikation        für"), QStringLiteral("Klasse 11"), j == Klasse10B};
    // Only class 6 has no re-examination for column A.
    a.nachpruefungA = j != 6;

    // Today's names run on from the heading into the box below it, as the old words did: the
    // last word in the box.
    const Regelwerk r = m.regelwerk();
    // An empty name keeps the old words. Otherwise the name is split at its last blank: "x y z"
    // gives the heading "x y" and the box "z".
    for (Spalte s : {Spalte::A, Spalte::B, Spalte::QV}) {
        const auto name = abschlussname(r, j, s, m.abschluss());
        if (name.empty())
            continue;
        const QString ganz = qtext(name);
        const qsizetype blank = ganz.lastIndexOf(u' ');
        Spaltenkopf &k = a.spalte[std::size_t(s)];
        k.kopf = ganz.left(blank);
        k.kasten = ganz.mid(blank + 1);
    }
    // Under apo2026 the class 9 choice is labelled "ESA  9" instead of "HSA  9".
    const bool heute = r == Regelwerk::apo2026;
    a.pruefenAufAbschluss = heute ? QStringLiteral("ESA  9") : QStringLiteral("HSA  9");
    a.pruefenAufAbschlussName = heute ? QStringLiteral("Prüfen auf Erster Schulabschluss nach Klasse 9")
                                      : QStringLiteral("Prüfen auf Hauptschulabschluss nach Klasse 9");
    return a;
}

// The accessible name pairs the column's title with the outcome, so a screen reader says which
// result it hears.
void Ergebnisbereich::zeigeErgebnis(QLabel *panel, const QString &zugang, bool ja)
{
    const QString t = qtext(ergebnisText(ja));
    panel->setText(t);
    panel->setAccessibleName(zugang + QStringLiteral(": ") + t);
}

// Must run after every model change, because nothing here listens to the model.
void Ergebnisbereich::zeigen()
{
    const Notenmodell &m = modell_;
    const Entscheidung &e = m.ergebnis;

    const Ergebnisauslage auslage = ergebnisauslage(m);
    const std::array<QLabel *, 3> kopf{kopfA_, kopfB_, kopfQV_};
    for (int s = 0; s < 3; ++s) {
        const Spaltenkopf &k = auslage.spalte[s];
        kopf[s]->setText(k.kopf);
        // A column the class does not decide keeps its heading greyed and hides its panel.
        kopf[s]->setEnabled(k.entschieden);
        spalten_[s].klasse->setText(k.kasten);
        spalten_[s].panel->setVisible(k.entschieden);
    }
    // Today's long names take a smaller type where the designed one would not hold them.
    const bool heute = m.regelwerk() == Regelwerk::apo2026;
    // Each call sets the font again either way, so switching back from apo2026 brings back the
    // designed 12-point bold.
    for (QLabel *l : {kopfA_, kopfB_, kopfQV_, spalten_[0].klasse, spalten_[1].klasse, spalten_[2].klasse})
        if (heute)
            schriftEinpassen(l, 12);
        else
            setSchrift(l, 12, true);
    abschluss9_->setText(auslage.pruefenAufAbschluss);
    abschluss9_->setAccessibleName(auslage.pruefenAufAbschlussName);
    // Class 6 hides column A's re-examination box and both of its lists, but keeps the caption,
    // greyed.
    spalten_[0].nprLabel->setEnabled(auslage.nachpruefungA);
    spalten_[0].npr->setVisible(auslage.nachpruefungA);
    listen_[0]->setVisible(auslage.nachpruefungA);
    listen_[1]->setVisible(auslage.nachpruefungA);

    // Named by what the headings say: "Abschluss nach Klasse 9: ja", not "Versetzung A".
    const std::array<QString, 3> titel{spaltenTitel(0), spaltenTitel(1), spaltenTitel(2)};
    zeigeErgebnis(spalten_[0].ergebnis, titel[0], e.versA);
    zeigeErgebnis(spalten_[0].npr, QStringLiteral("Nachprüfung ") + titel[0], e.NPRa);
    zeigeErgebnis(spalten_[1].ergebnis, titel[1], e.versB);
    zeigeErgebnis(spalten_[1].npr, QStringLiteral("Nachprüfung ") + titel[1], e.NPRb);
    zeigeErgebnis(spalten_[2].ergebnis, titel[2], e.quali);
    zeigeErgebnis(spalten_[2].npr, QStringLiteral("Nachprüfung ") + titel[2], e.QPR);
    // The colour follows the box's shown text: "ja" takes ja_, anything else takes nein_.
    for (int s = 0; s < 3; ++s) {
        QLabel *p = spalten_[s].ergebnis;
        const QColor c = p->text() == QStringLiteral("ja") ? ja_ : nein_;
        setHintergrund(p, c);
        setTextfarbe(p, textfarbeAuf(c));
    }

    // A list is cleared and refilled only when its entries differ, so an unchanged list is left as
    // it is on each refresh.
    for (int i = 0; i < 6; ++i) {
        QStringList eintraege;
        for (const std::string &s : e.listen[i].texte(m.regelwerk()))
            eintraege << QString::fromStdString(s);
        QListWidget *l = listen_[i];
        bool gleich = l->count() == eintraege.size();
        for (int r = 0; gleich && r < l->count(); ++r)
            gleich = l->item(r)->text() == eintraege[r];
        if (!gleich) {
            l->clear();
            l->addItems(eintraege);
        }
        // The list box shows two entries at a time; the whole list is one hover or click away.
        const QString ganz = eintraege.isEmpty() ? QStringLiteral("keine") : eintraege.join(QStringLiteral(", ")).simplified();
        l->setToolTip(eintraege.join(u'\n'));
        l->setAccessibleDescription(ganz);
    }

    erweiterungskursFehlt_->setVisible(e.labelErw);
    typ10APruefen_->setVisible(e.label10a);
    pruefenAuf_->setVisible(m.pruefzielWaehlbar());
    // Without the blockers, setChecked would fire toggled, and the handlers would call pruefenAuf,
    // decide again and emit geaendert from inside a refresh.
    const QSignalBlocker b1(versetzung10A_), b2(abschluss9_);
    (m.pruefziel == Pruefziel::Abschluss9 ? abschluss9_ : versetzung10A_)->setChecked(true);
}

// `simplified` collapses the designed blank runs: "Versetzung  in die" and "Klasse 10A" become
// "Versetzung in die Klasse 10A".
QString Ergebnisbereich::spaltenTitel(int spalte) const
{
    const std::array<QLabel *, 3> kopf{kopfA_, kopfB_, kopfQV_};
    return (kopf[spalte]->text() + u' ' + spalten_[spalte].klasse->text()).simplified();
}

// A list is skipped when it or its panel is hidden relative to this area, so hidden columns add
// nothing even before the window is shown.
void Ergebnisbereich::listenMenue(QMenu *m, int nur) const
{
    for (int i = 0; i < 6; ++i) {
        QListWidget *l = listen_[i];
        if ((nur >= 0 && i != nur) || !l->isVisibleTo(this) || !l->parentWidget()->isVisibleTo(this))
            continue;
        // With no list named, empty lists are left out. A named empty list shows a disabled
        // "keine" entry instead.
        if (nur < 0 && l->count() == 0)
            continue;
        m->addSection(l->accessibleName());
        for (int r = 0; r < l->count(); ++r)
            m->addAction(l->item(r)->text().trimmed());
        if (l->count() == 0)
            m->addAction(QStringLiteral("keine"))->setEnabled(false);
    }
}

// Returning true swallows the press, so the list never reacts to it itself.
bool Ergebnisbereich::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 6; ++i)
            if (o == listen_[i]->viewport()) {
                // A click opens the whole list where it stands.
                auto *m = new QMenu(listen_[i]);
                m->setObjectName(QStringLiteral("ListenMenue"));
                m->setAttribute(Qt::WA_DeleteOnClose);
                listenMenue(m, i);
                m->popup(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
                return true;
            }
    return QFrame::eventFilter(o, e);
}

// The new outcome colours take effect at the next zeigen; the list palettes change at once.
void Ergebnisbereich::faerben(const QColor &ja, const QColor &nein, const QColor &gruppe1, const QColor &gruppe2)
{
    ja_ = ja;
    nein_ = nein;
    for (int i = 0; i < 6; ++i) {
        // The even indices, each column's first list, take gruppe1; the odd indices take gruppe2.
        const QColor c = i % 2 == 0 ? gruppe1 : gruppe2;
        QPalette p = listen_[i]->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Text, textfarbeAuf(c));
        listen_[i]->setPalette(p);
    }
}

// ---- Klassenwahl ----

Klassenwahl::Klassenwahl(Notenmodell &modell, QWidget *eltern)
    : QGroupBox(QStringLiteral("Klasse"), eltern), modell_(modell)
{
    setObjectName(QStringLiteral("Jahrgang"));
    setAccessibleName(QStringLiteral("Klasse"));
    setHintergrund(this, panelfarbe());
    setSchrift(this, 12, true);
    // The blank runs in the texts line the buttons up by design; the accessible names carry the
    // plain words.
    const std::array<QString, 6> texte{QStringLiteral("Klasse   6"), QStringLiteral("Klasse   7"),
                                       QStringLiteral("Klasse   8"), QStringLiteral("Klasse   9"),
                                       QStringLiteral("      Typ A"), QStringLiteral("      Typ B")};
    const std::array<QString, 6> zugang{QStringLiteral("Klasse 6"), QStringLiteral("Klasse 7"),
                                        QStringLiteral("Klasse 8"), QStringLiteral("Klasse 9"),
                                        QStringLiteral("Klasse 10 Typ A"), QStringLiteral("Klasse 10 Typ B")};
    // The class buttons are no tab stops; Alt+6 to Alt+9, Alt+A and Alt+B reach them from the keyboard.
    const std::array<QKeyCombination, 6> tasten{Qt::ALT | Qt::Key_6, Qt::ALT | Qt::Key_7, Qt::ALT | Qt::Key_8,
                                                Qt::ALT | Qt::Key_9, Qt::ALT | Qt::Key_A, Qt::ALT | Qt::Key_B};
    auto *gruppe = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto *r = new QRadioButton(texte[i], this);
        auto *kurz = new QShortcut(QKeySequence(tasten[i]), this);
        // The shortcut clicks only while the box is enabled and visible. The click then runs the
        // button's toggled handler like a mouse click.
        connect(kurz, &QShortcut::activated, r, [this, r] {
            if (isEnabled() && isVisible())
                r->click();
        });
        r->setAccessibleDescription(QKeySequence(tasten[i]).toString(QKeySequence::NativeText));
        // Buttons map to classes 6 + i, the same offset knopf(j) undoes with j - 6.
        const Jahrgang j = 6 + i;
        r->setObjectName(QStringLiteral("Jahr%1").arg(j));
        r->setAccessibleName(zugang[i]);
        setSchrift(r, 11);
        // The first four buttons run down the left at y 22, 45, 68 and 91. Typ A and Typ B sit on
        // the right at 45 and 68, under the "Klasse 10" label at y 22.
        r->setGeometry(i < 4 ? 6 : 88, i < 4 ? 22 + 23 * i : 45 + 23 * (i - 4), i < 4 ? 82 : 80, 21);
        r->installEventFilter(this);
        gruppe->addButton(r);
        knoepfe_[i] = r;
        // Only the button turning on selects a class, so one switch calls klasseWaehlen once.
        connect(r, &QRadioButton::toggled, this, [this, j](bool an) {
            if (!an)
                return;
            modell_.klasseWaehlen(j);
            emit geaendert();
        });
    }
    auto *klasse10Text = neuesLabel(this, "Klasse10", QStringLiteral("Klasse 10"), QRect(94, 22, 74, 18), 11);
    klasse10Text->setAccessibleName(QStringLiteral("Klasse 10"));
    zeigen();
}

// The release is reported and then passed on, so the button still handles it normally.
bool Klassenwahl::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 6; ++i)
            if (o == knoepfe_[i])
                emit losgelassen(6 + i, static_cast<QMouseEvent *>(e)->modifiers());
    }
    return QGroupBox::eventFilter(o, e);
}

// Blocked signals keep this refresh from calling klasseWaehlen again.
void Klassenwahl::zeigen()
{
    for (int i = 0; i < 6; ++i) {
        const QSignalBlocker b(knoepfe_[i]);
        knoepfe_[i]->setChecked(modell_.jahrgang == 6 + i);
    }
}

// ClickFocus keeps mouse focus but drops the button from the tab order.
void Klassenwahl::ausDerTabfolge()
{
    for (QRadioButton *r : knoepfe_)
        r->setFocusPolicy(Qt::ClickFocus);
}

bool Klassenwahl::istKnopf(const QObject *o) const
{
    return std::find(knoepfe_.begin(), knoepfe_.end(), o) != knoepfe_.end();
}

} // namespace quenlar
