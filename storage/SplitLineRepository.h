#pragma once

#include "SplitLine.h"

#include <QList>
#include <QObject>
#include <QString>

class Database;

// Split lines emit no signal: whoever changes them also writes the
// transaction, whose signal the rest of the program follows.
class SplitLineRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplitLineRepository)

public:
    SplitLineRepository(Database *database, QObject *parent = nullptr);

    // In insertion order.
    QList<SplitLine> findByTransaction(const QString &transactionId) const;
    bool insert(const SplitLine &line);
    // Removes the lines for good; true also when there were none.
    bool deleteByTransaction(const QString &transactionId);

private:
    Database *m_database;
};
