#include "zeichenwache.h"

#include "base/bytesatz.h"
#include "base/dialoge.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <memory>

namespace quenlar {

QString nichtSpeicherbar(const QString &text)
{
    QString fremd;
    if (ausCp1252(nachCp1252(text)) == text)
        return fremd;
    for (const char32_t c : text.toUcs4()) {
        const QString z = QString::fromUcs4(&c, 1);
        if (ausCp1252(nachCp1252(z)) != z && !fremd.contains(z))
            fremd += z;
    }
    return fremd;
}

QString zeichenMeldung(const QString &zeichen)
{
    QStringList namen, ersatz;
    for (const char32_t c : zeichen.toUcs4()) {
        const QString z = QString::fromUcs4(&c, 1);
        namen << u'\u201E' + z + u'\u201C';
        ersatz << u'\u201E' + ausCp1252(nachCp1252(z)) + u'\u201C';
    }
    ersatz.removeDuplicates();
    if (namen.size() == 1)
        return QStringLiteral("Das Zeichen %1 lässt sich in der Datei nicht speichern; gespeichert wird stattdessen %2.")
            .arg(namen.first(), ersatz.first());
    return QStringLiteral("Die Zeichen %1 lassen sich in der Datei nicht speichern; gespeichert wird stattdessen jeweils %2.")
        .arg(namen.join(QStringLiteral(", ")), ersatz.join(QStringLiteral(" bzw. ")));
}

namespace {
// Remembers the foreign characters a field holds and announces only those that come in anew.
class Wache {
public:
    Wache(Dialoge *dialoge, const QString &text) : dialoge_(dialoge), bekannt_(nichtSpeicherbar(text)) {}
    void pruefen(const QString &text)
    {
        const QString jetzt = nichtSpeicherbar(text);
        QString neu;
        for (const char32_t c : jetzt.toUcs4())
            if (const QString z = QString::fromUcs4(&c, 1); !bekannt_.contains(z))
                neu += z;
        bekannt_ = jetzt;
        if (!neu.isEmpty() && dialoge_)
            dialoge_->meldung(Dialoge::Art::Warnung, zeichenMeldung(neu));
    }

private:
    Dialoge *dialoge_;
    QString bekannt_;
};
} // namespace

void zeichenWachen(QWidget *feld, Dialoge *dialoge)
{
    if (auto *e = qobject_cast<QLineEdit *>(feld)) {
        auto wache = std::make_shared<Wache>(dialoge, e->text());
        QObject::connect(e, &QLineEdit::textChanged, e, [wache](const QString &t) { wache->pruefen(t); });
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(feld)) {
        auto wache = std::make_shared<Wache>(dialoge, m->toPlainText());
        QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, wache] { wache->pruefen(m->toPlainText()); });
    }
}

} // namespace quenlar
