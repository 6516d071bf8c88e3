#pragma once
// The sample Testdatei shipped with the program: fictional pupils of all six class levels with
// courses, deactivated and excluded subjects and native-language grades, whose grades are chosen
// so that every rule of the engine decides at least one of them. Every case is entered and decided
// through the grade entry model, exactly as a teacher's case would be.

#include "files/fallsatz.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quenlar {

namespace Testdatei {

// The cases, the same on every run.
QList<Fallsatz> faelle();

// The rule keys a decision can end with, and the keys of the Typ B certificate step that the
// Qualifikationsvermerk step of class 10 Typ B always follows.
QStringList endSchluessel();
QStringList abschlussBSchluessel();

// The rule keys of a case decided as the self-test shows it: the key that decided it, and the
// key the certificate B step gives a class 10 Typ B case (empty for other classes).
QStringList schluessel(const Fallsatz &fall);

bool schreiben(const QString &pfad, QString &fehler);

} // namespace Testdatei

} // namespace quenlar
