#include "PlainMessageBox.h"

#include <QMessageBox>
#include <QPointer>

namespace TavrAccount {

namespace {

// On the heap: the parent may be destroyed while the box runs its own loop,
// and a box on the stack would then be deleted twice.
int runBox(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultButton);
    // Lets the user copy what a notice hands over, such as an invite code.
    if (icon == QMessageBox::Information)
        box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int answer = box->exec();
    if (!box)
        return QMessageBox::NoButton;
    delete box;
    return answer;
}

} // namespace

bool PlainMessageBox::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    return runBox(QMessageBox::Question, parent, title, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No)
        == QMessageBox::Yes;
}

void PlainMessageBox::inform(QWidget *parent, const QString &title, const QString &text)
{
    runBox(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace TavrAccount
