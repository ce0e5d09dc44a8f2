#pragma once

class QString;
class QWidget;

namespace TavrAccount {

// Message boxes whose text is never read as rich text: the account widgets put
// names and codes from the service into them.
class PlainMessageBox final
{
public:
    PlainMessageBox() = delete;

    // Yes and No, No the default; true only for Yes.
    static bool askYesNo(QWidget *parent, const QString &title, const QString &text);
    // A single OK button; returns once the user has closed the box.
    static void inform(QWidget *parent, const QString &title, const QString &text);
};

} // namespace TavrAccount
