#include "seitenpdf.h"

#include "base/ersetzen.h"

#include <QBuffer>
#include <QPdfWriter>

namespace quenlar {

namespace {
// Dots per inch of the PDF: fine enough for hairlines.
constexpr int PdfDpi = 600;
} // namespace

QString auftragstitel(const Seitenlayout &dokument)
{
    return QStringLiteral("Quenlar – ") + dokument.titel;
}

bool seitenAlsPdf(const Seitenlayout &dokument, const QString &ziel, QString &fehler)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(PdfDpi);
        pdf.setCreator(QStringLiteral("Quenlar"));
        pdf.setTitle(auftragstitel(dokument));
        ok = seitenDrucken(dokument, pdf);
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

} // namespace quenlar
