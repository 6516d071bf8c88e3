#pragma once
// Dialogs for the window benchmarks: every file dialog answers with one file, every question with Ja.

#include "base/dialoge.h"

namespace quenlar {

class DateiDialoge : public StilleDialoge {
public:
    QString pfad;
    bool frage(const QString &, Art) override { return true; }
    QString dateiOeffnen(const QString &, const QString &, const QString &) override { return pfad; }
};

} // namespace quenlar
