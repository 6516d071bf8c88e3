#pragma once
// The information window "Information" and the help viewer.

#include <QWidget>

class QTextBrowser;

namespace quenlar {

class Informationsfenster : public QWidget {
    Q_OBJECT
public:
    explicit Informationsfenster(QWidget *eltern = nullptr);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

// Shows the help file "PEVU.hlp" (a small HTML document) at its contents topic "Inhalt".
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget *eltern = nullptr);

    // False when the file cannot be read; the window then shows nothing.
    bool laden(const QString &pfad);
    void zeigeInhalt();
    QTextBrowser *browser() const { return browser_; }

private:
    QTextBrowser *browser_;
};

} // namespace quenlar
