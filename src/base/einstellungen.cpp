#include "einstellungen.h"

#include "base/ersetzen.h"

#include <QFile>

namespace quenlar {

QColor farbeAusWert(qint32 wert)
{
    const auto u = quint32(wert);
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

qint32 wertAusFarbe(const QColor &farbe)
{
    return qint32(quint32(farbe.red()) | (quint32(farbe.green()) << 8) | (quint32(farbe.blue()) << 16));
}

TEinstellungen::TEinstellungen()
{
    setDateiname(QStringLiteral("testdatei.hst"));
    setFensterPosition(173, 285);
    setFarbwert(Gruppe1, 101103);
    setFarbwert(Gruppe2, 9820663);
    setFarbwert(Reserviert, 12582911);
    setFarbwert(Ja, 32768);
    setFarbwert(Nein, 255);
    setFarbwert(Hintergrund, 12240081);
    setSchuljahr(1);
    for (int n = 1; n <= 8; ++n)
        setName(n, QStringLiteral("Feld%1").arg(n));
}

void TEinstellungen::setFensterPosition(qint32 links, qint32 oben)
{
    satz_.setInt32(32, links);
    satz_.setInt32(36, oben);
}

int TEinstellungen::schuljahr() const
{
    const int s = satz_.byte(81);
    return s >= 1 && s <= 6 ? s : 1;
}

QString TEinstellungen::bemerkungTitel(int nr) const
{
    const QString t = name(8 + nr);
    return t.isEmpty() ? QStringLiteral("Bemerkung %1").arg(nr) : t;
}

bool TEinstellungen::lesen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.read(Groesse);
    if (f.error() != QFileDevice::NoError)
        return false;
    return satz_.setBytes(b);
}

bool TEinstellungen::schreiben(const QString &pfad, QString *fehler) const
{
    QString grund;
    const bool ok = ersetzeDatei(pfad, satz_.bytes(), grund);
    if (!ok && fehler)
        *fehler = grund;
    return ok;
}

} // namespace quenlar
