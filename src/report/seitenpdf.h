#pragma once
// The one PDF writer: a document's pages drawn into memory first, then written in one step through
// the program's atomic file writer, so that a failure leaves an existing file whole and a new file
// is readable by its owner only.

#include "report/seitenlayout.h"

namespace quenlar {

// Writes `dokument` as a PDF at `ziel`, titled "Quenlar – " and the document's name. False, with a
// German message in `fehler`, when drawing or writing fails.
bool seitenAlsPdf(const Seitenlayout &dokument, const QString &ziel, QString &fehler);

// The document's job title: "Quenlar – " and its name.
QString auftragstitel(const Seitenlayout &dokument);

} // namespace quenlar
