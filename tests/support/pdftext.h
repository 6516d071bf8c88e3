#pragma once
// What pdftotext (poppler-utils) reads from a PDF, page by page: each page ends with a form feed.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace quenlar::test {

inline QStringList pdfSeitentexte(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext " << pdf.toStdString();
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    seiten.removeLast();
    return seiten;
}

} // namespace quenlar::test
