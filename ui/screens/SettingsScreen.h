#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

class AppState;
class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// An icon drawn from one glyph of the "Material Icons" font, centred in a
// size x size pixmap.
QIcon materialIcon(ushort codePoint, const QColor &color, int size);

// The preferences window: General (theme, font size, week start, language),
// Register (row layout and order), Data & Sync (sign-in and sync state, sync,
// backup and deleted-account actions) and About. Choices are written at once;
// there is no OK or Apply step.
class SettingsScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsScreen)

public:
    // appState is not owned. Building reads storage but writes nothing.
    explicit SettingsScreen(AppState *appState, QWidget *parent = nullptr);

    // Re-reads the deleted accounts, the sign-in state and the sync state.
    void refresh();
    // Restores a soft-deleted account with the transactions, recurring items
    // and reconciliations deleted together with it (up to ten seconds
    // before it), reloads the list and emits deletedAccountRestored().
    void restoreDeletedAccount(const QString &accountId);
    // Asks first; then marks every live row for upload, forgets the last pull
    // time and starts a sync.
    void forceFullSync();

signals:
    // After a deleted account was restored and after a backup import: the
    // ledger changed without (all of) the repositories' own signals.
    void deletedAccountRestored();

private slots:
    void onCategoryChanged(int row);
    void onThemeChanged(int index);
    void onFontScaleChanged(int index);
    void onWeekStartChanged(int index);
    void onLanguageChanged(int index);
    void onRegisterOrderChanged(bool checked);
    void onTwoLineModeChanged(bool checked);
    void restoreSelectedAccount();

private:
    QWidget *buildGeneralPage();
    QWidget *buildRegisterPage();
    QWidget *buildDataSyncPage();
    QWidget *buildAboutPage();
    QWidget *makeSectionHeader(const QString &title, const QString &description);
    QFrame *makeDivider();
    QWidget *makePage(const QString &title, QVBoxLayout **layout);
    void addSectionBreak(QVBoxLayout *layout);
    // The colours that depend on the theme, again on every theme change.
    void applyPaletteColours();
    // The page list as wide as its longest name needs.
    void fitPageList();

    void refreshSyncState(bool mayFetchUser);
    void syncNow();
    // Re-enables the sync buttons and refreshes once the engine leaves Syncing.
    void waitForSyncEnd(bool forceButtonToo);
    void finishSyncWait(bool forceButtonToo);
    void exportBackup(QPushButton *button);
    void importBackup(QPushButton *button);
    void loadDeletedAccounts();

    AppState *appState = nullptr;
    QListWidget *categoryList = nullptr;
    QStackedWidget *pageStack = nullptr;
    QComboBox *themeCombo = nullptr;
    QComboBox *fontScaleCombo = nullptr;
    QComboBox *weekStartCombo = nullptr;
    QComboBox *languageCombo = nullptr;
    QCheckBox *newestFirstCheck = nullptr;
    QCheckBox *twoLineCheck = nullptr;
    QLabel *syncStatusLabel = nullptr;
    QLabel *lastSyncLabel = nullptr;
    QPushButton *syncNowButton = nullptr;
    QPushButton *forceSyncButton = nullptr;
    QWidget *syncButtonsWidget = nullptr;
    QWidget *deletedAccountsWidget = nullptr;
    QListWidget *deletedAccountsList = nullptr;
    QPushButton *restoreButton = nullptr;
    QLabel *versionLabel = nullptr;
    QPointer<QLabel> m_linksLabel;
    QList<QPointer<QFrame>> m_dividers;
};
