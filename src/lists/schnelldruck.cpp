#include "schnelldruck.h"

#include "files/falltabelle.h"
#include "report/berichtpdf.h"
#include "base/dialoge.h"

#include <QPdfWriter>

namespace quenlar {

namespace {
tPages zensurenSeiten(Falltabelle &tabelle, bool mit, QPagedPaintDevice &geraet)
{
    geraet.setPageOrientation(QPageLayout::Landscape);
    const int dpi = geraet.logicalDpiX();
    const QRect druckbar = geraet.pageLayout().paintRectPixels(dpi);
    return zensurenliste(tabelle, mit, dpi, druckbar.width(), druckbar.height());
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
    return seitenDrucken(zensurenSeiten(tabelle_, mitEntscheidung, *drucker), *drucker);
}

void Schnelldruck::vorschau(tPages &seiten)
{
    namenForm.fuellen(tabelle_, art, ueberschrift);
    namenForm.report.RenderPreview(seiten);
}

bool Schnelldruck::drucken(QPagedPaintDevice *drucker)
{
    namenForm.fuellen(tabelle_, art, ueberschrift);
    AlPrinter().setDrucker(drucker);
    return namenForm.report.Print();
}

bool PdfListe::ausName(const QString &name, PdfListe &l)
{
    static const struct {
        const char *name;
        bool zensuren, mit;
        int art;
    } namen[] = {
        {"zensuren-mit", true, true, 0},   {"zensuren-ohne", true, false, 0}, {"namen-mit", false, true, NamenMit},
        {"namen-ohne", false, false, NamenOhne}, {"np-a", false, true, NachpruefungA},
        {"np-b", false, true, NachpruefungB},    {"np-qv", false, true, NachpruefungQV},
    };
    for (const auto &n : namen)
        if (name == QLatin1String(n.name)) {
            l = {n.zensuren, n.mit, n.art};
            return true;
        }
    return false;
}

bool listeAlsPdf(Falltabelle &tabelle, const PdfListe &liste, const QString &ueberschrift, const QString &ziel,
                 QString &fehler)
{
    if (liste.zensuren)
        return pdfSchreiben(ziel, QStringLiteral("Zensurenliste"), [&](QPdfWriter &pdf) {
            return seitenDrucken(zensurenSeiten(tabelle, liste.mitEntscheidung, pdf), pdf);
        }, fehler);
    TNamenForm form;
    form.fuellen(tabelle, liste.art, ueberschrift);
    return berichtAlsPdf(form.report, ueberschrift, ziel, fehler);
}

} // namespace quenlar
