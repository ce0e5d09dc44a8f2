#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AppState;
class QMenu;
class QWidget;

// A walk through windows and dialogs that a test or a screenshot program
// looks at one by one. A tour builds its own ledger, then hands each window
// to the stage, which shows it, applies the font scale of the run to the
// open window (as the preferences do) and passes it to the visitor.
struct TourSettings
{
    QString theme = QStringLiteral("light");
    int fontScale = 100;
};

class TourStage final
{
public:
    using Visit = std::function<void(const TourStage &stage, QWidget *window, const QString &name)>;

    // Applies the run's theme to state's theme manager.
    TourStage(AppState *state, const TourSettings &settings, Visit visit);
    ~TourStage();
    TourStage(const TourStage &) = delete;
    TourStage &operator=(const TourStage &) = delete;

    AppState *state() const { return m_state; }
    // A tool window's title as the main window gives it.
    static QString windowTitle(const char *source);
    const TourSettings &settings() const { return m_settings; }

    // Shows window (at size when given), changes the font scale while it is
    // open, visits it, hides it and goes back to the default scale: for the
    // windows that stay open while the preferences change.
    void present(QWidget *window, const QString &name, const QSize &size = QSize());
    // Builds a modal dialog at the run's font scale, shows and visits it.
    void presentDialog(const QString &name, const std::function<std::unique_ptr<QWidget>()> &build);
    // Runs open at the run's font scale; open shows a modal dialog, a message
    // box or a popup menu and waits for it, which is visited and then closed
    // (reject). The first acceptFirst dialogs on the way are accepted
    // without a visit.
    void presentModal(const QString &name, const std::function<void()> &open, int acceptFirst = 0);
    // Pops menu up at a global position and presents it.
    void presentMenu(QMenu *menu, const QString &name, const QPoint &globalPos);

    // The ledger's own texts (account names and institutions, payees, memos,
    // check numbers, category names) for telling data from the program's texts.
    QStringList ledgerTexts() const;
    // Texts that come from elsewhere than the ledger and are data all the
    // same (file names, the lines of a file being imported).
    void addLedgerTexts(const QStringList &texts);

private:
    void setScale(int percent);
    void visit(QWidget *window, const QString &name);

    AppState *m_state = nullptr;
    TourSettings m_settings;
    Visit m_visit;
    QStringList m_extraTexts;
};

// A tour: builds its ledger and windows for one run.
using ScreenTour = std::function<void(const TourSettings &settings, const TourStage::Visit &visit)>;

namespace TourChecks {

// Rows "language" x "scale" for every language at the smallest and the
// largest font size of the preferences.
void addFitRows();
// Rows "language" for the four translated languages.
void addLanguageRows();

// The cut texts of every window of the tour, each line naming its window.
QStringList cutTexts(const ScreenTour &tour, const QString &language, int fontScale);
// The texts that stay English in language, each line naming its window.
QStringList untranslatedTexts(const ScreenTour &tour, const QString &language);

} // namespace TourChecks

// main() of a screenshot program: writes every window of the tour in each
// language, light and dark, at the smallest and the largest font scale, as
// <folder>/<language>-<theme>-<scale>/<name>.png. Arguments: the folder,
// then optionally the languages to shoot ("de,ja").
int runScreenshotMatrix(int argc, char **argv, const ScreenTour &tour);
