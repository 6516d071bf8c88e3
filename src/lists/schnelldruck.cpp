#include "schnelldruck.h"

#include "files/falltabelle.h"
#include "report/berichtpdf.h"
#include "base/dialoge.h"

#include <QPdfWriter>

namespace quenlar {

namespace {
QString auftrag(const Seitenlayout &l)
{
    return QStringLiteral("Quenlar – ") + l.titel;
}
} // namespace

Schnelldruck::Schnelldruck(Falltabelle &tabelle, Dialoge *dialoge) : tabelle_(tabelle), dialoge_(dialoge) {}

bool Schnelldruck::geprueft(int a)
{
    return a == NamenOhne || alleEntschieden(tabelle_, dialoge_);
}

bool Schnelldruck::bandliste(int a)
{
    art = a;
    return geprueft(a);
}

bool Schnelldruck::zensurenliste(bool mitEntscheidung, QPagedPaintDevice *drucker)
{
    if (!alleEntschieden(tabelle_, dialoge_))
        return false;
    if (!dialoge_ || !dialoge_->druckerEinrichten() || !drucker)
        return false;
    const Seitenlayout l = listenlayout(tabelle_, mitEntscheidung ? ZensurenMit : ZensurenOhne, ueberschrift,
                                        druckbarerRand(*drucker));
    return drucken(l, drucker);
}

Seitenlayout Schnelldruck::seiten(const QPagedPaintDevice *drucker) const
{
    return listenlayout(tabelle_, art, ueberschrift, drucker ? druckbarerRand(*drucker) : QMarginsF());
}

bool Schnelldruck::drucken(const Seitenlayout &seiten, QPagedPaintDevice *drucker)
{
    if (!drucker)
        return false;
    if (auto *pdf = dynamic_cast<QPdfWriter *>(drucker))
        pdf->setTitle(auftrag(seiten));
    if (auftragstitel)
        auftragstitel(auftrag(seiten));
    return seitenDrucken({&seiten}, *drucker);
}

bool PdfListe::ausName(const QString &name, PdfListe &l)
{
    static const struct {
        const char *name;
        int art;
    } namen[] = {
        {"zensuren-mit", ZensurenMit}, {"zensuren-ohne", ZensurenOhne}, {"namen-mit", NamenMit},
        {"namen-ohne", NamenOhne},     {"np-a", NachpruefungA},         {"np-b", NachpruefungB},
        {"np-qv", NachpruefungQV},
    };
    for (const auto &n : namen)
        if (name == QLatin1String(n.name)) {
            l.art = n.art;
            return true;
        }
    return false;
}

bool listeAlsPdf(const Falltabelle &tabelle, const PdfListe &liste, const QString &ueberschrift, const QString &ziel,
                 QString &fehler)
{
    const Seitenlayout l = listenlayout(tabelle, liste.art, ueberschrift);
    return listenAlsPdf({&l}, auftrag(l), ziel, fehler);
}

} // namespace quenlar
