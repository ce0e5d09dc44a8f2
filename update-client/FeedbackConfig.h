#pragma once

#include <QString>
#include <QUrl>

namespace TavrUpdate {

// Where Send Feedback goes.
struct FeedbackConfig
{
    QString productTag; // the product's tag on the feedback site
    QUrl baseUrl; // the feedback site's address
};

} // namespace TavrUpdate
