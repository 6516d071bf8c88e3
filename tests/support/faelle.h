#pragma once
// Decided cases for the list tests.

#include "hilfe.h"

namespace quenlar::test {

// A decided case: all twelve decision cells filled, so that the class rules show in print.
inline TFallSatz entschieden(const QString &name, int klasse, const char *npA = "nein")
{
    TFallSatz r = importfall(name, klasse);
    const char *zellen[] = {"ja", npA, "1", "2", "ja", "ja", "1", "0", "nein", "ja", "1", "1"};
    for (int j = 1; j <= 12; ++j)
        r.setZelle(j, QString::fromLatin1(zellen[j - 1]));
    r.setNachpruefung(TFallSatz::SpalteA, "Deutsch");
    r.setNachpruefung(TFallSatz::SpalteB, "Englisch");
    r.setNachpruefung(TFallSatz::SpalteQV, "Chemie");
    return r;
}

} // namespace quenlar::test
