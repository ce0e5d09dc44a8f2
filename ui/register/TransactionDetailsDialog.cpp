/*
 * Shows one transaction as read-only labels and offers to edit it, toggle its cleared state or
 * delete it. The constructor copies the transaction, finds the account's currency and then builds
 * all widgets once. Toggling writes through the repository and updates the copy, the status label
 * and the button in place, so the dialog stays open. Edit and a successful delete set a flag and
 * accept the dialog, so the flags tell the two apart afterwards; Close rejects it. After each
 * show, the size is adjusted once more when the event loop runs again.
 */
#include "TransactionDetailsDialog.h"

#include "AccountRepository.h"
#include "DateText.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "FontRole.h"
#include "Money.h"
#include "SplitLineRepository.h"
#include "StyleHelpers.h"
#include "TransactionRepository.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSizePolicy>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <tuple>

namespace {

const QString kMutedColour = QStringLiteral("#6E8A7E");

// Every text shown here may come from the user, an import or the sync
// server, so labels never interpret it as rich text.
QLabel *makeValueLabel(const QString &text, bool muted, bool wordWrap, QWidget *parent)
{
    // An empty value becomes a dash, so a form row never looks blank. Callers can pass an empty
    // string for "nothing to show", as the date row does for an invalid date.
    auto *label = new QLabel(text.isEmpty() ? QStringLiteral("\u2014") : text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wordWrap);
    if (wordWrap) {
        // Wrapped text takes the whole width of its form row, and the row
        // grows to the wrapped height.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Without this flag the size policy would not tell the layout that the label's height
        // depends on its width, and wrapped lines could be cut off.
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
    }
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (muted)
        label->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedColour));
    return label;
}

QString formatTimestamp(const QDateTime &timestamp)
{
    if (!timestamp.isValid())
        return QStringLiteral("\u2014");
    // Timestamps are turned into local time for display; toggleCleared() stores them in UTC.
    return interfaceLocale().toString(timestamp.toLocalTime(), QLocale::LongFormat);
}

QFrame *makeSunkenLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TransactionDetailsDialog::TransactionDetailsDialog(
    AppState *appState, const Transaction &transaction, QWidget *parent)
    : QDialog(parent), m_appState(appState), m_transaction(transaction)
{
    setWindowTitle(tr("Transaction Details"));
    // The currency has to be known before buildContent(), because moneyText() formats every amount
    // with it. If the account cannot be found, m_currency keeps its initial value.
    if (m_appState && m_appState->accountRepository()) {
        if (const std::optional<Account> account
            = m_appState->accountRepository()->findById(m_transaction.accountId))
            m_currency = account->currency;
    }
    buildContent();
    setMinimumSize(480, 420);
}

TransactionDetailsDialog::~TransactionDetailsDialog() = default;

// Gives the magnitude alone: -1250 and 1250 yield the same text. A caller that wants the sign
// shown has to add it, as the amount row in buildContent() does.
QString TransactionDetailsDialog::moneyText(qint64 amount) const
{
    return formatMoney(amount < 0 ? -amount : amount, m_currency);
}

QString TransactionDetailsDialog::statusText() const
{
    // Reconciled is tested first and hides the cleared flag, so a reconciled transaction never
    // reads as "Cleared" or "Uncleared".
    if (m_transaction.reconciled)
        return tr("Reconciled");
    return m_transaction.cleared ? tr("Cleared") : tr("Uncleared");
}

