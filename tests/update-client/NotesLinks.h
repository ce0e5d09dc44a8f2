#pragma once

#include "UrlRecorder.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

// Release notes whose links point at every kind of address a tampered or
// careless notes file could carry.
inline QString notesWithLinks()
{
    return QStringLiteral("# Links\n\n"
                          "- [secure page](https://example.com/secure)\n"
                          "- [plain page](http://example.com/plain)\n"
                          "- [local file](file:///etc/passwd)\n"
                          "- [script](javascript:alert(1))\n"
                          "- [mail](mailto:someone@example.com)\n"
                          "- [program resource](qrc:/i18n/tallyworth_de.qm)\n");
}

// Every scheme the notes above use, so that a recorder sees whatever the
// program hands to the desktop.
inline QStringList notesLinkSchemes()
{
    return { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
        QStringLiteral("javascript"), QStringLiteral("mailto"), QStringLiteral("qrc") };
}

// The link text to click and the address the system browser must receive
// (empty: nothing may be opened).
inline void addNotesLinkRows()
{
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QUrl>("opened");
    QTest::newRow("https") << "secure page" << QUrl(QStringLiteral("https://example.com/secure"));
    QTest::newRow("http") << "plain page" << QUrl(QStringLiteral("http://example.com/plain"));
    QTest::newRow("file") << "local file" << QUrl();
    QTest::newRow("javascript") << "script" << QUrl();
    QTest::newRow("mailto") << "mail" << QUrl();
    QTest::newRow("qrc") << "program resource" << QUrl();
}

// Clicks the middle of the link with that text in a shown notes view.
inline bool clickLink(QTextBrowser *view, const QString &text)
{
    const QTextCursor found = view->document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor middle(view->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    const QPoint point = view->cursorRect(middle).center();
    if (view->anchorAt(point).isEmpty())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    return true;
}

// Clicks the link in the dialog's notes view and checks that only `opened`
// (or nothing) reached the browser, that the view kept the notes and that the
// dialog stayed open.
inline void checkLinkClick(
    QDialog *dialog, const UrlRecorder &browser, const QString &linkText, const QUrl &opened)
{
    auto *view = dialog->findChild<QTextBrowser *>(QStringLiteral("notesView"));
    QVERIFY(view);
    const QString shown = view->toPlainText();
    QVERIFY(clickLink(view, linkText));
    QCOMPARE(browser.urls(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { opened });
    QVERIFY(view->source().isEmpty());
    QCOMPARE(view->toPlainText(), shown);
    QVERIFY(dialog->isVisible());
}
