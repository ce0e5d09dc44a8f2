/*
 * Turns a list of recurring items into seven columns of display text, alignment and colour. Data
 * enters only through setItems, which replaces the whole list; data then formats cells on request,
 * fetching the account name and currency through a cache that lives until the next setItems.
 * Column numbers are plain literals, so columnCount, data and headerData must change together.
 */
#include "RecurringModel.h"

#include "Account.h"
#include "DateText.h"
#include "AccountRepository.h"
#include "LedgerScreenColors.h"
#include "Money.h"
#include "RecordNames.h"

#include <QColor>
#include <QDate>
#include <QLocale>

RecurringModel::RecurringModel(AccountRepository *accounts, QObject *parent)
    : QAbstractTableModel(parent), m_accounts(accounts)
{ }

int RecurringModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent yields zero, as Qt expects of a table model.
    return parent.isValid() ? 0 : int(m_items.size());
}

int RecurringModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 7;
}

bool RecurringModel::isDue(const RecurringTransaction &item)
{
    // Today counts as due: with today the 10th, an active item dated the 10th or earlier qualifies
    // and one dated the 11th doesn't. An inactive item or an invalid date never does.
    return item.isActive && item.nextDueDate.isValid() && item.nextDueDate <= QDate::currentDate();
}

bool RecurringModel::isDue(int row) const
{
    return row >= 0 && row < m_items.size() && isDue(m_items.at(row));
}

RecurringModel::AccountInfo RecurringModel::accountInfo(const QString &accountId) const
{
    if (accountId.isEmpty())
        return {};
    const auto cached = m_accountCache.constFind(accountId);
    if (cached != m_accountCache.constEnd())
        return *cached;
    AccountInfo info;
    if (const std::optional<Account> account = m_accounts->findById(accountId)) {
        info.name = account->name;
        info.currency = account->currency;
    }
    // A failed lookup is stored too, as an empty name with USD, so repainting doesn't query the
    // repository again.
    m_accountCache.insert(accountId, info);
    return info;
}

QVariant RecurringModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const RecurringTransaction &item = m_items.at(index.row());
    const int column = index.column();

    if (role == Qt::DisplayRole) {
        switch (column) {
        case 0:
            return accountInfo(item.accountId).name;
        case 1:
            return item.payee;
        case 2:
            // The amount is formatted in its account's currency, or in USD if the account isn't
            // found.
            return formatMoney(item.amount, accountInfo(item.accountId).currency);
        case 3:
            return RecordNames::frequency(item.frequency);
        case 4:
            return shortDateText(item.nextDueDate);
        case 5:
            return item.autoPost ? tr("Yes") : tr("No");
        case 6:
            return item.isActive ? tr("Active") : tr("Inactive");
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole && column == 2)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role == Qt::ForegroundRole) {
        if (column == 2 && item.amount < 0)
            return QColor(LedgerScreenColors::negative());
        if (column == 4 && isDue(item))
            return QColor(0, 136, 0);
        if (column == 6 && !item.isActive)
            return QColor(Qt::gray);
    }
    return {};
}

QVariant RecurringModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("Account");
    case 1:
        return tr("Payee");
    case 2:
        return tr("Amount");
    case 3:
        return tr("Frequency");
    case 4:
        return tr("Next Due");
    case 5:
        return tr("Auto");
    case 6:
        return tr("Status");
    default:
        return {};
    }
}

void RecurringModel::setItems(const QList<RecurringTransaction> &items)
{
    beginResetModel();
    m_items = items;
    // Cleared inside the reset, before views ask for cells again, so a renamed account shows its
    // new name.
    m_accountCache.clear();
    endResetModel();
}
