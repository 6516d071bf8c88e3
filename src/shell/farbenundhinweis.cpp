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
// The twelve notice lines, joined by line breaks in baueHinweisP; the trailing spaces and indents
// are kept as they are.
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
constexpr std::array<Einstellungen::Farbe, 5> farbFelder{Einstellungen::Gruppe1, Einstellungen::Gruppe2,
                                                          Einstellungen::Ja, Einstellungen::Nein,
                                                          Einstellungen::Hintergrund};
} // namespace

// The five radio buttons get ids 0 to 4, which index farbFelder in farbfeldWaehlen. They sit 21 px
// apart, so the last one ends at y 126 inside the 130-high group.
void Hauptfenster::baueFarbP(QWidget *flaeche)
{
    farbtafel_ = neuesPanel(flaeche, "FarbP", QRect(193, 87, 225, 229), QStringLiteral("Farbeinstellung"), true);
    setHintergrund(farbtafel_, Qt::white);
    auto *bild = new Zierbild(Zierbild::Motiv::Start, farbtafel_);
    bild->setObjectName(QStringLiteral("Farbbild"));
    bild->setGeometry(4, 4, 217, 54);
    auto *gruppe = new QGroupBox(QStringLiteral("Farbeinstellung"), farbtafel_);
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
    connect(felder_, &QButtonGroup::idClicked, this, &Hauptfenster::farbfeldWaehlen);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), farbtafel_);
    schliessen->setObjectName(QStringLiteral("FarbenSchliessen"));
    schliessen->setGeometry(70, 195, 85, 28);
    // Closing only hides the panel; farbenZeigen shows the same panel again.
    connect(schliessen, &QPushButton::clicked, farbtafel_, &QWidget::hide);
    farbtafel_->hide();
}

void Hauptfenster::baueHinweisP(QWidget *flaeche)
{
    hinweistafel_ = neuesPanel(flaeche, "HinweisP", QRect(155, 72, 345, 249), QStringLiteral("Wichtiger Hinweis"));
    // The panel and the text viewport both get the pointing hand, because the viewport keeps its
    // own cursor.
    hinweistafel_->setCursor(Qt::PointingHandCursor);
    auto *kopf = neuesLabel(hinweistafel_, "HinweisKopf", QStringLiteral("Wichtiger Hinweis"), QRect(0, 6, 345, 24), 16, true,
                            Qt::red);
    kopf->setAlignment(Qt::AlignCenter);
    hinweisText_ = new QPlainTextEdit(hinweistafel_);
    hinweisText_->setObjectName(QStringLiteral("HinweisText"));
    hinweisText_->setAccessibleName(QStringLiteral("Wichtiger Hinweis"));
    hinweisText_->setGeometry(6, 34, 333, 209);
    hinweisText_->setReadOnly(true);
    hinweisText_->setPlainText(hinweisZeilen.join(u'\n'));
    hinweisText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    hinweisText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The twelve lines keep their breaks; a narrowed face fits the longest into the panel.
    setSchrift(hinweisText_, 11);
    QFont schmal = hinweisText_->font();
    // The face is narrowed to 84 % of its width.
    schmal.setStretch(84);
    hinweisText_->setFont(schmal);
    QPalette p = hinweisText_->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    hinweisText_->setPalette(p);
    hinweisText_->viewport()->setCursor(Qt::PointingHandCursor);
    // All three widgets are filtered by this window, so a click or key anywhere on the notice
    // reaches the same handler.
    hinweisText_->viewport()->installEventFilter(this);
    hinweisText_->installEventFilter(this);
    hinweistafel_->installEventFilter(this);
    hinweistafel_->hide();
}

void Hauptfenster::farbenAnwenden()
{
    const Einstellungen &e = einstellungen();
    const qint32 g1 = e.farbwert(Einstellungen::Gruppe1);
    const qint32 g2 = e.farbwert(Einstellungen::Gruppe2);
    qint32 englisch = g1;
    // The English colour depends on the grade. Grade 8 and Klasse10A take group 2, grade 9 takes
    // Einstellungen::mittelwert of both, and any other grade, such as 7, takes group 1.
    if (modell_.jahrgang == 8 || modell_.jahrgang == Klasse10A)
        englisch = g2;
    if (modell_.jahrgang == 9)
        englisch = Einstellungen::mittelwert(g1, g2);
    notenpanel_->faerben(farbeAusWert(g1), farbeAusWert(g2), farbeAusWert(englisch));
    ergebnis_->faerben(e.farbe(Einstellungen::Ja), e.farbe(Einstellungen::Nein), farbeAusWert(g1), farbeAusWert(g2));
    setHintergrund(flaeche_, e.farbe(Einstellungen::Hintergrund));
}

void Hauptfenster::farbenZeigen()
{
    farbtafel_->show();
    farbtafel_->raise();
}

void Hauptfenster::farbfeldWaehlen(int index)
{
    // Ids outside 0..4 are ignored.
    if (index < 0 || index >= int(farbFelder.size()))
        return;
    // The last chosen colour seeds the dialog. A cancelled dialog changes no setting, but the
    // steps below still run.
    if (const auto farbe = dialoge_->farbe(letzteFarbe_)) {
        letzteFarbe_ = *farbe;
        einstellungen().setFarbwert(farbFelder[index], wertAusFarbe(*farbe));
    }
    // No item stays selected, so the same item can be chosen again.
    felder_->setExclusive(false);
    if (QAbstractButton *b = felder_->button(index))
        b->setChecked(false);
    felder_->setExclusive(true);
    // The colours are applied, the model decides again, and the window shows the result.
    farbenAnwenden();
    modell_.entscheide();
    zeigeModell();
}

void Hauptfenster::erlaeuterungenUmschalten()
{
    // The action has toggled its own check mark already.
    hinweiseZeigen(flaeche_, erlau_->isChecked());
}

void Hauptfenster::hinweisZeigen()
{
    // aufbauen comes first so the panel exists.
    aufbauen();
    hinweistafel_->show();
    hinweistafel_->raise();
    // Escape, Enter and Space close it as a click does; the focus then goes back where it was.
    vorHinweis_ = QApplication::focusWidget();
    hinweisText_->setFocus(Qt::OtherFocusReason);
}

} // namespace quenlar
