#pragma once

#include <QString>

namespace TavrAccount {

// The texts the share dialog shows, handed in by its caller. An empty member
// makes the dialog fall back to its own translated text where it has one.
struct ShareDialogTexts
{
    QString title;
    QString heading;
    QString description;
    QString sharedWithTitle;
    QString addPeopleTitle;
    QString emptySharesText;
    QString noGroupNote;
    QString allSharedText;
    QString shareButtonText;
    QString removeButtonTip;
    QString closeButtonText;
    // Sent with every new share as it stands, even when empty.
    QString shareRole;
    // Carried for the caller's own messages; the dialog reports in its error line.
    QString shareFailedTitle;
    QString removeFailedTitle;
    QString removeConfirmTitle;
    // %1 is the person's name.
    QString removeConfirmText;
};

} // namespace TavrAccount
