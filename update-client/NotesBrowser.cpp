#include "NotesBrowser.h"

#include "UpdateLogging.h"
#include "UpdateRequest.h"

#include <QDesktopServices>
#include <QUrl>

namespace TavrUpdate {

NotesBrowser::NotesBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // Both off: the view would otherwise hand any scheme to the desktop, or
    // load a file: or qrc: address into itself.
    setOpenExternalLinks(false);
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &NotesBrowser::openLink);
}

NotesBrowser::~NotesBrowser() = default;

void NotesBrowser::openLink(const QUrl &url)
{
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        scrollToAnchor(url.fragment(QUrl::FullyDecoded));
        return;
    }
    if (!isWebAddress(url)) {
        qCWarning(lcUpdateClient) << "TavrUpdate: ignored a release-notes link that is not a web address:"
                                  << url.scheme();
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcUpdateClient) << "TavrUpdate: QDesktopServices::openUrl failed for:" << url;
}

} // namespace TavrUpdate
