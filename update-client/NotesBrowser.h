#pragma once

#include <QTextBrowser>

class QUrl;

namespace TavrUpdate {

// The view of a release's notes. Its links are the program's to open: web
// addresses (http, https) go to the system browser, links within the notes
// scroll to their place, and anything else a notes file may name (local
// files, scripts, mail, program resources) is ignored. A link never replaces
// the notes shown.
class NotesBrowser final : public QTextBrowser
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotesBrowser)

public:
    explicit NotesBrowser(QWidget *parent = nullptr);
    ~NotesBrowser() override;

private:
    void openLink(const QUrl &url);
};

} // namespace TavrUpdate
