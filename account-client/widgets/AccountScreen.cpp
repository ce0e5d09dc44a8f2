/*
 * Builds a five-page account window, asks the service for its contents and runs the user's
 * changes. The constructor makes the pages once; refresh() then sends four independent requests,
 * and each answer goes to its own show method. An action runs from a prompt to a request and ends
 * with a coloured message in the status label. A new sign-in, or any state other than
 * Authenticated, goes through dropShownAccount(), which blanks the pages and raises m_generation,
 * so that a dialog opened for the earlier account no longer counts.
 */
#include "AccountScreen.h"

#include "AccountClient.h"
#include "AccountRecords.h"
#include "AccountScreenParts.h"
#include "AuthClient.h"
#include "Client.h"
#include "PlainMessageBox.h"
#include "TvnClaims.h"

#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace TavrAccount {

using namespace AccountScreenParts;

namespace {

constexpr int ErrorTimeoutMs = 4000;
constexpr int SuccessTimeoutMs = 3000;

const QLatin1String NoNamePlaceholder("(not set)");

QString tabListStyle()
{
    // Read once, when the constructor sets the style sheet, so the list keeps the colours of that
    // moment.
    const QPalette palette = QGuiApplication::palette();
    const QColor window = palette.color(QPalette::Window);
    // Lightness runs from 0 to 255, so the lower half counts as dark. Dark windows get lighter
    // shades for list and hover; light ones get darker shades, as lighter() with a factor below
    // 100 darkens.
    const bool dark = window.lightness() < 128;
    const QColor alternate = palette.color(QPalette::AlternateBase);
    const QColor background
        = alternate.isValid() ? alternate : (dark ? window.lighter(115) : window.lighter(97));
    const QColor hover = dark ? window.lighter(135) : window.darker(105);
    return QStringLiteral("QListWidget {  background: %1; border: none; padding: 12px 8px;}"
                          "QListWidget::item {  padding: 8px 12px; border-radius: 6px;}"
                          "QListWidget::item:hover { background: %2; }"
                          "QListWidget::item:selected { background: %3; color: %4; }")
        .arg(background.name(), hover.name(), palette.color(QPalette::Highlight).name(),
            palette.color(QPalette::HighlightedText).name());
}

} // namespace

AccountScreen::AccountScreen(Client *client, QWidget *parent) : QWidget(parent), m_client(client)
{
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    m_tabList = new QListWidget;
    m_tabList->setObjectName(QStringLiteral("tabList"));
    m_tabList->setFixedWidth(180);
    m_tabList->setFrameShape(QFrame::NoFrame);
    m_tabList->setFocusPolicy(Qt::NoFocus);
    m_tabList->setSpacing(2);
    m_tabList->setStyleSheet(tabListStyle());
    // The order must match the addWidget() calls below, because the row number is used directly as
    // the page index, and the values of Tab, which setCurrentTab() casts to a row.
    const QStringList rows { QStringLiteral("Profile"), QStringLiteral("Group"), QStringLiteral("Devices"),
        QStringLiteral("Security"), QStringLiteral("Data & Privacy") };
    m_tabList->addItems(rows);
    m_tabList->setCurrentRow(0);

    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addWidget(createProfileTab());
    m_pages->addWidget(createGroupTab());
    m_pages->addWidget(createDevicesTab());
    m_pages->addWidget(createSecurityTab());
    m_pages->addWidget(createPrivacyTab());
    connect(m_tabList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pages, 1);
    m_statusLabel = plainLabel();
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setFixedHeight(24);
    // A long reason from the service is cut at the window's edge (and shown
    // whole as the tooltip) instead of widening the window.
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    resizeFont(m_statusLabel, -1);
    right->addWidget(m_statusLabel, 0);

    mainLayout->addWidget(m_tabList, 0);
    mainLayout->addLayout(right, 1);

    // Connected only after the pages exist, since these slots use the labels and buttons made
    // there. The client is used unchecked here and later, so it must not be null.
    connect(m_client, &Client::authStateChanged, this, &AccountScreen::onAuthStateChanged);
    connect(m_client->authClient(), &AuthClient::loginSucceeded, this, &AccountScreen::onSignedIn);
    connect(m_client, &Client::claimsUpdated, this, &AccountScreen::updateOwnerControls);
}

AccountScreen::~AccountScreen() = default;

