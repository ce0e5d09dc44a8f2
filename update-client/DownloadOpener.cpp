/*
 * Checks a download address in order, first for being usable, then for https, and only then passes
 * it to the desktop. Each failure is logged and returns false, but only a refused scheme also
 * shows a message box.
 */
#include "DownloadOpener.h"

#include "UpdateLogging.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace TavrUpdate {

bool DownloadOpener::open(const QUrl &url, QWidget *parent)
{
    if (!url.isValid() || url.isEmpty()) {
        qCWarning(lcUpdateClient) << "TavrUpdate: download URL is empty or invalid";
        return false;
    }
    // QUrl stores the scheme in lower case, so "HTTPS" passes too.
    if (url.scheme() != QLatin1String("https")) {
        qCWarning(lcUpdateClient) << "TavrUpdate: refusing to open a download URL that is not https:" << url;
        QMessageBox::warning(parent, tr("Download not opened"),
            tr("The download address is not a secure (https) address, so it was not "
               "opened:\n%1\n\nPlease download the new version from the official "
               "website.")
                .arg(url.toDisplayString()));
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcUpdateClient) << "TavrUpdate: QDesktopServices::openUrl failed for:" << url;
        return false;
    }
    return true;
}

} // namespace TavrUpdate
