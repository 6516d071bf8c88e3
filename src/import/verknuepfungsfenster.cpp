/*
 * Builds the "Verknüpfen" dialog from a table of controls and wires each button to the model.
 * After every click it refreshes the two status labels from the model's file slots, so they show
 * the current choice, or nothing after a failed one.
 */
#include "verknuepfungsfenster.h"

#include "base/gestaltung.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace quenlar {

namespace {

using S = Steuerzeile::Art;
using Z = Steuerzeile;
// The object names here are looked up with findChild in the constructor and used without a null
// check, so renaming one here needs the same change there.
const Z tabelle[] = {
    {S::Text, "VerknuepfL", "Verknüpfung zweier Importdateien", QRect(173, 30, 105, 57), 10, true, false, nullptr, "Verknüpfung zweier Importdateien"},
    {S::Knopf, "Dat1_B", "1. Datei", QRect(64, 22, 81, 33), 10, false, false, nullptr, "1. Datei wählen"},
    {S::Knopf, "Dat2_B", "2. Datei", QRect(64, 62, 81, 33), 10, false, false, nullptr, "2. Datei wählen"},
    {S::Knopf, "VerknuepfB", "Verknüpfen", QRect(64, 102, 217, 25), 10, false, false, nullptr, "Verknüpfen"},
    {S::Knopf, "VEnde", "Abbruch", QRect(64, 131, 217, 25), 10, false, false, nullptr, "Abbruch"},
    {S::Status, "ErsteDateiStatus", "", QRect(4, 172, 341, 17), 10, false, false, nullptr, "1. Datei"},
    {S::Status, "ZweiteDateiStatus", "", QRect(4, 189, 341, 17), 10, false, false, nullptr, "2. Datei"},
};

} // namespace

std::span<const Steuerzeile> Verknuepfungsfenster::steuerelemente()
{
    return tabelle;
}

Verknuepfungsfenster::Verknuepfungsfenster(Verknuepfmodell &modell, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), modell_(modell)
{
    // The given outer size of 373 x 250 less the window frame.
    baueImportfenster(this, "VerknuepfForm", QStringLiteral("Verknüpfen"), QSize(357, 216), "VerbundP", tabelle);
    ersteDateiStatus_ = findChild<QLabel *>(QStringLiteral("ErsteDateiStatus"));
    zweiteDateiStatus_ = findChild<QLabel *>(QStringLiteral("ZweiteDateiStatus"));

    // Turning autoDefault off keeps every button from becoming the dialog's default for Return.
    // Each handler runs its action and then aktualisieren, so a choice that cleared a slot also
    // clears its label.
    const auto knopf = [this](const char *name, auto f) {
        auto *k = findChild<QPushButton *>(QString::fromLatin1(name));
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, [this, f] {
            f();
            aktualisieren();
        });
    };
    knopf("Dat1_B", [this] { modell_.ersteDateiWaehlen(); });
    knopf("Dat2_B", [this] { modell_.zweiteDateiWaehlen(); });
    knopf("VerknuepfB", [this] { modell_.verknuepfen(); });
    knopf("VEnde", [this] { close(); });
}

void Verknuepfungsfenster::zeigen()
{
    // Refreshing before showing lets the labels reflect choices made while the window was closed.
    aktualisieren();
    show();
    raise();
    activateWindow();
}

void Verknuepfungsfenster::aktualisieren()
{
    // The status holds the path as chosen; native separators show it with backslashes on Windows.
    ersteDateiStatus_->setText(QDir::toNativeSeparators(modell_.datei[0].status));
    zweiteDateiStatus_->setText(QDir::toNativeSeparators(modell_.datei[1].status));
}

} // namespace quenlar
