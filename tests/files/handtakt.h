#pragma once
// A Sicherungstakt that the test turns by hand: no test waits a minute for a recovery copy.

#include "files/wiederherstellung.h"

namespace quenlar::test {

struct Handtakt : Sicherungstakt {
    void starten(int ms, std::function<void()> f) override
    {
        gestelltMs = ms;
        faellig = std::move(f);
        an = true;
    }
    bool laeuft() const override { return an; }
    void anhalten() override { an = false; }
    // The time has come: what was due runs now. False when nothing was due.
    bool ausloesen()
    {
        if (!an)
            return false;
        an = false;
        faellig();
        return true;
    }

    int gestelltMs = -1;
    bool an = false;
    std::function<void()> faellig;
};

} // namespace quenlar::test