void AccountScreen::setCurrentTab(Tab tab)
{
    const int index = static_cast<int>(tab);
    // A changed row already switches the page through currentRowChanged; setting the index below
    // as well gives the same page even if the row was current before.
    if (m_tabList)
        m_tabList->setCurrentRow(index);
    if (m_pages)
        m_pages->setCurrentIndex(index);
}

// Makes the answer handler for a request that reports success and an error text. A failure shows
// the failure text, a colon and the reason, and loads nothing. A success shows its message and
// then calls the given loader, so that the page shows what the service now holds; the loader must
// therefore not be null.
ActionCallback AccountScreen::reportAction(
    const QString &success, const QString &failure, void (AccountScreen::*load)())
{
    return guarded([success, failure, load](AccountScreen *self, bool ok, const QString &error) {
        if (!ok) {
            self->showError(failure + QStringLiteral(": ") + error);
            return;
        }
        self->showSuccess(success);
        (self->*load)();
    });
}

// Asks for one line of text. The dialog runs its own event loop, in which the screen can be
// destroyed or the account can change, so the answer counts only if neither happened. An empty
// text confirmed with OK still returns true; callers that need content check for it.
bool AccountScreen::prompt(const QString &title, const QString &label, QLineEdit::EchoMode echo,
    const QString &initial, QString *text)
{
    QPointer<AccountScreen> guard(this);
    const int generation = m_generation;
    bool ok = false;
    *text = QInputDialog::getText(this, title, label, echo, initial, &ok);
    // The guard is tested first because m_generation belongs to the screen. If it was 3 when the
    // dialog opened and a sign-in made it 4, even OK gives false.
    return guard && m_generation == generation && ok;
}

// The yes/no counterpart of prompt(): a yes given after the screen has gone or the account has
// changed counts as no.
bool AccountScreen::confirm(const QString &title, const QString &text)
{
    QPointer<AccountScreen> guard(this);
    const int generation = m_generation;
    const bool yes = PlainMessageBox::askYesNo(this, title, text);
    return guard && m_generation == generation && yes;
}

void AccountScreen::onAuthStateChanged(AuthState state)
{
    // Becoming authenticated changes nothing here; onSignedIn() handles that through
    // loginSucceeded. Every other state clears the screen and closes it.
    if (state == AuthState::Authenticated)
        return;
    dropShownAccount();
    close();
}

void AccountScreen::onSignedIn()
{
    // Possibly someone else: nothing of the previous sign-in stays.
    dropShownAccount();
    // A hidden screen stays blank and sends no requests.
    if (isVisible())
        refresh();
}

void AccountScreen::dropShownAccount()
{
    // Marks everything begun for the earlier account as outdated; prompt(), confirm() and
    // changePassword() compare this number after their dialogs.
    ++m_generation;
    m_displayName.clear();
    m_displayNameLabel->clear();
    m_emailLabel->clear();
    // A request still under way may have left these two disabled, so the next account starts with
    // both usable.
    m_editNameButton->setEnabled(true);
    m_passwordButton->setEnabled(true);
    m_statusLabel->clear();
    m_statusLabel->setToolTip(QString());
    m_statusLabel->setStyleSheet(QString());
    // Each call puts an empty widget in place of the old lists, so the pages keep their structure
    // while the account's data disappears.
    clearContent(m_groupLayout, m_groupContent, 8);
    clearContent(m_devicesLayout, m_devicesContent, 4);
    clearContent(m_securityLayout, m_sessionsContent, 8);
    updateOwnerControls();
}

bool AccountScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The claims are read again each time the page appears. The event still goes on to the base
    // class, so showing proceeds as usual.
    if (watched == m_privacyPage && event->type() == QEvent::Show)
        updateOwnerControls();
    return QWidget::eventFilter(watched, event);
}

void AccountScreen::updateOwnerControls()
{
    // Only the exact role "owner" blocks deletion. With empty claims the button is enabled and the
    // note hidden.
    const bool owner = m_client->claims().isOwner();
    m_deleteButton->setEnabled(!owner);
    m_ownerNote->setVisible(owner);
}

// None of the four requests waits for another, so the pages may fill in any order and nothing may
// rely on one answer coming first.
void AccountScreen::refresh()
{
    refreshProfile();
    refreshGroup();
    refreshDevices();
    refreshSessions();
}

