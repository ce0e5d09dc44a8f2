// Sign-in, the sync state in the status bar, the account window and the
// share dialog.
#include "MainWindow.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AccountScreen.h"
#include "AccountSharingService.h"
#include "AppState.h"
#include "AuthClient.h"
#include "Client.h"
#include "RegisterScreen.h"
#include "ShareDialogTexts.h"
#include "ShareMembersDialog.h"
#include "StatusBar.h"
#include "SyncEngine.h"
#include "WelcomeScreen.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>

namespace {

// Created at its first opening; owned by the main window once shown.
QPointer<TavrAccount::AccountScreen> tavrinAccountWindow;

} // namespace

// Wires the account client and the sync engine to the window. Either may be null, and its
// connections are then skipped. Call it once, after the status bar, the page stack and the welcome
// screen exist: updateAuthUI uses them straight away, and a second call would connect the lambdas
// again and run the handlers twice.
void MainWindow::setupAuthAndSync()
{
    TavrAccount::Client *client = appState->accountServiceClient();
    SyncEngine *engine = appState->syncEngine();
    if (client) {
        TavrAccount::AuthClient *auth = client->authClient();
        // The state carried by the signal is ignored; updateAuthUI asks the client again, so the
        // start and later changes take the same path.
        connect(auth, &TavrAccount::AuthClient::stateChanged, this,
            [this](TavrAccount::AuthState) { updateAuthUI(); });
        connect(auth, &TavrAccount::AuthClient::loginSucceeded, this,
            [this] { statusBar()->showMessage(tr("Signed in successfully"), 3000); });
        connect(auth, &TavrAccount::AuthClient::loginFailed, this, [this](const QString &error) {
            statusBar()->showMessage(tr("Sign-in failed: %1").arg(error), 5000);
        });
    }
    if (engine) {
        // The engine settles in Idle ("Synced") when a cycle is refused for a
        // signed-out user; that must not replace "Not signed in".
        connect(engine, &SyncEngine::stateChanged, this, [this](SyncEngine::SyncState state) {
            if (isSignedIn())
                statusBarWidget->setSyncText(SyncEngine::stateText(state));
        });
        connect(engine, &SyncEngine::syncCompleted, this,
            [this] { statusBar()->showMessage(tr("Sync complete"), 2000); });
        connect(engine, &SyncEngine::syncFailed, this, [this](const QString &error) {
            statusBar()->showMessage(tr("Sync failed: %1").arg(error), 5000);
        });
        // A sync may have changed records under the open views, so both the account list and the
        // register are reloaded.
        connect(engine, &SyncEngine::dataChanged, this, [this] {
            refreshAccountList();
            registerScreen->refresh();
        });
    }
    // The signals report later changes only, so the first state is fetched here. It also replaces
    // the "Offline" text the status bar is built with.
    updateAuthUI();
}

// True implies that the client exists, so callers may use the client without a null check once
// this has returned true.
bool MainWindow::isSignedIn() const
{
    const TavrAccount::Client *client = appState->accountServiceClient();
    return client && client->isAuthenticated();
}

void MainWindow::updateAuthUI()
{
    const bool signedIn = isSignedIn();
    if (signOutAction)
        signOutAction->setVisible(signedIn);
    if (accountAction)
        accountAction->setStatusTip(signedIn ? tr("Manage your account") : tr("Sign in or sign up"));
    // Signing out changes the texts and actions but leaves the current page where it is.
    if (!signedIn) {
        statusBarWidget->setSyncText(tr("Not signed in"));
        return;
    }
    // State changes that arrived while signed out were dropped by the handler in setupAuthAndSync,
    // so the present state is read from the engine.
    if (appState->syncEngine())
        statusBarWidget->setSyncText(SyncEngine::stateText(appState->syncEngine()->state()));
    // Signing in moves the user on from the welcome page alone; on other pages their place is
    // kept.
    if (pageStack->currentWidget() == welcomeScreen) {
        if (!appState->currentAccountId().isEmpty())
            selectAccount(appState->currentAccountId());
        else
            pageStack->setCurrentWidget(emptyStatePage);
    }
}

