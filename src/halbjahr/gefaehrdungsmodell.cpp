/*
 * A table model over a list of Gefaehrdung values. setGefaehrdungen replaces the list wholesale
 * inside a model reset, and data renders one row per pupil across the Spalte columns. setData
 * changes only the tick in the Mitteilung column. A new list and each real change of a tick emit
 * angekreuzt, so a listener can recount. fuerBriefe hands out copies of the ticked entries in list
 * order.
 */
#include "gefaehrdungsmodell.h"

namespace quenlar {

Gefaehrdungsmodell::Gefaehrdungsmodell(QObject *eltern) : QAbstractTableModel(eltern) {}

void Gefaehrdungsmodell::setGefaehrdungen(std::vector<Gefaehrdung> liste)
{
    // The reset around the swap makes attached views drop every old row and index before the new
    // list is visible.
    beginResetModel();
    liste_ = std::move(liste);
    endResetModel();
    // This is emitted after the reset, so a listener already counts the new list.
    emit angekreuzt();
}

std::vector<Gefaehrdung> Gefaehrdungsmodell::fuerBriefe() const
{
    std::vector<Gefaehrdung> briefe;
    for (const Gefaehrdung &g : liste_)
        if (g.mitteilung)
            briefe.push_back(g);
    return briefe;
}

int Gefaehrdungsmodell::rowCount(const QModelIndex &eltern) const
{
    // The table is flat: no index has children.
    return eltern.isValid() ? 0 : int(liste_.size());
}

int Gefaehrdungsmodell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : Spalten;
}

QVariant Gefaehrdungsmodell::data(const QModelIndex &index, int rolle) const
{
    // Indexes from a view that has not yet seen a reset can point past the list; they get no data.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Gefaehrdung &g = liste_[size_t(index.row())];
    // This column carries only the check state and a tooltip, no text.
    if (index.column() == Mitteilung) {
        if (rolle == Qt::CheckStateRole)
            return g.mitteilung ? Qt::Checked : Qt::Unchecked;
        // The tooltip explains an unticked box only when a comparison exists and nothing fell to 5
        // or 6 since.
        if (rolle == Qt::ToolTipRole && g.verglichen && g.mitteilen.empty())
            return QStringLiteral("Seit der Vergleichsdatei ist kein Fach auf 5 oder 6 gefallen.");
        return {};
    }
    // The other columns answer the tooltip role with the display text, so a long subject list can
    // still be read in full.
    if (rolle != Qt::DisplayRole && rolle != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Nr:
        return g.nr;
    case Name:
        return g.name;
    case Vorname:
        return g.vorname;
    case Klasse:
        return klassenText(g.jahrgang);
    case Art:
        return artText(g.art);
    case Faecher:
        if (g.defizite.empty())
            return QStringLiteral("–");
        // With a comparison the letter names fewer subjects than the pupil has deficits.
        if (g.verglichen && g.mitteilen != g.defizite)
            return faecherText(g.defizite) + QStringLiteral(" (neu: ")
                + (g.mitteilen.empty() ? QStringLiteral("keines") : faecherText(g.mitteilen)) + u')';
        return faecherText(g.defizite);
    default:
        return {};
    }
}

bool Gefaehrdungsmodell::setData(const QModelIndex &index, const QVariant &wert, int rolle)
{
    if (!index.isValid() || index.column() != Mitteilung || rolle != Qt::CheckStateRole)
        return false;
    Gefaehrdung &g = liste_[size_t(index.row())];
    const bool an = wert.value<Qt::CheckState>() == Qt::Checked;
    // An unchanged value still counts as accepted, but sends no signal and causes no recount.
    if (g.mitteilung == an)
        return true;
    g.mitteilung = an;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit angekreuzt();
    return true;
}

Qt::ItemFlags Gefaehrdungsmodell::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the Mitteilung column can be ticked.
    if (index.column() == Mitteilung)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant Gefaehrdungsmodell::headerData(int spalte, Qt::Orientation o, int rolle) const
{
    if (o != Qt::Horizontal || rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(spalte, o, rolle);
    // The order must follow the Spalte enum, with Mitteilung first and Faecher last.
    static const char *const koepfe[] = {"Mitteilung", "Nr.", "Name", "Vorname", "Klasse", "Gefährdet", "Fächer"};
    // Any column outside the enum range gets an empty header.
    return spalte >= 0 && spalte < Spalten ? QString::fromUtf8(koepfe[spalte]) : QVariant();
}

} // namespace quenlar
