#include "meldungen.h"

namespace quenlar::cli {

void ausgeben(QString text, std::FILE *wohin)
{
    text.replace(u'\r', u'\n');
    std::fputs(text.toUtf8().constData(), wohin);
    std::fputc('\n', wohin);
}

} // namespace quenlar::cli
