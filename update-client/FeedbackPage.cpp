/*
 * Builds the feedback address on a copy of the configured one and opens it; a base path
 * "/feedback" becomes "/feedback/".
 */
#include "FeedbackPage.h"

#include "FeedbackConfig.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace TavrUpdate {

void openFeedbackPage(const FeedbackConfig &config, QWidget *parent)
{
    Q_UNUSED(parent)
    QUrl url = config.baseUrl;
    // Read and written back decoded, so percent escapes are not encoded twice.
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path, QUrl::DecodedMode);

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("tags"), config.productTag);
    url.setQuery(query);

    QDesktopServices::openUrl(url);
}

} // namespace TavrUpdate
