#pragma once
// How the tool's commands speak: German messages, one per line (a message's \r breaks it), on
// standard error unless they report success.

#include "base/dialoge.h"

#include <QString>

#include <cstdio>

namespace quenlar::cli {

void ausgeben(QString text, std::FILE *wohin = stderr);

// Messages of core commands go to standard error; there is nobody to answer a question.
class FehlerDialoge : public StilleDialoge {
public:
    void meldung(Art, const QString &text) override { ausgeben(text); }
};

} // namespace quenlar::cli
