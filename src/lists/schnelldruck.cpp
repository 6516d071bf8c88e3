/*
 * Carries out the quick-print rules for the open pupil file. The menu commands store the chosen
 * list kind and run the all-decided check, and seiten() lays out the stored or the given kind with
 * the stored heading and the rules from regelwerk(). For the command line, a list name is mapped
 * to a kind, and that list is written straight to a PDF.
 */
#include "schnelldruck.h"

#include "files/falltabelle.h"
#include "report/seitenpdf.h"
#include "base/dialoge.h"


namespace quenlar {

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

bool Schnelldruck::zensurenlisteBereit()
{
    // Short-circuits: the printer set-up dialog opens only when every case is decided and dialoge_
    // is not null, so a failed check never shows it.
    return alleEntschieden(tabelle_, dialoge_) && dialoge_ && dialoge_->druckerEinrichten();
}

Seitenlayout Schnelldruck::seiten(const QPagedPaintDevice *drucker, int a) const
{
    return listenlayout(tabelle_, a < 0 ? art : a, ueberschrift, drucker ? druckbarerRand(*drucker) : QMarginsF(),
                        regelwerk());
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
                 QString &fehler, Regelwerk r)
{
    return seitenAlsPdf(listenlayout(tabelle, liste.art, ueberschrift, {}, r), ziel, fehler);
}

} // namespace quenlar
