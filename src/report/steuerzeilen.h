#pragma once
// Windows built from their tables: one row per control, in tab order.

#include <QRect>
#include <QWidget>

#include <span>
#include <vector>

namespace quenlar {

enum class Steuerart { Label, Edit, Knopf };

struct Steuerzeile {
    Steuerart art;
    const char *name;      // objectName
    const char *caption;   // UTF-8
    QRect ort;
};

// Creates the controls on `eltern`, named and placed; the result keeps the table's order.
std::vector<QWidget *> baueSteuerelemente(QWidget *eltern, std::span<const Steuerzeile> zeilen);

} // namespace quenlar
