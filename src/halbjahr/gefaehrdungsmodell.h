#pragma once
// The pupils at risk as a table for the half-year window: a tick per pupil for a letter, then number,
// name, class, what is at risk and the subjects with their grades.

#include "halbjahr/gefaehrdung.h"

#include <QAbstractTableModel>

namespace quenlar {

class Gefaehrdungsmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Mitteilung, Nr, Name, Vorname, Klasse, Art, Faecher, Spalten };

    explicit Gefaehrdungsmodell(QObject *eltern = nullptr);

    // Takes a new selection; every tick starts as the selection proposes.
    void setGefaehrdungen(std::vector<Gefaehrdung> liste);
    const std::vector<Gefaehrdung> &gefaehrdungen() const { return liste_; }
    // The ticked pupils, in file order.
    std::vector<Gefaehrdung> fuerBriefe() const;

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int spalte, Qt::Orientation o, int rolle = Qt::DisplayRole) const override;

signals:
    void angekreuzt();

private:
    std::vector<Gefaehrdung> liste_;
};

} // namespace quenlar