void TransactionDetailsDialog::buildContent()
{
    CategoryRepository *categories = m_appState ? m_appState->categoryRepository() : nullptr;
    // Returns an empty string for an empty id, an absent repository or an id that is not found.
    // The form row turns that into a dash, the split grid into "(uncategorized)".
    auto categoryName = [categories](const QString &id) -> QString {
        if (id.isEmpty() || !categories)
            return QString();
        const std::optional<Category> category = categories->findById(id);
        return category ? category->name : QString();
    };

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    layout->addLayout(form);

    const QLocale locale = interfaceLocale();
    QLabel *dateLabel = makeValueLabel(
        m_transaction.date.isValid() ? locale.toString(m_transaction.date, QLocale::LongFormat) : QString(),
        false, false, this);
    dateLabel->setObjectName(QStringLiteral("dateValue"));
    form->addRow(tr("Date:"), dateLabel);

    QLabel *payeeLabel = makeValueLabel(m_transaction.payee, false, false, this);
    payeeLabel->setObjectName(QStringLiteral("payeeValue"));
    form->addRow(tr("Payee:"), payeeLabel);

    const bool negative = m_transaction.amount < 0;
    const bool dark = isDarkPalette();
    const QString amountColour = negative ? (dark ? QStringLiteral("#FF8A80") : QStringLiteral("#C62828"))
                                          : (dark ? QStringLiteral("#66BB6A") : QStringLiteral("#2E7D32"));
    // The minus goes through tr() because moneyText() drops the sign, and a translation can then
    // place it differently.
    const QString amountText
        = negative ? tr("- %1").arg(moneyText(m_transaction.amount)) : moneyText(m_transaction.amount);
    auto *amountLabel = new QLabel(amountText, this);
    amountLabel->setObjectName(QStringLiteral("amountValue"));
    amountLabel->setTextFormat(Qt::PlainText);
    amountLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    amountLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(amountColour));
    form->addRow(tr("Amount:"), amountLabel);

    // A split has its categories on its lines, so the transaction's own categoryId is not looked
    // up here.
    QLabel *categoryLabel = m_transaction.isSplit
        ? makeValueLabel(tr("\u2014Split\u2014"), true, false, this)
        : makeValueLabel(categoryName(m_transaction.categoryId), false, false, this);
    categoryLabel->setObjectName(QStringLiteral("categoryValue"));
    form->addRow(tr("Category:"), categoryLabel);

    QLabel *memoLabel = makeValueLabel(m_transaction.memo, false, true, this);
    memoLabel->setObjectName(QStringLiteral("memoValue"));
    form->addRow(tr("Memo:"), memoLabel);

    QLabel *checkLabel = makeValueLabel(m_transaction.checkNumber, false, false, this);
    checkLabel->setObjectName(QStringLiteral("checkNumberValue"));
    form->addRow(tr("Check #:"), checkLabel);

    if (!m_transaction.transferDestAccountId.isEmpty()) {
        // The account id is the fallback text, kept when the account cannot be found or has no
        // name, so that the row still says where the money went.
        QString accountName = m_transaction.transferDestAccountId;
        if (m_appState && m_appState->accountRepository()) {
            const std::optional<Account> other
                = m_appState->accountRepository()->findById(m_transaction.transferDestAccountId);
            if (other && !other->name.isEmpty())
                accountName = other->name;
        }
        QLabel *transferLabel = makeValueLabel(accountName, false, false, this);
        transferLabel->setObjectName(QStringLiteral("transferValue"));
        form->addRow(tr("Transfer to:"), transferLabel);
    }

    // Kept in a member because toggleCleared() rewrites its text.
    m_statusLabel = makeValueLabel(statusText(), false, false, this);
    m_statusLabel->setObjectName(QStringLiteral("statusValue"));
    form->addRow(tr("Status:"), m_statusLabel);

    if (m_transaction.isSplit) {
        layout->addSpacing(12);
        auto *heading = new QLabel(tr("Split lines"), this);
        heading->setObjectName(QStringLiteral("splitHeading"));
        applyFontRoleWithWeight(heading, FontRole::Subtitle, 600);
        layout->addWidget(heading);

        QList<SplitLine> lines;
        if (m_appState && m_appState->splitLineRepository())
            lines = m_appState->splitLineRepository()->findByTransaction(m_transaction.id);
        // The transaction can be flagged as split while no lines are found or no repository is
        // available; the dialog then says so instead of showing an empty grid with a total.
        if (lines.isEmpty()) {
            QLabel *none = makeValueLabel(tr("(no split lines on record)"), true, false, this);
            none->setObjectName(QStringLiteral("noSplitLines"));
            layout->addWidget(none);
        } else {
            auto *grid = new QGridLayout;
            grid->setObjectName(QStringLiteral("splitGrid"));
            grid->setContentsMargins(16, 0, 0, 0);
            grid->setHorizontalSpacing(16);
            grid->setVerticalSpacing(2);
            grid->setColumnStretch(0, 1);
            // Counts grid rows, not split lines, since a memo takes a row of its own. With a first
            // line that has a memo and a second that has none, the lines land in rows 0 and 2, the
            // memo in row 1, the rule in row 3 and the total in row 4.
            int row = 0;
            qint64 sum = 0;
            for (const SplitLine &line : lines) {
                // Adds the signed amounts; the sign is dropped when the total is formatted. Lines
                // of -3000 and -2000 add up to -5000, shown as the text for 5000.
                sum += line.amount;
                const QString name = categoryName(line.categoryId);
                QLabel *nameLabel
                    = makeValueLabel(name.isEmpty() ? tr("(uncategorized)") : name, false, false, this);
                nameLabel->setObjectName(QStringLiteral("splitCategory"));
                grid->addWidget(nameLabel, row, 0);
                QLabel *lineAmount = makeValueLabel(moneyText(line.amount), false, false, this);
                lineAmount->setObjectName(QStringLiteral("splitAmount"));
                lineAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                applyFontRole(lineAmount, FontRole::Monospace);
                grid->addWidget(lineAmount, row, 1);
                ++row;
                if (!line.memo.isEmpty()) {
                    QLabel *memo = makeValueLabel(line.memo, true, true, this);
                    memo->setObjectName(QStringLiteral("splitMemo"));
                    applyFontRole(memo, FontRole::Small);
                    memo->setContentsMargins(16, 0, 0, 4);
                    // Spans both columns, so a long memo wraps over the full width of the grid and
                    // does not widen the category column.
                    grid->addWidget(memo, row, 0, 1, 2);
                    ++row;
                }
            }
            grid->addWidget(makeSunkenLine(this), row++, 0, 1, 2);
            auto *totalCaption = new QLabel(tr("Total"), this);
            applyFontRoleWithWeight(totalCaption, FontRole::Body, 600);
            grid->addWidget(totalCaption, row, 0);
            QLabel *totalAmount = makeValueLabel(moneyText(sum), false, false, this);
            totalAmount->setObjectName(QStringLiteral("splitTotal"));
            totalAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            applyFontRoleWithWeight(totalAmount, FontRole::Monospace, 600);
            grid->addWidget(totalAmount, row, 1);
            layout->addLayout(grid);
        }
    }

    layout->addSpacing(12);
    layout->addWidget(makeSunkenLine(this));
    layout->addSpacing(8);

    // Both footer lines are built alike and differ in caption, timestamp and object name. The
    // caption holds the %1 that the formatted time replaces.
    for (const auto &[caption, stamp, name] :
        { std::tuple(tr("Entered: %1"), m_transaction.createdAt, QStringLiteral("enteredLabel")),
            std::tuple(tr("Last modified: %1"), m_transaction.updatedAt, QStringLiteral("modifiedLabel")) }) {
        auto *label = new QLabel(caption.arg(formatTimestamp(stamp)), this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(kMutedColour));
        applyFontRole(label, FontRole::Small);
        layout->addWidget(label);
    }

    // Height beyond the content stays below it, above the buttons.
    layout->addStretch(1);
    layout->addSpacing(12);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *editButton = buttons->addButton(tr("Edit..."), QDialogButtonBox::ActionRole);
    editButton->setObjectName(QStringLiteral("editButton"));
    connect(editButton, &QPushButton::clicked, this, [this] {
        // The dialog does no editing itself: the flag is set before accept() so that it can be
        // read as soon as the dialog has closed.
        m_editRequested = true;
        accept();
    });
    // A reconciled transaction gets no mark button, so its cleared state cannot be toggled from
    // here.
    if (!m_transaction.reconciled) {
        m_markButton = buttons->addButton(
            m_transaction.cleared ? tr("Mark Uncleared") : tr("Mark Cleared"), QDialogButtonBox::ActionRole);
        m_markButton->setObjectName(QStringLiteral("markButton"));
        connect(m_markButton, &QPushButton::clicked, this, &TransactionDetailsDialog::toggleCleared);
    }
    QPushButton *deleteButton = buttons->addButton(tr("Delete..."), QDialogButtonBox::DestructiveRole);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    connect(deleteButton, &QPushButton::clicked, this, &TransactionDetailsDialog::deleteTransaction);
    QPushButton *closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Return closes the dialog: no other button takes the default while it
    // has the focus.
    const QList<QAbstractButton *> all = buttons->buttons();
    // Runs after the last button has been added, because a push button in a dialog is auto-default
    // unless told otherwise, and one added later would escape the loop.
    for (QAbstractButton *button : all) {
        if (auto *push = qobject_cast<QPushButton *>(button))
            push->setAutoDefault(false);
    }
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TransactionDetailsDialog::toggleCleared()
{
    TransactionRepository *repository = m_appState ? m_appState->transactionRepository() : nullptr;
    // The changes are made on a copy. If the write fails, m_transaction and the widgets still show
    // the stored state, and a second click tries the same change again.
    Transaction changed = m_transaction;
    changed.cleared = !changed.cleared;
    changed.updatedAt = QDateTime::currentDateTimeUtc();
    // Marks the changed record as waiting to be synced; it is written in the same update as the
    // new flag and time.
    changed.syncStatus = SyncStatus::Pending;
    if (!repository || !repository->update(changed)) {
        showWriteFailure(tr("Could Not Save"),
            changed.cleared ? tr("The transaction could not be marked cleared. Nothing was changed.")
                            : tr("The transaction could not be marked uncleared. Nothing was changed."));
        return;
    }
    // Taken over before the texts are refreshed, since statusText() and the button caption both
    // read m_transaction.
    m_transaction = changed;
    if (m_statusLabel)
        m_statusLabel->setText(statusText());
    if (m_markButton)
        m_markButton->setText(m_transaction.cleared ? tr("Mark Uncleared") : tr("Mark Cleared"));
}

