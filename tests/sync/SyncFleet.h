#pragma once

#include "SyncLedger.h"

#include "SyncTestServer.h"
#include "TestEnvironment.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <memory>

// Several ledgers (devices) of one user and one in-process sync server on
// loopback. Only one ledger is open at a time (each is the default
// connection); open(i) closes the one open before.
class SyncFleet final
{
public:
    explicit SyncFleet(int devices)
    {
        m_valid = server.listen();
        for (int i = 0; i < devices; ++i)
            m_paths.append(env.filePath(QStringLiteral("device%1.db").arg(i)));
    }

    bool isValid() const { return m_valid; }
    int size() const { return int(m_paths.size()); }

    SyncLedger &open(int device)
    {
        if (m_open && m_openIndex == device)
            return *m_open;
        m_open.reset();
        m_open = std::make_unique<SyncLedger>(m_paths.at(device), nullptr, server.baseUrl());
        m_openIndex = device;
        return *m_open;
    }
    void close()
    {
        m_open.reset();
        m_openIndex = -1;
    }

    // One cycle of the device; true when it ended Idle.
    bool sync(int device) { return open(device).sync(); }

    // Every device syncs in turn until a whole round changes nothing and
    // every cycle ends Idle; false when that does not happen in maxRounds.
    bool syncUntilQuiet(int maxRounds = 12)
    {
        QList<QString> before;
        for (int round = 0; round < maxRounds; ++round) {
            bool allIdle = true;
            QList<QString> now;
            for (int d = 0; d < size(); ++d) {
                allIdle = sync(d) && allIdle;
                now.append(snapshot(d));
            }
            if (allIdle && now == before && pendingRows() == 0)
                return true;
            before = now;
        }
        return false;
    }

    int pendingRows()
    {
        int pending = 0;
        for (int d = 0; d < size(); ++d) {
            open(d);
            for (const char *table :
                { "accounts", "categories", "transactions", "recurring_transactions", "reconciliations" }) {
                QSqlQuery q(QSqlDatabase::database());
                q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE sync_status = 'pending'")
                           .arg(QLatin1String(table)));
                if (q.next())
                    pending += q.value(0).toInt();
            }
        }
        return pending;
    }

    // Every synced table, split lines included, without the columns that
    // are this ledger's own (sync status; a split line's times), and every
    // account balance, as one text. NULL and the empty text read the same,
    // as they travel the same.
    QString snapshot(int device)
    {
        SyncLedger &ledger = open(device);
        QStringList out;
        const auto dump = [&out](const QString &table, const QString &columns) {
            QSqlQuery q(QSqlDatabase::database());
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns, table));
            out.append(QLatin1String("# ") + table);
            while (q.next()) {
                QStringList values;
                const QSqlRecord record = q.record();
                for (int i = 0; i < record.count(); ++i) {
                    if (record.fieldName(i) == QLatin1String("sync_status"))
                        continue;
                    // The wire knows no NULL text: an empty text and NULL are one value.
                    values.append(q.value(i).toString());
                }
                out.append(values.join(QLatin1Char('|')));
            }
        };
        for (const char *table :
            { "accounts", "categories", "transactions", "recurring_transactions", "reconciliations" })
            dump(QLatin1String(table), QStringLiteral("*"));
        dump(QStringLiteral("split_lines"), QStringLiteral("id, transaction_id, category_id, amount, memo"));
        out.append(QStringLiteral("# balances"));
        const QHash<QString, qint64> balances = ledger.transactions->balancesByAccount();
        QStringList ids = balances.keys();
        ids.sort();
        for (const QString &id : ids)
            out.append(id + QLatin1Char('=') + QString::number(balances.value(id)));
        return out.join(QLatin1Char('\n'));
    }

    // The first line where two snapshots differ, for a failure message.
    static QString firstDifference(const QString &a, const QString &b)
    {
        const QStringList left = a.split(QLatin1Char('\n'));
        const QStringList right = b.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
            const QString l = left.value(i, QStringLiteral("<none>"));
            const QString r = right.value(i, QStringLiteral("<none>"));
            if (l != r)
                return QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(l, r);
        }
        return QString();
    }

    // Empty when every device holds what the first one does.
    QString divergence()
    {
        const QString first = snapshot(0);
        for (int d = 1; d < size(); ++d) {
            const QString other = snapshot(d);
            if (other != first)
                return QStringLiteral("device %1 differs from device 0 at %2").arg(d).arg(firstDifference(first, other));
        }
        return QString();
    }

    TestEnvironment env;
    SyncTestServer server;

private:
    QStringList m_paths;
    std::unique_ptr<SyncLedger> m_open;
    int m_openIndex = -1;
    bool m_valid = false;
};
