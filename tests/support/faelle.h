#pragma once
// Decided cases for the list tests.

#include "hilfe.h"

namespace quenlar::test {

// A decided case: all twelve decision cells filled, so that the class rules show in print.
inline Fallsatz entschieden(const QString &name, int klasse, const char *npA = "nein")
{
    Fallsatz r = importfall(name, klasse);
    const char *zellen[] = {"ja", npA, "1", "2", "ja", "ja", "1", "0", "nein", "ja", "1", "1"};
    for (int j = 1; j <= 12; ++j)
        r.setZelle(j, QString::fromLatin1(zellen[j - 1]));
    r.setNachpruefung(Fallsatz::SpalteA, "Deutsch");
    r.setNachpruefung(Fallsatz::SpalteB, "Englisch");
    r.setNachpruefung(Fallsatz::SpalteQV, "Chemie");
    return r;
}

} // namespace quenlar::test
