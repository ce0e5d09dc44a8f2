#pragma once

class QWidget;

namespace TavrUpdate {

struct FeedbackConfig;

// Opens the feedback site in the system browser: the base address with a
// trailing "/" and the query replaced by "tags=<productTag>". The outcome of
// the browser request is not looked at. `parent` is not used.
void openFeedbackPage(const FeedbackConfig &config, QWidget *parent = nullptr);

} // namespace TavrUpdate