// The outcome comes back through the AuthClient signals connected in setupAuthAndSync. Without a
// client nothing happens.
void MainWindow::signIn()
{
    if (TavrAccount::Client *client = appState->accountServiceClient())
        client->authClient()->login();
}

void MainWindow::signOut()
{
    if (TavrAccount::Client *client = appState->accountServiceClient())
        client->authClient()->logout();
}

void MainWindow::showTavrinAccountScreen()
{
    showTavrinAccountScreen(TavrAccount::AccountScreen::Tab::Profile);
}

void MainWindow::showTavrinAccountScreen(TavrAccount::AccountScreen::Tab tab)
{
    // The requested tab is not remembered across the sign-in; the user opens the window again
    // afterwards.
    if (!isSignedIn()) {
        signIn();
        return;
    }
    // The QPointer turns null when the window is deleted, so it is then built anew. The connection
    // belongs inside this block: made at each opening, it would stack up and call signOut several
    // times for one request.
    if (!tavrinAccountWindow) {
        tavrinAccountWindow = new TavrAccount::AccountScreen(appState->accountServiceClient());
        tavrinAccountWindow->setWindowTitle(tr("Tavrin Account"));
        connect(
            tavrinAccountWindow, &TavrAccount::AccountScreen::logoutRequested, this, &MainWindow::signOut);
    }
    tavrinAccountWindow->setCurrentTab(tab);
    tavrinAccountWindow->refresh();
    showToolWindow(tavrinAccountWindow, tr("Tavrin Account"), QSize(600, 550), this);
}

void MainWindow::showShareAccountDialog()
{
    const std::optional<Account> account = currentAccountOrHint();
    if (!account)
        return;

    if (!isSignedIn()) {
        QMessageBox box(QMessageBox::Information, tr("Sign In Required"),
            tr("Sharing requires a Tavrin account."), QMessageBox::NoButton, this);
        QPushButton *learnMore = box.addButton(tr("Learn More"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(learnMore);
        box.exec();
        // Usually still signed out here, so this call ends in signIn rather than the Profile tab.
        if (box.clickedButton() == learnMore)
            showTavrinAccountScreen(TavrAccount::AccountScreen::Tab::Profile);
        return;
    }

    TavrAccount::ShareDialogTexts texts;
    texts.title = tr("Share Account");
    texts.heading = tr("Sharing: %1").arg(account->name);
    texts.description
        = tr("Share this account with members of your Tavrin family group. They'll see the same "
             "register, balances, and reconciliation history on their devices.");
    texts.sharedWithTitle = tr("Shared with");
    texts.emptySharesText = tr("Not shared with anyone yet.");
    texts.shareButtonText = tr("Share");
    texts.removeButtonTip = tr("Remove access");
    texts.closeButtonText = tr("Close");
    // Not translated, unlike its neighbours: the value stays the same in every interface language.
    texts.shareRole = QStringLiteral("member");
    texts.shareFailedTitle = tr("Share Failed");
    texts.removeFailedTitle = tr("Remove Failed");
    texts.removeConfirmTitle = tr("Remove Share");
    // The %1 is passed on unfilled, since no member has been chosen yet.
    texts.removeConfirmText = tr("Remove %1's access to this account?");

    TavrAccount::ShareMembersDialog dialog(
        appState->accountServiceClient(), appState->sharingService(), account->id, texts, this);
    // Changed shares schedule a sync. The connection ends with the dialog, which lives on the
    // stack.
    if (SyncEngine *engine = appState->syncEngine())
        connect(&dialog, &TavrAccount::ShareMembersDialog::sharingChanged, engine, &SyncEngine::scheduleSync);
    dialog.exec();
}
