/*
 * Drives the preferences window, its message boxes, the categories window and the category form
 * through a fixed series of named scenes, handing them to a TourStage. Two separate blocks do
 * this, the first with a signed-out ledger and the second with one signed in to fake servers.
 * Within a block the records come first, then the stage, then the windows that read them. If a
 * ledger or the service does not start, the function returns without the remaining scenes.
 */
#include "SettingsTour.h"

#include "CategoriesScreen.h"
#include "CategoryFormDialog.h"
#include "SettingsFileDialogs.h"
#include "SettingsScreen.h"
#include "SettingsTestLedger.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>

namespace {

// The order must match the rows of the list named categoryList, because the position here is used
// as the row number. Row 2, datasync, is also selected directly further down.
const QStringList pageNames = { QStringLiteral("general"), QStringLiteral("register"), QStringLiteral("datasync"),
    QStringLiteral("about") };

void presentPages(TourStage &stage, SettingsScreen &window, const QString &suffix)
{
    auto *pages = window.findChild<QListWidget *>(QStringLiteral("categoryList"));
    for (int row = 0; row < pageNames.size(); ++row) {
        pages->setCurrentRow(row);
        // Row 2 with an empty suffix gives the scene name settings_datasync.
        stage.present(&window, QStringLiteral("settings_%1%2").arg(pageNames.at(row), suffix), QSize(500, 550));
    }
}

} // namespace

void settingsTour(const TourSettings &settings, const TourStage::Visit &visit)
{
    {
        SettingsTestLedger ledger;
        // This has to sit between the ledger's construction, which puts the temporary settings
        // store in place, and start(), so that no saved language is present at startup.
        QSettings().remove(QStringLiteral("ui/language"));
        if (!ledger.start())
            return;
        // Adding an account and soft-deleting it leaves a deleted account in the ledger for the
        // pages to show.
        const Account gone = ledger.addAccount(QStringLiteral("Old Savings"));
        ledger.state->accountRepository()->softDelete(gone.id);
        const Category food = ledger.addCategory(QStringLiteral("Food"));
        ledger.addCategory(QStringLiteral("Groceries"), food.id);
        TourStage stage(ledger.state.get(), settings, visit);

        SettingsScreen window(ledger.state.get());
        window.setWindowTitle(TourStage::windowTitle("Preferences"));
        window.refresh();
        presentPages(stage, window, QString());

        window.findChild<QListWidget *>(QStringLiteral("categoryList"))->setCurrentRow(0);
        window.show();
        // The callback is what makes the box appear. QComboBox signals a change only when the
        // index really changes, so the scene depends on index 3 not being the current one.
        stage.presentModal(QStringLiteral("settings_language_changed"), [&window] {
            window.findChild<QComboBox *>(QStringLiteral("languageCombo"))->setCurrentIndex(3);
        });

        window.findChild<QListWidget *>(QStringLiteral("categoryList"))->setCurrentRow(2);
        const QString backup = ledger.env->filePath(QStringLiteral("tour-backup.zip"));
        // The replacement returns a fixed path, so the export button gets its answer without a
        // file dialog. The path is captured by value.
        SettingsFileDialogs::saveChooser() = [backup](QWidget *, const QString &, const QString &,
                                                 const QString &) { return backup; };
        stage.presentModal(QStringLiteral("backup_saved"),
            [&window] { window.findChild<QPushButton *>(QStringLiteral("exportBackupButton"))->click(); });
        const QString notBackup = ledger.env->filePath(QStringLiteral("notes.zip"));
        {
            // The inner block closes the file, which flushes the text to disk before the import
            // scenes read it.
            QFile file(notBackup);
            if (file.open(QIODevice::WriteOnly))
                file.write("these are notes, not a backup");
        }
        SettingsFileDialogs::openChooser() = [notBackup](QWidget *, const QString &, const QString &,
                                                 const QString &) { return notBackup; };
        const auto import = [&window] {
            window.findChild<QPushButton *>(QStringLiteral("importBackupButton"))->click();
        };
        stage.presentModal(QStringLiteral("backup_import_mode"), import);
        stage.presentModal(QStringLiteral("backup_not_a_backup"), import, 1);
        // The choosers live outside this function, so the replacements are taken out before later
        // code can meet them.
        SettingsFileDialogs::saveChooser() = nullptr;
        SettingsFileDialogs::openChooser() = nullptr;
        window.hide();

        CategoriesScreen categories(ledger.state.get());
        categories.setWindowTitle(TourStage::windowTitle("Categories"));
        categories.refresh();
        categories.findChild<QTreeView *>(QStringLiteral("treeView"))->expandAll();
        stage.present(&categories, QStringLiteral("categories"), QSize(600, 500));

        stage.presentDialog(QStringLiteral("categoryform_new"),
            [&food] { return std::make_unique<CategoryFormDialog>(food.id, food.name); });
        stage.presentDialog(
            QStringLiteral("categoryform_edit"), [&food] { return std::make_unique<CategoryFormDialog>(food, QString()); });
    }
    {
        // The first ledger was destroyed with its block, so two test environments do not overlap.
        // The service and the sync server are declared before this ledger and therefore outlive
        // it, which keeps the servers in place while its clients shut down.
        FakeAccountService service;
        if (!service.start())
            return;
        SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
        SettingsTestLedger ledger;
        if (!ledger.startSignedIn(service, sync))
            return;
        TourStage stage(ledger.state.get(), settings, visit);
        SettingsScreen window(ledger.state.get());
        window.refresh();
        window.findChild<QListWidget *>(QStringLiteral("categoryList"))->setCurrentRow(2);
        stage.present(&window, QStringLiteral("settings_datasync_signed_in"), QSize(500, 550));
    }
}
