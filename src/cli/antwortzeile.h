#pragma once
// The answer writer of `quenlar-cli decide`: one answer line as a compact JSON object.

#include "engine/entscheidung.h"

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
    void schliessen() { z_ += '}'; }

private:
    void feldname(std::string_view name);
    std::string &z_;
    bool erstes_ = true;
};

// The answer to a line that could not be decided: {"error":"grund"}.
void fehlerzeile(std::string &ziel, std::string_view grund);

} // namespace quenlar::cli