void AccountScreen::refreshProfile()
{
    // The handler captures nothing and works on the screen that guarded() hands it as self; the
    // other three loaders do the same.
    m_client->authClient()->fetchCurrentUser(
        guarded([](AccountScreen *self, const User &user) { self->showProfile(user); }));
}

void AccountScreen::refreshGroup()
{
    m_client->accountClient()->getGroup(
        guarded([](AccountScreen *self, const Group &group) { self->showGroup(group); }));
}

void AccountScreen::refreshDevices()
{
    m_client->accountClient()->getDevices(
        guarded([](AccountScreen *self, const QList<Device> &devices) { self->showDevices(devices); }));
}

void AccountScreen::refreshSessions()
{
    m_client->authClient()->listSessions(
        guarded([](AccountScreen *self, const QList<Session> &sessions) { self->showSessions(sessions); }));
}

// Turns a time into a short text by its age. Whole-number division rounds down: 3599 seconds give
// "59m ago", 3600 give "1h ago" and 604799 give "6d ago".
QString AccountScreen::relativeTime(const QDateTime &when)
{
    if (!when.isValid())
        return QStringLiteral("Unknown");
    const qint64 seconds = when.secsTo(QDateTime::currentDateTimeUtc());
    // A time ahead of the local clock gives a negative age and also ends up here.
    if (seconds < 60)
        return QStringLiteral("Active now");
    if (seconds < 3600)
        return QStringLiteral("%1m ago").arg(seconds / 60);
    if (seconds < 86400)
        return QStringLiteral("%1h ago").arg(seconds / 3600);
    if (seconds < 604800)
        return QStringLiteral("%1d ago").arg(seconds / 86400);
    // From seven days on the date itself is shown, in the user's time zone.
    return when.toLocalTime().toString(QStringLiteral("MMM d, yyyy"));
}

void AccountScreen::showError(const QString &text)
{
    m_statusLabel->setStyleSheet(QStringLiteral("color: #C62828; padding: 4px;"));
    m_statusLabel->setText(text);
    m_statusLabel->setToolTip(text);
    // The label is the timer's receiver, so the call is dropped if the label is destroyed first.
    QTimer::singleShot(ErrorTimeoutMs, m_statusLabel, &QLabel::clear);
}

void AccountScreen::showSuccess(const QString &text)
{
    m_statusLabel->setStyleSheet(QStringLiteral("color: #2E7D32; padding: 4px;"));
    m_statusLabel->setText(text);
    m_statusLabel->setToolTip(text);
    QTimer::singleShot(SuccessTimeoutMs, m_statusLabel, &QLabel::clear);
}

// Makes a heading with an optional explanation, not a frame around controls: the pages add their
// buttons below it in their own layout. The widget has no parent until the caller adds it to a
// layout.
QWidget *AccountScreen::createCard(const QString &title, const QString &subtitle)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("card"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 8);
    QLabel *titleLabel = plainLabel(title);
    titleLabel->setObjectName(QStringLiteral("cardTitle"));
    resizeFont(titleLabel, 1, QFont::Medium);
    layout->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        QLabel *subtitleLabel = plainLabel(subtitle);
        subtitleLabel->setObjectName(QStringLiteral("cardSubtitle"));
        subtitleLabel->setWordWrap(true);
        makeMuted(subtitleLabel);
        resizeFont(subtitleLabel, -2);
        layout->addWidget(subtitleLabel);
    }
    return card;
}