void TransactionDetailsDialog::deleteTransaction()
{
    // The link id decides whether a second transaction is involved, and with it the question, the
    // way of deleting and the failure text.
    const bool transfer = !m_transaction.transferLinkId.isEmpty();
    const QString amountText = moneyText(m_transaction.amount);
    // The two-argument arg() fills both places in one pass. With chained calls, a payee such as
    // "Save %2" would have its own "%2" replaced by the amount.
    QMessageBox question(QMessageBox::Question, tr("Delete Transaction"),
        transfer ? tr("Delete transfer \"%1\" for %2?\n\nBoth sides of the transfer will be deleted.")
                       .arg(m_transaction.payee, amountText)
                 : tr("Delete \"%1\" for %2?").arg(m_transaction.payee, amountText),
        QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    // Anything but Yes, including closing the box, leaves the transaction as it is.
    if (question.exec() != QMessageBox::Yes)
        return;

    // Both ways report failure as false, also when there is no repository, so one check below
    // covers them.
    const bool ok = transfer ? deleteTransferPair()
                             : (m_appState && m_appState->transactionRepository()
                                 && m_appState->transactionRepository()->softDelete(m_transaction.id));
    if (!ok) {
        showWriteFailure(tr("Could Not Delete"),
            transfer ? tr("The transfer could not be deleted. Neither side was changed.")
                     : tr("The transaction could not be deleted."));
        return;
    }
    // Set only after the delete has succeeded and before accept(), so that an accepted dialog with
    // this flag means the transaction is gone. After a failure the dialog stays open.
    m_deleted = true;
    accept();
}

bool TransactionDetailsDialog::deleteTransferPair()
{
    if (!m_appState || !m_appState->transactionRepository())
        return false;
    TransactionRepository *repository = m_appState->transactionRepository();
    // True just when this call opened the SQL transaction, so that commit and rollback below run
    // only for a transaction begun here.
    Database *database = m_appState->database();
    // Both legs go in one SQL transaction: a transfer never loses only one side.
    const bool inUnit = database && database->beginTransaction();
    bool ok = true;
    const std::optional<Transaction> other = repository->findById(m_transaction.transferLinkId);
    // A linked side that is not found or is already deleted counts as done, so the remaining side
    // can still be deleted. If deleting the linked side fails, this side is not touched.
    if (other && !other->deletedAt)
        ok = repository->softDelete(other->id);
    if (ok)
        ok = repository->softDelete(m_transaction.id);
    if (inUnit) {
        if (ok)
            ok = database->commit();
        // Also covers a failed commit, because ok then holds the result of commit().
        if (!ok)
            database->rollback();
    }
    return ok;
}

void TransactionDetailsDialog::showWriteFailure(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    // Set explicitly, because a message box otherwise guesses from its text whether to treat it as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TransactionDetailsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A wrapped memo's height depends on the width the label really gets, which is settled once
    // the dialog is laid out. The zero timer lets pending events go first, and with this dialog as
    // its context it does not fire after the dialog is destroyed.
    QTimer::singleShot(0, this, &TransactionDetailsDialog::adjustSizeLater);
}

void TransactionDetailsDialog::adjustSizeLater()
{
    // Drops the cached size hints, so that adjustSize() measures the wrapped labels afresh instead
    // of reusing sizes from before the dialog was shown.
    if (layout())
        layout()->invalidate();
    adjustSize();
}
