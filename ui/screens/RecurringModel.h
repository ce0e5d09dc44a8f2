/*
 * Declares a table model that holds its own copy of the recurring items and looks up account
 * details through a repository pointer it keeps. The cache is mutable because the const data
 * method fills it while cells are being drawn.
 */
#pragma once

#include "Enumerations.h"
#include "RecurringTransaction.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

class AccountRepository;

// Read-only table of recurring items for the recurring screen.
class RecurringModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecurringModel)

public:
    RecurringModel(AccountRepository *accounts, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setItems(const QList<RecurringTransaction> &items);
    // No range check here, so the caller must pass a valid row. The reference points into m_items
    // and lasts only until the next setItems; copy the item to keep it longer.
    const RecurringTransaction &itemAt(int row) const { return m_items.at(row); }
    bool isDue(int row) const;

    static bool isDue(const RecurringTransaction &item);

private:
    struct AccountInfo
    {
        QString name;
        Currency currency = Currency::USD;
    };
    AccountInfo accountInfo(const QString &accountId) const;

    AccountRepository *m_accounts;
    QList<RecurringTransaction> m_items;
    // Filled on demand; a missing account is looked up once per reload.
    mutable QHash<QString, AccountInfo> m_accountCache;
};
