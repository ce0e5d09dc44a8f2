// Writes light and dark screenshots of the preferences window (each page),
// the categories window and the category form to the folder given as the
// first argument. Run under a real display (xvfb-run -a).
#include "CategoriesScreen.h"
#include "CategoryFormDialog.h"
#include "SettingsScreen.h"

#include "AccountRepository.h"
#include "SettingsTestLedger.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QListWidget>
#include <QSettings>
#include <QTreeView>

namespace {

// Saves the widget as name.png in the folder. The widget stays visible afterwards, so the caller
// hides it before moving on to the next window.
void save(QWidget *widget, const QString &folder, const QString &name)
{
    widget->show();
    widget->raise();
    // Handling one event can post others, such as layout and paint requests after a show. Several
    // rounds let these settle before the picture is taken.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // Without an argument the pictures go to a folder named screenshots under the current
    // directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    TestEnvironment::pinLocaleAndTimeZone();
    // addApplicationFont() returns -1 on failure. That is just a warning, and the run goes on
    // without the icon font.
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf")) < 0)
        qWarning("icon font not found");

    SettingsTestLedger ledger;
    // Runs before start() so that no saved language is present when the state is initialized.
    QSettings(QStringLiteral("Tavrin"), QStringLiteral("Tallyworth")).remove(QStringLiteral("ui/language"));
    if (!ledger.start())
        return 1;
    // Leaves a deleted account in the ledger for the preferences pages to show.
    const Account gone = ledger.addAccount(QStringLiteral("Old Savings"));
    ledger.state->accountRepository()->softDelete(gone.id);
    const Category food = ledger.addCategory(QStringLiteral("Food"));
    ledger.addCategory(QStringLiteral("Groceries"), food.id);

    // The ledger is shared by both passes, but the windows are built anew after setTheme(), so
    // they are constructed under the theme they are pictured in.
    for (const QString &theme : { QStringLiteral("light"), QStringLiteral("dark") }) {
        ledger.state->themeManager()->setTheme(theme);
        SettingsScreen settings(ledger.state.get());
        settings.setWindowTitle(QStringLiteral("Preferences"));
        settings.resize(500, 550);
        settings.refresh();
        auto *pages = settings.findChild<QListWidget *>(QStringLiteral("categoryList"));
        // The order must match the rows of the list, since the position picks both page and file
        // name: row 1 in the dark pass gives settings-register-dark.png.
        const QStringList names = { QStringLiteral("general"), QStringLiteral("register"),
            QStringLiteral("datasync"), QStringLiteral("about") };
        for (int row = 0; row < names.size(); ++row) {
            pages->setCurrentRow(row);
            save(&settings, folder, QStringLiteral("settings-%1-%2").arg(names.at(row), theme));
        }
        settings.hide();

        CategoriesScreen categories(ledger.state.get());
        categories.resize(600, 500);
        categories.refresh();
        categories.findChild<QTreeView *>(QStringLiteral("treeView"))->expandAll();
        save(&categories, folder, QStringLiteral("categories-%1").arg(theme));
        categories.hide();

        CategoryFormDialog form(food.id, food.name);
        save(&form, folder, QStringLiteral("categoryform-%1").arg(theme));
        form.hide();
    }
    return 0;
}
