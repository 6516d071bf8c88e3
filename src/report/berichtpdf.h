#pragma once
// PDF files of printed output: drawn into memory first, then written in one step, so that a
// failure leaves an existing file whole.

#include "report/bandbericht.h"
#include "report/seitenlayout.h"

#include <functional>

class QPdfWriter;

namespace quenlar {

// Draws through `zeichnen` onto an A4 PDF without margins, then replaces `ziel` with it. False,
// with a German message in `fehler`, when drawing or writing fails.
bool pdfSchreiben(const QString &ziel, const QString &titel, const std::function<bool(QPdfWriter &)> &zeichnen,
                  QString &fehler);

// A filled report as a PDF, the way Print() puts it on a printer.
bool berichtAlsPdf(TAlReport &report, const QString &titel, const QString &ziel, QString &fehler);

// Laid-out lists as one PDF, the same pages the preview and the printer get.
bool listenAlsPdf(const std::vector<const Seitenlayout *> &listen, const QString &titel, const QString &ziel,
                  QString &fehler);

} // namespace quenlar
