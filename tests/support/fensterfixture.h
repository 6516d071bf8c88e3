#pragma once
// The real main window on the offscreen platform, with scripted dialogs and its own program
// folder, so no test writes next to the test binary.

#include "entry/ergebnisbereich.h"
#include "entry/notenpanel.h"
#include "shell/hauptfenster.h"
#include "skriptdialoge.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>


namespace quenlar::test {

struct Fenster : ::testing::Test {
    QTemporaryDir ordner;
    SkriptDialoge dialoge;
    std::unique_ptr<Hauptfenster> w;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        starten();
    }
    void TearDown() override { w.reset(); }

    void starten()
    {
        w = std::make_unique<Hauptfenster>(ordner.path(), &dialoge);
        w->zeigen();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        // The working controls come after the first frame, on their own.
        ASSERT_TRUE(QTest::qWaitFor([this] { return w->aufgebaut(); }));
    }
    // Closes the window as the user would, and opens a new one on the same folder.
    void neuStarten()
    {
        w->close();
        w.reset();
        starten();
    }

    template <class T = QWidget>
    T *finde(const char *name) const
    {
        T *t = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    QLineEdit *feld(int slot) const { return w->notenpanel()->feld(slot); }
    QLabel *label(int slot) const { return w->notenpanel()->label(slot); }
    QString fokusName() const
    {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    // Types into the focused widget, letting queued focus moves happen after each key.
    void tippe(const char *tasten)
    {
        for (const char *c = tasten; *c; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
            QApplication::processEvents();
        }
    }
    void taste(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }
    void klasse(int j)
    {
        QRadioButton *r = w->klassenwahl()->knopf(j);
        // A stretched radio button is hit near its left edge.
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        QApplication::processEvents();
    }
    // Radio buttons by name: the colour items, course and "Prüfen auf" buttons.
    void waehle(const char *name)
    {
        auto *r = finde<QRadioButton>(name);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        QApplication::processEvents();
    }
    void doppelklick(int slot)
    {
        QTest::mouseDClick(label(slot), Qt::LeftButton);
        QApplication::processEvents();
    }
    QString text(const char *name) const { return finde<QLabel>(name)->text(); }
    QColor hintergrund(const char *name) const
    {
        QWidget *x = finde<QWidget>(name);
        return x->palette().color(x->backgroundRole());
    }
    QStringList liste(const char *name) const
    {
        QStringList t;
        auto *l = finde<QListWidget>(name);
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    void entscheidungsmodus() { w->entscheidungsmodusStarten(); QApplication::processEvents(); }
};

} // namespace quenlar::test
