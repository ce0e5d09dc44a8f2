#pragma once

#include "Enumerations.h"
#include "RegisterEntry.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

// The rows of a transaction search across accounts: each row names its
// account and shows its amount in that account's currency. A search result
// has no running balance and takes no new entries, so neither has a column
// or row here. Rows are shown oldest first.
class SearchResultsModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchResultsModel)

public:
    enum Column { Date, Account, CheckNumber, Payee, Category, Memo, Payment, Deposit, ColumnCount };

    struct AccountInfo
    {
        QString name;
        Currency currency = Currency::USD;
    };

    explicit SearchResultsModel(QObject *parent = nullptr);

    // accounts: name and currency by account id, for the rows' accounts.
    void setRows(const QList<RegisterEntry> &rows, const QHash<QString, AccountInfo> &accounts);
    const QList<RegisterEntry> &rows() const { return m_rows; }
    const RegisterEntry &rowAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<RegisterEntry> m_rows;
    QHash<QString, AccountInfo> m_accounts;
};
