/*
 * Implements Dialoge with Qt widgets parented to eltern_: message boxes with German button texts
 * and object names, file dialogs whose filters pass through qtFilter, a colour dialog, a print
 * set-up on one shared QPrinter, and a form for a conference folder's heading and date. symbol and
 * titel map each Art to the box's icon and window title, and meldungstext normalises line breaks
 * before a text is shown. Each method blocks in exec or a static Qt dialog until the user answers.
 */
#include "qtdialoge.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenlar {

namespace {
QMessageBox::Icon symbol(Dialoge::Art art)
{
    switch (art) {
    case Dialoge::Art::Warnung: return QMessageBox::Warning;
    case Dialoge::Art::Fehler: return QMessageBox::Critical;
    case Dialoge::Art::Information: return QMessageBox::Information;
    case Dialoge::Art::Bestaetigung: return QMessageBox::Question;
    case Dialoge::Art::Einfach: return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the listed enumerators; it keeps the return defined.
    return QMessageBox::NoIcon;
}

QString titel(Dialoge::Art art)
{
    switch (art) {
    case Dialoge::Art::Warnung: return QStringLiteral("Warnung");
    case Dialoge::Art::Fehler: return QStringLiteral("Fehler");
    case Dialoge::Art::Information: return QStringLiteral("Information");
    case Dialoge::Art::Bestaetigung: return QStringLiteral("Bestätigung");
    case Dialoge::Art::Einfach: return QStringLiteral("Quenlar");
    }
    return QStringLiteral("Quenlar");
}

// Qt's file dialog takes "Name (*.x);;..." while commands may pass the "Name (*.x)|*.x" pairs of
// their messages; both are accepted.
QString qtFilter(const QString &filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList teile = filter.split(u'|');
    QStringList paare;
    // Keeps the even-indexed parts, the display names: "Text (*.txt)|*.txt|Alle (*.*)|*.*" gives
    // "Text (*.txt);;Alle (*.*)". A trailing name without its pattern is dropped.
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        paare << teile[i];
    return paare.join(QStringLiteral(";;"));
}
} // namespace

QString meldungstext(const QString &text)
{
    QString t = text;
    // CR LF goes first so that it becomes a single LF; the lone CRs left are then turned into LF
    // as well, so "a\r\nb\rc" becomes "a\nb\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

void QtDialoge::meldung(Art art, const QString &text)
{
    QMessageBox box(symbol(art), titel(art), meldungstext(text), QMessageBox::NoButton, eltern_);
    box.setObjectName(QStringLiteral("Meldung"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool QtDialoge::frage(const QString &text, Art art)
{
    QMessageBox box(symbol(art), titel(art), meldungstext(text), QMessageBox::NoButton, eltern_);
    box.setObjectName(QStringLiteral("Frage"));
    QPushButton *ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton *nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    // Escape presses Nein, so anything but Ja gives false.
    return box.clickedButton() == ja;
}

int QtDialoge::auswahl(Art art, const QString &text, const QStringList &knoepfe)
{
    QMessageBox box(symbol(art), titel(art), meldungstext(text), QMessageBox::NoButton, eltern_);
    box.setObjectName(QStringLiteral("Auswahl"));
    QList<QPushButton *> gewaehlt;
    for (qsizetype i = 0; i < knoepfe.size(); ++i)
        gewaehlt << box.addButton(knoepfe[i], i + 1 == knoepfe.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    if (gewaehlt.isEmpty())
        return -1;
    box.setDefaultButton(gewaehlt.first());
    box.setEscapeButton(gewaehlt.last());
    box.exec();
    const qsizetype i = gewaehlt.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    // The index of the clicked button, from 0; if the box reports none of them, the last,
    // cancelling choice is assumed, which is 2 with three buttons. An empty list gives -1 without
    // showing the box.
    return int(i < 0 ? gewaehlt.size() - 1 : i);
}

Dialoge::Antwort QtDialoge::frageSpeichern(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, titel(Art::Warnung), meldungstext(text), QMessageBox::NoButton, eltern_);
    box.setObjectName(QStringLiteral("FrageSpeichern"));
    QPushButton *ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton *nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    QPushButton *speichern = box.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
    // Enter keeps the work; throwing it away takes a deliberate "Ja".
    box.setDefaultButton(speichern);
    box.setEscapeButton(nein);
    box.exec();
    if (box.clickedButton() == ja)
        return Antwort::Ja;
    // Escape presses Nein, so everything but Ja and Speichern ends here.
    return box.clickedButton() == speichern ? Antwort::Speichern : Antwort::Nein;
}

QString QtDialoge::dateiOeffnen(const QString &titel, const QString &filter, const QString &ordner)
{
    return QFileDialog::getOpenFileName(eltern_, titel, ordner, qtFilter(filter));
}

QString QtDialoge::dateiSpeichern(const QString &titel, const QString &filter, const QString &ordner,
                                  const QString &vorschlag)
{
    // The command adds its extension and then asks about the file it will really write.
    return QFileDialog::getSaveFileName(eltern_, titel, QDir(ordner).filePath(vorschlag), qtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

std::optional<QColor> QtDialoge::farbe(const QColor &start)
{
    // An invalid colour means the dialog was cancelled, which becomes nullopt.
    const QColor c = QColorDialog::getColor(start, eltern_, QStringLiteral("Farbe"));
    if (!c.isValid())
        return std::nullopt;
    return c;
}

QPrinter &QtDialoge::drucker()
{
    // One printer for the whole program, made on the first call, so settings chosen in
    // druckerEinrichten stay for later printing.
    static QPrinter drucker;
    return drucker;
}

bool QtDialoge::druckerEinrichten()
{
    // The print dialog also offers printing into a PDF file.
    QPrintDialog d(&drucker(), eltern_);
    // True only when the user accepted; the dialog then leaves its choices in drucker().
    return d.exec() == QDialog::Accepted;
}

std::optional<Mappenangaben> QtDialoge::mappenangaben(const Mappenangaben &vorschlag)
{
    QDialog d(eltern_);
    d.setObjectName(QStringLiteral("Mappenangaben"));
    d.setWindowTitle(QStringLiteral("Konferenzmappe"));
    auto *ueberschrift = new QLineEdit(vorschlag.ueberschrift, &d);
    ueberschrift->setObjectName(QStringLiteral("MappeUeberschrift"));
    auto *datum = new QLineEdit(vorschlag.datum, &d);
    datum->setObjectName(QStringLiteral("MappeDatum"));
    // The mask admits digits only, in groups of two, two and four split by dots; it does not check
    // that the date exists.
    datum->setInputMask(QStringLiteral("99.99.9999"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Überschrift:"), ueberschrift);
    form->addRow(QStringLiteral("&Datum der Konferenz:"), datum);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto *l = new QVBoxLayout(&d);
    l->addLayout(form);
    l->addWidget(knoepfe);
    // 460 pixels wide, as high as the layout needs.
    d.resize(460, d.sizeHint().height());
    // Selected so that typing replaces the suggested heading.
    ueberschrift->selectAll();
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // The heading loses its outer spaces; the date is taken as the masked field returns it.
    return Mappenangaben{ueberschrift->text().trimmed(), datum->text()};
}

} // namespace quenlar
