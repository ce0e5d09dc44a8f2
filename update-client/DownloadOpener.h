#pragma once

#include <QCoreApplication>

class QUrl;
class QWidget;

namespace TavrUpdate {

// Hands a release download to the system browser. Only https addresses are
// opened: a manifest entry pointing anywhere else is refused with a message
// to the user, so a tampered or mistyped manifest cannot send the user to an
// unencrypted download.
class DownloadOpener final
{
    Q_DECLARE_TR_FUNCTIONS(TavrUpdate::DownloadOpener)

public:
    // True when the address was handed to the system and it accepted it.
    static bool open(const QUrl &url, QWidget *parent);
};

} // namespace TavrUpdate
