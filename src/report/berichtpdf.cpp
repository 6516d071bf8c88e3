#include "berichtpdf.h"

#include "base/ersetzen.h"

#include <QBuffer>
#include <QPdfWriter>

namespace quenlar {

namespace {
// Printer dots per inch of the PDF: fine enough for the one-pixel lines of the layouts.
constexpr int PdfDpi = 600;
} // namespace

bool pdfSchreiben(const QString &ziel, const QString &titel, const std::function<bool(QPdfWriter &)> &zeichnen,
                  QString &fehler)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(PdfDpi);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("Quenlar"));
        pdf.setTitle(titel);
        ok = zeichnen(pdf);
    }
    // The one atomic writer: owner-only for a new file, the reason in German on failure.
    QString grund;
    if (ok && ersetzeDatei(ziel, puffer.data(), grund))
        return true;
    fehler = QStringLiteral("Die PDF-Datei %1 konnte nicht geschrieben werden.").arg(ziel);
    if (!grund.isEmpty())
        fehler += u'\r' + grund;
    return false;
}

bool berichtAlsPdf(TAlReport &report, const QString &titel, const QString &ziel, QString &fehler)
{
    return pdfSchreiben(ziel, titel, [&](QPdfWriter &pdf) {
        TAlPrinter &d = AlPrinter();
        QPagedPaintDevice *vorher = d.drucker();
        d.setDrucker(&pdf);
        const bool ok = report.Print();
        d.setDrucker(vorher);
        return ok;
    }, fehler);
}

bool listenAlsPdf(const std::vector<const Seitenlayout *> &listen, const QString &titel, const QString &ziel,
                  QString &fehler)
{
    return pdfSchreiben(ziel, titel, [&](QPdfWriter &pdf) { return seitenDrucken(listen, pdf); }, fehler);
}

} // namespace quenlar
