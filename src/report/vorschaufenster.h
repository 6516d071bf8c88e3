#pragma once
// The preview window: the preview view with page navigation, "Drucken", "PDF speichern" and
// "Abbruch". What printing means is the caller's: the window only asks for it.

#include "report/seitenlayout.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quenlar {

class tAlPreview;

class TPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit TPreviewForm(QWidget *parent = nullptr);

    tAlPreview *Preview() const { return preview_; }
    // Shows the laid-out pages from page 1, modally, under the list's name.
    void zeigen(Seitenlayout seiten);

signals:
    void drucken();
    void pdfSpeichern();

private:
    void Button1Click();
    void Button2Click();
    void seiteZeigen(int seite);

    tAlPreview *preview_;
    QPushButton *zurueck_, *vor_;
    QLabel *seiteL_;
};

} // namespace quenlar
