#include "zeichenwache.h"

#include "base/bytesatz.h"
#include "base/dialoge.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>
#include <QValidator>

#include <memory>

namespace quenlar {

QString nichtSpeicherbar(const QString &text)
{
    QString fremd;
    if (wieGespeichert(text) == text)
        return fremd;
    for (const char32_t c : text.toUcs4()) {
        const QString z = QString::fromUcs4(&c, 1);
        if (wieGespeichert(z) != z && !fremd.contains(z))
            fremd += z;
    }
    return fremd;
}

QString wieGespeichert(const QString &text)
{
    return ausCp1252(nachCp1252(text));
}

QString zeichenMeldung(const QString &zeichen)
{
    QStringList namen, ersatz;
    for (const char32_t c : zeichen.toUcs4()) {
        const QString z = QString::fromUcs4(&c, 1);
        namen << u'\u201E' + z + u'\u201C';
        ersatz << u'\u201E' + wieGespeichert(z) + u'\u201C';
    }
    ersatz.removeDuplicates();
    if (namen.size() == 1)
        return QStringLiteral("Das Zeichen %1 lässt sich in der Datei nicht speichern; gespeichert wird stattdessen %2.")
            .arg(namen.first(), ersatz.first());
    return QStringLiteral("Die Zeichen %1 lassen sich in der Datei nicht speichern; gespeichert wird stattdessen jeweils %2.")
        .arg(namen.join(QStringLiteral(", ")), ersatz.join(QStringLiteral(" bzw. ")));
}

namespace {

// Remembers the letters a field has announced and announces only those that come in anew. The
// message waits for the event loop: a message box in the middle of the field's own edit would
// run events while the field is half changed.
class Ansage {
public:
    Ansage(QObject *feld, Dialoge *dialoge) : feld_(feld), dialoge_(dialoge) {}
    void neu(const QString &fremd)
    {
        QString neu;
        for (const char32_t c : fremd.toUcs4())
            if (const QString z = QString::fromUcs4(&c, 1); !gesagt_.contains(z))
                neu += z;
        gesagt_ += neu;
        if (neu.isEmpty() || !dialoge_)
            return;
        QMetaObject::invokeMethod(
            feld_, [d = dialoge_, neu] { d->meldung(Dialoge::Art::Warnung, zeichenMeldung(neu)); }, Qt::QueuedConnection);
    }

private:
    QObject *feld_;
    Dialoge *dialoge_;
    QString gesagt_;
};

// The position in `text` that `pos` becomes once the text is stored (a pair of surrogates is one "?").
int gespeichertePosition(const QString &text, qsizetype pos)
{
    return int(wieGespeichert(text.left(pos)).size());
}

// A line edit passes every change through its validator before it shows it or emits textEdited.
class Ersetzer : public QValidator {
public:
    Ersetzer(QLineEdit *feld, Dialoge *dialoge) : QValidator(feld), ansage_(feld, dialoge) {}
    State validate(QString &text, int &pos) const override
    {
        const QString fremd = nichtSpeicherbar(text);
        if (fremd.isEmpty())
            return Acceptable;
        pos = gespeichertePosition(text, pos);
        text = wieGespeichert(text);
        ansage_.neu(fremd);
        return Acceptable;
    }

private:
    mutable Ansage ansage_;
};

void ersetzeImMemo(QPlainTextEdit *m, Ansage &ansage)
{
    const QString text = m->toPlainText();
    const QString fremd = nichtSpeicherbar(text);
    if (fremd.isEmpty())
        return;
    // Replaced from the end backwards, so the positions still ahead stay valid; one edit block
    // keeps it one step for undo.
    QTextCursor c(m->document());
    c.beginEditBlock();
    for (qsizetype i = text.size(); i > 0;) {
        qsizetype n = 1;
        if (i >= 2 && text[i - 1].isLowSurrogate() && text[i - 2].isHighSurrogate())
            n = 2;
        i -= n;
        const QString z = text.mid(i, n);
        if (!fremd.contains(z))
            continue;
        c.setPosition(int(i));
        c.setPosition(int(i + n), QTextCursor::KeepAnchor);
        c.insertText(wieGespeichert(z));
    }
    c.endEditBlock();
    ansage.neu(fremd);
}

} // namespace

void zeichenWachen(QWidget *feld, Dialoge *dialoge)
{
    if (auto *e = qobject_cast<QLineEdit *>(feld)) {
        e->setValidator(new Ersetzer(e, dialoge));
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(feld)) {
        auto ansage = std::make_shared<Ansage>(m, dialoge);
        QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, ansage] { ersetzeImMemo(m, *ansage); });
    }
}

} // namespace quenlar
