// The backup and restore actions of the preferences window's data page.

#include "SettingsScreen.h"

#include "AppState.h"
#include "BackupService.h"
#include "SettingsFileDialogs.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

// Declared outside the unnamed namespace below, because in there the macro would declare a
// separate function that nothing defines.
Q_DECLARE_LOGGING_CATEGORY(lcSettingsScreen)

namespace {

// Keeps the import summary short enough for a message box; the log still gets every error.
constexpr int listedErrorLimit = 10;

// Pins the format to plain text because QMessageBox otherwise guesses it, and a path or error text
// holding something like "<b>" would be shown as markup. Blocks until the user closes the box.
void showPlainText(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A window-modal progress dialog that follows the backup service while it
// lives; the service keeps the window painting between records.
class BackupProgress final
{
public:
    // The range 0 to 0 shows a busy indicator until the service announces a total. The dialog is
    // the context object of both connections, so neither lambda can run once it is gone.
    BackupProgress(BackupService *service, const QString &label, QWidget *parent)
        : m_dialog(label, QString(), 0, 0, parent)
    {
        m_dialog.setWindowModality(Qt::WindowModal);
        // Work expected to take less than half a second shows no dialog.
        m_dialog.setMinimumDuration(500);
        m_dialog.setCancelButton(nullptr);
        // Reaching the maximum neither hides nor resets the dialog, so it stays up until close()
        // while the service finishes after its last record.
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_started = QObject::connect(service, &BackupService::workStarted, &m_dialog, [this](int total) {
            m_dialog.setMaximum(total);
            m_dialog.setValue(0);
        });
        m_advanced
            = QObject::connect(service, &BackupService::workProgress, &m_dialog, [this](int done, int total) {
                  m_dialog.setMaximum(total);
                  m_dialog.setValue(done);
              });
    }
    // Runs before the members are destroyed, so the lambdas are detached while the dialog they use
    // still exists.
    ~BackupProgress()
    {
        QObject::disconnect(m_started);
        QObject::disconnect(m_advanced);
    }
    // Not copyable, because the connected lambdas hold this object's address.
    BackupProgress(const BackupProgress &) = delete;
    BackupProgress &operator=(const BackupProgress &) = delete;

    void close() { m_dialog.close(); }

private:
    QProgressDialog m_dialog;
    QMetaObject::Connection m_started;
    QMetaObject::Connection m_advanced;
};

} // namespace

void SettingsScreen::exportBackup(QPushButton *button)
{
    const QString suggested
        = QStringLiteral("tallyworth-backup-%1.zip").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString path
        = SettingsFileDialogs::saveFileName(this, tr("Export Backup"), suggested, tr("ZIP Files (*.zip)"));
    if (path.isEmpty())
        return;

    // From here on there is no early return, so both outcomes reach the lines that restore the
    // button.
    button->setEnabled(false);
    button->setText(tr("Exporting..."));
    // Written through a save file: a failed export or write leaves any
    // existing file at that path as it was.
    QString error;
    bool saved = false;
    {
        // The enclosing block destroys the progress dialog before a result box opens over the same
        // window.
        BackupProgress progress(appState->backupService(), tr("Writing the backup..."), this);
        saved = appState->backupService()->saveBackup(path, &error);
        progress.close();
    }
    if (saved) {
        showPlainText(
            this, QMessageBox::Information, tr("Backup Complete"), tr("Backup saved to:\n%1").arg(path));
    } else {
        qCWarning(lcSettingsScreen) << "Backup export to" << path << "failed:" << error;
        showPlainText(
            this, QMessageBox::Warning, tr("Backup Failed"), tr("Could not write to:\n%1").arg(path));
    }
    button->setEnabled(true);
    button->setText(tr("Export Backup"));
}

void SettingsScreen::importBackup(QPushButton *button)
{
    const QString path
        = SettingsFileDialogs::openFileName(this, tr("Import Backup"), QString(), tr("ZIP Files (*.zip)"));
    if (path.isEmpty())
        return;

    // Held in variables because the chosen text is compared with them below; the list and the
    // comparison must use the same translation.
    const QString replaceAll = tr("Replace all with backup data");
    const QString keepNewer = tr("Keep newer (compare timestamps)");
    const QString skipExisting = tr("Skip existing items");
    bool ok = false;
    // The list is not editable, so the answer is one of these three texts, with the first
    // preselected.
    const QString choice = QInputDialog::getItem(this, tr("Import Mode"),
        tr("How should existing data be handled?"), { replaceAll, keepNewer, skipExisting }, 0, false, &ok);
    if (!ok)
        return;
    BackupService::ImportMode mode = BackupService::ReplaceAll;
    if (choice == keepNewer)
        mode = BackupService::KeepNewer;
    else if (choice == skipExisting)
        mode = BackupService::SkipExisting;

    // Opened before the button is disabled, so the failure return has nothing to restore.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Import Failed"), tr("Could not read file."));
        return;
    }
    button->setEnabled(false);
    button->setText(tr("Importing..."));
    const QByteArray bytes = file.readAll();
    file.close();

    BackupService::ImportResult result;
    {
        BackupProgress progress(appState->backupService(), tr("Restoring the backup..."), this);
        result = appState->backupService()->importBackup(bytes, mode);
        progress.close();
    }
    for (const QString &error : result.errors)
        qCWarning(lcSettingsScreen).noquote() << "Backup import:" << error;
    // Tested before the rejected flag, so a result carrying both is reported as a database
    // failure.
    if (result.aborted) {
        // The restore runs in one SQL transaction; a database error rolls all of it back.
        QMessageBox::warning(this, tr("Import Failed"),
            tr("A database error stopped the restore. Nothing was changed: your data is as it was before "
               "the import."));
    } else if (result.rejected) {
        // Both values go into one arg() call, so a "%2" inside the file name is not taken for the
        // second placeholder.
        showPlainText(this, QMessageBox::Warning, tr("Import Failed"),
            tr("Nothing was restored from %1:\n\n%2")
                .arg(QFileInfo(path).fileName(), result.errors.join(QLatin1Char('\n'))));
    } else {
        QString summary
            = tr("Imported %1 items, skipped %2.")
                  .arg(QString::number(result.totalImported()), QString::number(result.totalSkipped()));
        if (!result.errors.isEmpty()) {
            summary += tr("\n\n%n error(s) occurred.", nullptr, int(result.errors.size()));
            // With 12 errors the box lists the first 10 and then "...and 2 more"; with exactly 10
            // the closing line is left out.
            summary += QStringLiteral("\n\n") + result.errors.mid(0, listedErrorLimit).join(QLatin1Char('\n'));
            if (result.errors.size() > listedErrorLimit)
                summary += QLatin1Char('\n')
                    + tr("...and %n more.", nullptr, int(result.errors.size()) - listedErrorLimit);
        }
        showPlainText(this, QMessageBox::Information, tr("Import Complete"), summary);
    }
    button->setEnabled(true);
    button->setText(tr("Import Backup"));
    emit deletedAccountRestored();
}
