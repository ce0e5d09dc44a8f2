/*
 * Fills a read-only table with the reconciliations stored for one account. setAccount() keeps the
 * id and calls refresh(), which reads the account for its name and currency and then the rows.
 * With no rows a hint label takes the place of the table, so each path through refresh() past the
 * id check sets the visibility of both.
 */
#include "ReconciliationHistoryScreen.h"

#include "Account.h"
#include "ColumnFit.h"
#include "DateText.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "LedgerScreenColors.h"
#include "Money.h"
#include "Reconciliation.h"
#include "ReconciliationRepository.h"
#include "StyleHelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

ReconciliationHistoryScreen::ReconciliationHistoryScreen(AppState *appState, QWidget *parent)
    : QWidget(parent), m_appState(appState)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);

    m_title = new QLabel(tr("Reconciliation History"), this);
    m_title->setObjectName(QStringLiteral("historyTitle"));
    // refresh() puts the account name into this title, and plain text shows it as typed.
    m_title->setTextFormat(Qt::PlainText);
    applyFontRole(m_title, 5);
    layout->addWidget(m_title);

    auto *subtitle = new QLabel(tr("Past reconciliations for this account."), this);
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(LedgerScreenColors::secondary()));
    layout->addWidget(subtitle);
    layout->addSpacing(8);

    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("historyTable"));
    m_table->setHorizontalHeaderLabels(
        { tr("Statement Date"), tr("Statement Balance"), tr("Reconciled Balance"), tr("Completed") });
    new ColumnFit(m_table, { 1, 2 });
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    layout->addWidget(m_table, 1);

    m_emptyLabel = new QLabel(
        tr("No reconciliations yet. Reconcile your account from the register to see the history here."),
        this);
    m_emptyLabel->setObjectName(QStringLiteral("historyEmptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setStyleSheet(
        QStringLiteral("color: %1; padding: 32px;").arg(LedgerScreenColors::secondary()));
    m_emptyLabel->hide();
    layout->addWidget(m_emptyLabel);
}

void ReconciliationHistoryScreen::setAccount(const QString &accountId)
{
    m_accountId = accountId;
    refresh();
}

void ReconciliationHistoryScreen::refresh()
{
    // Before the first setAccount() there is no account to load, so title and table stay as built.
    if (m_accountId.isEmpty())
        return;

    const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId);
    if (account)
        m_title->setText(tr("Reconciliation History — %1").arg(account->name));

    const QList<Reconciliation> rows = m_appState->reconciliationRepository()->findByAccount(m_accountId);
    if (rows.isEmpty()) {
        m_table->setRowCount(0);
        m_table->hide();
        m_emptyLabel->show();
        return;
    }
    // Undoes the empty state that an earlier refresh() may have left.
    m_table->show();
    m_emptyLabel->hide();

    // When the account is not found, the title stays as it was and the rows are still listed, with
    // their amounts formatted as USD.
    const Currency currency = account ? account->currency : Currency::USD;
    const QColor negative(LedgerScreenColors::negative());
    // Makes a new item on each call, since a QTableWidget takes ownership of an item and one item
    // cannot sit in two cells.
    const auto moneyItem = [&](qint64 amount) {
        auto *item = new QTableWidgetItem(formatMoney(amount, currency));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (amount < 0)
            item->setForeground(negative);
        return item;
    };

    // The rows have to exist first, as setItem() does not add any.
    m_table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const Reconciliation &entry = rows.at(row);
        m_table->setItem(row, 0,
            new QTableWidgetItem(shortDateText(entry.statementDate)));
        m_table->setItem(row, 1, moneyItem(entry.statementBalance));
        m_table->setItem(row, 2, moneyItem(entry.reconciledBalance));
        // The reconciliation screen stores this time in UTC, so it is converted for display; the
        // statement date is a plain date and needs no conversion.
        const QString completed = shortDateTimeText(entry.completedAt.toLocalTime());
        m_table->setItem(row, 3, new QTableWidgetItem(completed));
    }
}
