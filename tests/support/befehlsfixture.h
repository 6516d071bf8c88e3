#pragma once
// The file commands without a window: model, case table, transfer and commands in the state of a
// fresh start (class 6, nothing unsaved), with scripted dialogs and a folder of the test's own.

#include "hilfe.h"

#include "entry/notenmodell.h"
#include "files/dateibefehle.h"
#include "files/falluebergabe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quenlar::test {

struct Befehlsstapel : ::testing::Test {
    QTemporaryDir dir;
    SkriptDialoge dialoge;
    Notenmodell m{&dialoge};
    Falltabelle t;
    Falluebergabe u{m, t, &dialoge};
    Dateibefehle b{m, t, u, &dialoge};

    Befehlsstapel()
    {
        m.klasseWaehlen(6);
        t.standMerken();
    }
};

} // namespace quenlar::test
