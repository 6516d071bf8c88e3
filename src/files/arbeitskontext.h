#pragma once
// What a subsystem gets from the main window: the open class file and the services around it. The
// main window fills one and hands it to each subsystem's opener; no subsystem sees the window.
// It belongs to the window part (files_gui): it carries a window and window callbacks, which the
// models of the files library never see.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace quenlar {

class Dateibefehle;
class Dialoge;
class Falltabelle;
class Falluebergabe;

struct Arbeitskontext {
    Falltabelle &tabelle;
    Falluebergabe &uebergabe;
    Dateibefehle &befehle;
    Dialoge &dialoge;
    // Holds the settings, the help and the sample files.
    QString programmordner;
    // The window that the subsystem's windows belong to and open beside.
    QWidget *fenster = nullptr;
    // The captions of the free pupil fields (1..8) and the remark titles (9..11).
    std::function<QString(int)> feldName;
    std::function<void(int, const QString &)> setFeldName;
    // The table or the file commands changed: show the new state everywhere.
    std::function<void()> tabelleGeaendert;
    // Asks before unsaved work could be lost; false: the teacher keeps it.
    std::function<bool()> trotzdemFortfahren;
    // Closes the open file, as "Datei schließen" does.
    std::function<void()> zumachen;
    // The pupil list window, built when first needed.
    std::function<QWidget *()> schuelerliste;
    // Shows these windows one beside the other, clear of the grade fields where the screen allows.
    std::function<void(const QList<QWidget *> &)> nebeneinander;
    // The school year's index as the settings keep it.
    std::function<int()> schuljahr;
};

} // namespace quenlar