QFrame *AccountScreen::createSeparator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Retires the old content widget, if there is one, and puts a new empty one in its place. The
// reference makes the caller's member point to the new widget, and the returned layout is the one
// to fill.
QVBoxLayout *AccountScreen::replaceContent(QVBoxLayout *pageLayout, QWidget *&content, int spacing)
{
    if (content) {
        // Deferred: a button of the old content may be the one whose click
        // (and nested prompt) is still on the stack.
        pageLayout->removeWidget(content);
        // Hidden at once, as the deletion waits for the event loop and the old widget would
        // otherwise stay visible until then.
        content->hide();
        content->deleteLater();
    }
    // Not yet part of the page: the caller still has to insert it into the page layout, as
    // clearContent() does.
    content = new QWidget;
    content->setObjectName(QStringLiteral("pageContent"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

void AccountScreen::clearContent(QVBoxLayout *pageLayout, QWidget *&content, int spacing)
{
    replaceContent(pageLayout, content, spacing);
    // A fixed position keeps the content in its place among the page's other items.
    pageLayout->insertWidget(ContentIndex, content);
}

// ---- Profile ---------------------------------------------------------------

QWidget *AccountScreen::createProfileTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("profilePage"));
    QVBoxLayout *layout = pageSkeleton(page, QStringLiteral("Profile"));
    layout->addWidget(createCard(QStringLiteral("Personal Information"), QString()));

    auto *identity = new QVBoxLayout;
    identity->setContentsMargins(12, 0, 0, 0);
    identity->setSpacing(6);
    // Both labels stay blank until showProfile() fills them.
    m_displayNameLabel = plainLabel();
    m_displayNameLabel->setObjectName(QStringLiteral("displayNameLabel"));
    m_emailLabel = plainLabel();
    m_emailLabel->setObjectName(QStringLiteral("emailLabel"));
    makeMuted(m_emailLabel);
    identity->addWidget(m_displayNameLabel);
    identity->addWidget(m_emailLabel);
    layout->addLayout(identity);
    layout->addSpacing(8);

    QHBoxLayout *nameRow = indentedRow();
    m_editNameButton = new QPushButton(QStringLiteral("Edit Display Name"));
    m_editNameButton->setObjectName(QStringLiteral("editNameButton"));
    connect(m_editNameButton, &QPushButton::clicked, this, &AccountScreen::editDisplayName);
    nameRow->addWidget(m_editNameButton);
    nameRow->addStretch();
    layout->addLayout(nameRow);
    layout->addSpacing(16);

    layout->addWidget(createSeparator());
    layout->addSpacing(8);
    layout->addWidget(
        createCard(QStringLiteral("Password"), QStringLiteral("Change your account password.")));
    QHBoxLayout *passwordRow = indentedRow();
    m_passwordButton = new QPushButton(QStringLiteral("Change Password"));
    m_passwordButton->setObjectName(QStringLiteral("changePasswordButton"));
    connect(m_passwordButton, &QPushButton::clicked, this, &AccountScreen::changePassword);
    passwordRow->addWidget(m_passwordButton);
    passwordRow->addStretch();
    layout->addLayout(passwordRow);
    layout->addStretch();
    return page;
}

void AccountScreen::showProfile(const User &user)
{
    // Kept apart from the label, which may show the placeholder, so that an unset name remains
    // empty here.
    m_displayName = user.displayName;
    m_displayNameLabel->setText(m_displayName.isEmpty() ? QString(NoNamePlaceholder) : m_displayName);
    m_emailLabel->setText(user.email);
}

void AccountScreen::editDisplayName()
{
    // The name itself, never the placeholder shown for none.
    QString text;
    if (!prompt(QStringLiteral("Edit Display Name"), QStringLiteral("Display name:"), QLineEdit::Normal,
            m_displayName, &text))
        return;
    // A name of nothing but spaces becomes empty and ends the edit without a request or a message.
    const QString name = text.trimmed();
    if (name.isEmpty())
        return;
    // Stays disabled until the answer comes, so a second click cannot send another update
    // meanwhile.
    m_editNameButton->setEnabled(false);
    m_client->authClient()->updateProfile(name, guarded([](AccountScreen *self, const User &user) {
        // Enabled before the result is looked at, so that a failed update can be tried again.
        self->m_editNameButton->setEnabled(true);
        // A user without an id stands for failure; the shown name then stays as it was.
        if (user.id.isEmpty()) {
            self->showError(QStringLiteral("Failed to update profile."));
            return;
        }
        // Takes the name from the answer, not the typed text, so the screen shows what the service
        // returned.
        self->m_displayName = user.displayName;
        self->m_displayNameLabel->setText(user.displayName);
        self->showSuccess(QStringLiteral("Display name updated."));
    }));
}

// Collects the current password, the new one and its confirmation in three dialogs, and sends
// nothing until all have passed. The button is disabled only after the last check, so no early
// return can leave it disabled.
void AccountScreen::changePassword()
{
    const QString title = QStringLiteral("Change Password");
    QString current;
    // Cancelling and confirming an empty field both end the change silently.
    if (!prompt(title, QStringLiteral("Current password:"), QLineEdit::Password, QString(), &current)
        || current.isEmpty())
        return;
    QString fresh;
    if (!prompt(
            title, QStringLiteral("New password (min 8 characters):"), QLineEdit::Password, QString(), &fresh)
        || fresh.isEmpty())
        return;
    // Seven letters are refused and eight pass; the length counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (fresh.length() < 8) {
        showError(QStringLiteral("Password must be at least 8 characters."));
        return;
    }
    // A cancelled confirmation counts as a mismatch; a window gone or signed
    // out meanwhile ends the change without a word.
    QPointer<AccountScreen> self(this);
    // prompt() returns false both for a cancelled dialog and for a screen that is gone or
    // outdated. The two need different endings here, so the same checks are written out.
    const int generation = m_generation;
    bool confirmed = false;
    const QString confirmation = QInputDialog::getText(
        this, title, QStringLiteral("Confirm new password:"), QLineEdit::Password, QString(), &confirmed);
    // Must come before the comparison below, because showError() would use a screen that may no
    // longer exist.
    if (!self || m_generation != generation)
        return;
    if (!confirmed || confirmation != fresh) {
        showError(QStringLiteral("Passwords do not match."));
        return;
    }
    m_passwordButton->setEnabled(false);
    m_client->authClient()->changePassword(current, fresh, guarded([](AccountScreen *screen, bool ok) {
        screen->m_passwordButton->setEnabled(true);
        if (ok)
            screen->showSuccess(QStringLiteral("Password changed."));
        else
            screen->showError(QStringLiteral("Failed to change password."));
    }));
}

