/*
 * Feeds a table view with found transactions. setRows() replaces the whole content and sorts it by
 * date, and the view then asks data() for each cell, which joins a row with the name and currency
 * of its account. The model holds its own copies and never queries a repository.
 */
#include "SearchResultsModel.h"

#include "Money.h"
#include "RegisterModel.h"
#include "RegisterText.h"

#include <algorithm>

SearchResultsModel::SearchResultsModel(QObject *parent) : QAbstractTableModel(parent)
{ }

void SearchResultsModel::setRows(const QList<RegisterEntry> &rows, const QHash<QString, AccountInfo> &accounts)
{
    // The sort belongs inside the reset, so that views never see the rows in the unsorted order.
    // Rows dated 3 May (A), 3 May (B) and 1 May (C) come out as C, A, B.
    beginResetModel();
    m_rows = rows;
    m_accounts = accounts;
    // The search returns the newest first; within one date its order stays.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const RegisterEntry &a, const RegisterEntry &b) {
        return a.transaction.date < b.transaction.date;
    });
    endResetModel();
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SearchResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const RegisterEntry &entry = m_rows.at(index.row());
    const Transaction &t = entry.transaction;
    // An account id missing from the map gives a default AccountInfo: an empty name and USD.
    const AccountInfo account = m_accounts.value(t.accountId);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Date:
            return registerDateText(t.date);
        case Account:
            return account.name;
        case CheckNumber:
            return t.checkNumber;
        case Payee:
            return t.payee;
        case Category:
            return t.isSplit ? RegisterModel::splitText() : entry.categoryName;
        case Memo:
            return t.memo;
        // The sign picks the column: -4250 appears in Payment as the formatted 4250 and leaves
        // Deposit empty. Zero counts as a deposit, and the colours below follow the same split.
        case Payment:
            return t.amount < 0 ? formatMoney(-t.amount, account.currency) : QString();
        case Deposit:
            return t.amount < 0 ? QString() : formatMoney(t.amount, account.currency);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        if (index.column() == Payment || index.column() == Deposit)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (index.column() == Payment && t.amount < 0)
            return RegisterModel::paymentColor();
        if (index.column() == Deposit && t.amount >= 0)
            return RegisterModel::depositColor();
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case Date:
        return tr("Date");
    case Account:
        return tr("Account");
    case CheckNumber:
        return tr("Chk #");
    case Payee:
        return tr("Payee");
    case Category:
        return tr("Category");
    case Memo:
        return tr("Memo");
    case Payment:
        return tr("Payment");
    case Deposit:
        return tr("Deposit");
    default:
        return QVariant();
    }
}
