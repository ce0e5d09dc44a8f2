#pragma once

#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class Database;

// Fills the ledger with a demonstration set (three accounts, 49 transactions
// over the last 60 days, three recurring items) and removes it again. Every
// row it writes has an id beginning with "sample-"; that prefix is how the
// set is found and removed. Writes with SQL of its own, so no repository
// signal is emitted: the caller reloads what it shows.
class SampleDataService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SampleDataService)

public:
    explicit SampleDataService(Database *database, QObject *parent = nullptr);
    ~SampleDataService() override;

    // Deleted sample accounts count too.
    bool hasSampleData() const;
    // Does not test whether the set is present; callers ask hasSampleData().
    void loadSampleData();
    // Deletes the rows for good, in one SQL transaction: all of the set, or
    // nothing when a statement fails (false). A sample account that the
    // user's own rows still refer to stays (and is named in keptAccounts).
    bool removeSampleData(QStringList *keptAccounts = nullptr);

private:
    void loadCategoryPaths();
    QString categoryId(const QString &name, const QString &parent = QString()) const;
    static QString sampleId(const QString &prefix);
    void insertAccount(const QString &id, const QString &name, const QString &type,
        const QString &institution, const QString &last4, qint64 startingBalance, int sortOrder);
    QString insertTransaction(const QString &accountId, int dayOffset, const QString &payee,
        const QString &memo, qint64 amount, const QString &categoryId, const QString &checkNumber,
        const QString &status, const QString &transferLink, const QString &transferDestination,
        const QString &ownId = QString()); // ownId: empty makes a new sample id
    void insertRecurring(const QString &accountId, const QString &payee, const QString &memo, qint64 amount,
        const QString &categoryId, const QString &frequency, int nextDueOffset);

    Database *m_database;
    QMap<QString, QString> m_categoryPaths;
    QString m_timestamp; // one per load
    QDate m_today;
};