// ---- Data & Privacy --------------------------------------------------------

QWidget *AccountScreen::createPrivacyTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("privacyPage"));
    // Set before the filter is installed, because eventFilter() recognises the page by this
    // pointer.
    m_privacyPage = page;
    page->installEventFilter(this);
    QVBoxLayout *layout = pageSkeleton(page, QStringLiteral("Data & Privacy"));
    layout->addWidget(createCard(QStringLiteral("Danger Zone"),
        QStringLiteral("Permanently delete your account. This cannot be undone after 30 days.")));

    m_deleteButton = new QPushButton(QStringLiteral("Delete Account"));
    QPushButton *button = m_deleteButton;
    button->setObjectName(QStringLiteral("deleteAccountButton"));
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #C62828; border: none;  "
                                         "border-radius: 4px; padding: 6px 16px; "
                                         "font-weight: 600; }QPushButton:hover { background: #B71C1C; "
                                         "}QPushButton:disabled { background: #666; }"));
    connect(button, &QPushButton::clicked, this, &AccountScreen::deleteAccount);
    // Shown or hidden, with the button's state, whenever the page is shown.
    m_ownerNote = plainLabel(QStringLiteral("You are the group owner. Transfer ownership or remove all "
                                            "members before deleting your account."));
    m_ownerNote->setObjectName(QStringLiteral("ownerNote"));
    m_ownerNote->setWordWrap(true);
    makeMuted(m_ownerNote);
    resizeFont(m_ownerNote, -1);
    m_ownerNote->setContentsMargins(12, 0, 0, 0);
    layout->addWidget(m_ownerNote);
    // Needs both the button and the note to exist. It also has to follow the adding of the note to
    // the layout, as a widget shown without a parent opens as a window of its own.
    updateOwnerControls();
    QHBoxLayout *row = indentedRow();
    row->addWidget(button);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

void AccountScreen::deleteAccount()
{
    QString text;
    // The comparison is exact: "delete" or "DELETE" with a trailing space ends the action
    // silently, just like cancelling.
    if (!prompt(QStringLiteral("Delete Account"),
            QStringLiteral("This will schedule your account for permanent deletion after 30 days.\n\n"
                           "Type DELETE to confirm:"),
            QLineEdit::Normal, QString(), &text)
        || text != QLatin1String("DELETE"))
        return;
    m_client->accountClient()->deleteAccount(guarded([](AccountScreen *self, bool ok) {
        if (!ok) {
            self->showError(QStringLiteral("Failed to delete account."));
            return;
        }
        // The screen may be destroyed while the message is open, so the guard is checked before
        // the signal is sent through it.
        QPointer<AccountScreen> guard(self);
        PlainMessageBox::inform(self, QStringLiteral("Account Scheduled for Deletion"),
            QStringLiteral("Your account will be permanently deleted in 30 days. You can recover it by "
                           "signing in before then."));
        // Signing out is only requested here, and only once the message has been closed, so the
        // user can read it first.
        if (guard)
            emit guard->logoutRequested();
    }));
}

} // namespace TavrAccount
