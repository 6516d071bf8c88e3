#pragma once
// quenlar-cli decide: one grade set per JSON line in, one decision per JSON line out.

#include "engine/entscheidung.h"
#include "engine/notensatz.h"

#include <QByteArray>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlar::cli {

// One answer line as a compact JSON object, its fields in the order written. Texts are UTF-8;
// field names are plain identifiers and written as they are.
class Antwortzeile {
public:
    explicit Antwortzeile(std::string &ziel);
    void text(std::string_view name, std::string_view wert);
    void wahrheit(std::string_view name, bool wert);
    void zahl(std::string_view name, long long wert);
    void texte(std::string_view name, const std::vector<std::string> &werte);
    // The decision's own fields, "NPRa" to "versB" in the order an earlier writer sorted them, the
    // lists as their entries' texts.
    void entscheidung(const Entscheidung &r);
    // Fields written elsewhere, each led by its comma (",\"name\":value").
    void roh(std::string_view felder);
    // Closes the object; nothing may be written after it.
    void schliessen();

private:
    void feldname(std::string_view name);
    std::string &z_;
    bool erstes_ = true;
};

// Further fields of a decided line, written after the decision's own fields, from the grade set as
// the decision left it. Error lines get none.
using Zusatzfelder = std::function<void(Antwortzeile &, const Notensatz &)>;

// The fields of `decide --begruendung`: "begruendung" and "wasFehlt".
Zusatzfelder begruendungsfelder();

// Decides one input line and returns the answer line (without line end).
std::string antwortZeile(std::string_view zeile, const Zusatzfelder &zusatz = {});
// With `begruendung` the line also carries "begruendung" and "wasFehlt".
QByteArray entscheideZeile(const QByteArray &zeile, bool begruendung = false);

// Reads JSON Lines from `ein` until its end and writes one answer line each to `aus`; returns the
// exit code. Memory stays bounded by the longest line, whatever the number of lines.
int decide(std::FILE *ein, std::FILE *aus, const Zusatzfelder &zusatz);
// The same from stdin to stdout.
int decide(bool begruendung = false);

} // namespace quenlar::cli
