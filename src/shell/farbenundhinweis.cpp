// The colour panel and the notice panel of the main window, and the commands that show them.

#include "hauptfenster.h"

#include "base/bilder.h"
#include "base/gestaltung.h"
#include "entry/ergebnisbereich.h"
#include "entry/notenpanel.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quenlar {

namespace {
const QStringList hinweisZeilen{
    QStringLiteral("Der Autor möchte den Benutzer auf folgendes aufmerksam "),
    QStringLiteral("machen:"),
    QString(),
    QStringLiteral("1. Jede Versetzungsentscheidung ist eine pädagogische "),
    QStringLiteral("    Entscheidung,  die ein Programm den Lehrern niemals "),
    QStringLiteral("   abnehmen kann."),
    QStringLiteral("2. Der Autor hat sich mit  großer Sorgfalt bemüht, die APO-SI"),
    QStringLiteral("    in einen Programmalgorithmus zu übertragen"),
    QStringLiteral("3. Die Entscheidungsergebnisse des Programmes sind nicht"),
    QStringLiteral("    als rechtsverbindliche Auskunft zu betrachten."),
    QStringLiteral("4. Bei der Benutzung personenbezogener Schülerdaten sind die"),
    QStringLiteral("    datenschutzrechtlichen Bestimmungen zu beachten."),
};

// Items of the colour panel, in order, and the setting each one changes.
constexpr std::array<TEinstellungen::Farbe, 5> farbFelder{TEinstellungen::Gruppe1, TEinstellungen::Gruppe2,
                                                          TEinstellungen::Ja, TEinstellungen::Nein,
                                                          TEinstellungen::Hintergrund};
} // namespace

void TZIMHaupt::baueFarbP(QWidget *flaeche)
{
    farbP_ = neuesPanel(flaeche, "FarbP", QRect(193, 87, 225, 229), QStringLiteral("Farbeinstellung"), true);
    setHintergrund(farbP_, Qt::white);
    auto *bild = new Zierbild(Zierbild::Motiv::Start, farbP_);
    bild->setObjectName(QStringLiteral("GIFImage1"));
    bild->setGeometry(4, 4, 217, 54);
    auto *gruppe = new QGroupBox(QStringLiteral("Farbeinstellung"), farbP_);
    gruppe->setObjectName(QStringLiteral("Felder"));
    gruppe->setGeometry(8, 60, 209, 130);
    setHintergrund(gruppe, farbeAusWert(12582911));
    felder_ = new QButtonGroup(this);
    const QStringList texte{QStringLiteral("Fächergruppe 1"), QStringLiteral("Fächergruppe 2"),
                            QStringLiteral("Entscheidung 'ja'"), QStringLiteral("Entscheidung 'nein'"),
                            QStringLiteral("Hintergrund")};
    for (int i = 0; i < texte.size(); ++i) {
        auto *r = new QRadioButton(texte[i], gruppe);
        r->setObjectName(QStringLiteral("Felder%1").arg(i));
        r->setGeometry(10, 21 + 21 * i, 190, 21);
        felder_->addButton(r, i);
    }
    connect(felder_, &QButtonGroup::idClicked, this, &TZIMHaupt::FelderClick);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), farbP_);
    schliessen->setObjectName(QStringLiteral("Button1"));
    schliessen->setGeometry(70, 195, 85, 28);
    connect(schliessen, &QPushButton::clicked, farbP_, &QWidget::hide);
    farbP_->hide();
}

void TZIMHaupt::baueHinweisP(QWidget *flaeche)
{
    hinweisP_ = neuesPanel(flaeche, "HinweisP", QRect(155, 72, 345, 249), QStringLiteral("Wichtiger Hinweis"));
    hinweisP_->setCursor(Qt::PointingHandCursor);
    auto *kopf = neuesLabel(hinweisP_, "Label12", QStringLiteral("Wichtiger Hinweis"), QRect(0, 6, 345, 24), 16, true,
                            Qt::red);
    kopf->setAlignment(Qt::AlignCenter);
    memo1_ = new QPlainTextEdit(hinweisP_);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setAccessibleName(QStringLiteral("Wichtiger Hinweis"));
    memo1_->setGeometry(6, 34, 333, 209);
    memo1_->setReadOnly(true);
    memo1_->setPlainText(hinweisZeilen.join(u'\n'));
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The twelve lines keep their breaks; a narrowed face fits the longest into the panel.
    setSchrift(memo1_, 11);
    QFont schmal = memo1_->font();
    schmal.setStretch(84);
    memo1_->setFont(schmal);
    QPalette p = memo1_->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    memo1_->setPalette(p);
    memo1_->viewport()->setCursor(Qt::PointingHandCursor);
    memo1_->viewport()->installEventFilter(this);
    memo1_->installEventFilter(this);
    hinweisP_->installEventFilter(this);
    hinweisP_->hide();
}

void TZIMHaupt::Faerben()
{
    const TEinstellungen &e = einstellungen();
    const qint32 g1 = e.farbwert(TEinstellungen::Gruppe1);
    const qint32 g2 = e.farbwert(TEinstellungen::Gruppe2);
    qint32 englisch = g1;
    if (modell_.jahrgang == 8 || modell_.jahrgang == Klasse10A)
        englisch = g2;
    if (modell_.jahrgang == 9)
        englisch = TEinstellungen::mittelwert(g1, g2);
    notenpanel_->faerben(farbeAusWert(g1), farbeAusWert(g2), farbeAusWert(englisch));
    ergebnis_->faerben(e.farbe(TEinstellungen::Ja), e.farbe(TEinstellungen::Nein), farbeAusWert(g1), farbeAusWert(g2));
    setHintergrund(flaeche_, e.farbe(TEinstellungen::Hintergrund));
}

void TZIMHaupt::FarbenClick()
{
    farbP_->show();
    farbP_->raise();
}

void TZIMHaupt::FelderClick(int index)
{
    if (index < 0 || index >= int(farbFelder.size()))
        return;
    if (const auto farbe = dialoge_->farbe(letzteFarbe_)) {
        letzteFarbe_ = *farbe;
        einstellungen().setFarbwert(farbFelder[index], wertAusFarbe(*farbe));
    }
    // No item stays selected, so the same item can be chosen again.
    felder_->setExclusive(false);
    if (QAbstractButton *b = felder_->button(index))
        b->setChecked(false);
    felder_->setExclusive(true);
    Faerben();
    modell_.EntscheidClick();
    zeigeModell();
}

void TZIMHaupt::ErlauClick()
{
    // The action has toggled its own check mark already.
    hinweiseZeigen(flaeche_, erlau_->isChecked());
}

void TZIMHaupt::HinweisClick()
{
    aufbauen();
    hinweisP_->show();
    hinweisP_->raise();
    // Escape, Enter and Space close it as a click does; the focus then goes back where it was.
    vorHinweis_ = QApplication::focusWidget();
    memo1_->setFocus(Qt::OtherFocusReason);
}

} // namespace quenlar
