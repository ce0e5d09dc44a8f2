#pragma once

#include "QifReader.h"
#include "Transaction.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class CategoryRepository;
class Database;
class SplitLineRepository;
class TransactionRepository;

// Brings transactions in from CSV and QIF files. Every import runs
// synchronously on the GUI thread inside one SQL transaction on the ledger
// connection, skips rows the target account already holds (same date, amount
// and payee), creates missing categories by name, and keeps the window
// painting between rows. Nothing is kept between calls.
class ImportService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportService)

public:
    struct ImportResult
    {
        int imported = 0; // transactions written
        int duplicates = 0;
        int unparseable = 0; // CSV rows or QIF records that cannot be read
        int metadataSkipped = 0; // QIF records of ignored sections
        int unmappedSkipped = 0; // QIF records of sources mapped to no account
        int transfersLinked = 0;
        int linkedToPrevious = 0; // of transfersLinked: links to earlier imports
        int databaseErrors = 0; // QIF transactions whose insert failed
        bool aborted = false; // rolled back: nothing of the import was kept
        // Translated notes for the user: each unreadable CSV row with its line
        // number, files that could not be read or held nothing. At most
        // maxListedErrors entries; the counts above stay exact.
        QStringList errors;
    };

    struct CsvMapping
    {
        int dateColumn = 0;
        int payeeColumn = 1;
        int amountColumn = 2;
        int memoColumn = -1; // negative: none
        int categoryColumn = -1; // negative: none
        bool hasHeader = true;
        QString dateFormat = QStringLiteral("MM/dd/yyyy"); // empty: automatic only
    };

    struct QifAccountInfo
    {
        QString name; // key of the source map: account name, or file path
        QString displayName;
        bool noHeader = false; // the entry stands for a whole file
        int suggestedAccountType = 0; // an AccountType value
    };

    struct QifScanResult
    {
        QList<QifAccountInfo> accounts;
        int recordCount = 0;
    };

    // One transaction of a QIF run.
    struct QifRecord : QifTransaction
    {
        QString accountId; // target account; empty: not imported
        int partnerIndex = -1; // other leg within the run
        QString transactionId; // made up front so that legs can name each other
        // Per split: index of the run's record that is the other side of a
        // split's transfer leg; -1 when none.
        QList<int> splitPartners;
    };

    struct TransferCandidate
    {
        QString transactionId;
        QString accountId;
        QString hint; // account named by the memo's transfer marker
        QDate date;
        qint64 amount = 0;
    };

    struct DuplicateIndex
    {
        QSet<QString> keys;
        QList<TransferCandidate> candidates;
        QHash<QString, Transaction> transactionsById;
        // Candidates by date and amount, positions in candidates; keeps the
        // candidate search constant-time however many marked legs exist.
        QHash<QString, QList<int>> candidatesByDateAmount;
    };

    static constexpr int maxListedErrors = 100;

    // Writes go through the ledger's Database so that its transaction depth
    // stays right (nested begins become savepoints).
    ImportService(Database *database, TransactionRepository *transactions, CategoryRepository *categories,
        SplitLineRepository *splitLines, QObject *parent = nullptr);
    // Without a Database the SQL transaction runs on Qt's default connection.
    ImportService(TransactionRepository *transactions, CategoryRepository *categories,
        SplitLineRepository *splitLines, QObject *parent = nullptr);

    ImportResult importCsv(const QString &path, const QString &accountId, const CsvMapping &mapping);
    // sourceMap: source name (QifAccountInfo::name, any letter case) to
    // target account id; an empty id skips the source.
    ImportResult importQif(const QStringList &files, const QHash<QString, QString> &sourceMap);
    QifScanResult scanQifFiles(const QStringList &files);

    // Automatic recognition of a CSV date; invalid when no format fits.
    // Two-digit years 00-49 are 2000-2049, 50-99 are 1950-1999.
    static QDate parseDate(const QString &text);
    // A date by one format, with the same two-digit year rule.
    static QDate parseDateWithFormat(const QString &text, const QString &format);
    static QString duplicateKey(const QDate &date, qint64 amount, const QString &payee);
    // Pairs the two legs of transfers within the run; returns the pairs.
    static int pairTransfers(QList<QifRecord> &records);
    // Puts the transfer marker of accountName in front of memo.
    static void appendMemo(QString &memo, const QString &accountName);

    bool beginTransaction();
    bool commitTransaction();
    bool rollbackTransaction();

Q_SIGNALS:
    void importStarted(int totalRecords);
    void importProgress(int currentRecord, int totalRecords);

private:
    struct QifRun;

    void loadDuplicateIndex(QifRun &run, const QString &accountId);
    void abortQif(QifRun &run, const QString &reason);
    QHash<QString, QString> categoryMap() const;
    QString categoryIdFor(QHash<QString, QString> &map, const QString &name);
    QString fallbackCategoryId(QifRun &run, bool transfer);
    int findCandidate(
        QifRun &run, const QString &accountId, const QString &hint, const QDate &date, qint64 amount);
    bool linkStoredLeg(QifRun &run, const QString &accountId, int candidate, const Transaction &newLeg);
    void claimSplitTransferLegs(QifRun &run);
    bool writeSplitLines(QifRun &run, int recordIndex, const Transaction &transaction);
    bool settleInRunLinks(QifRun &run);
    void pumpEvents();

    Database *m_database = nullptr;
    TransactionRepository *m_transactions;
    CategoryRepository *m_categories;
    SplitLineRepository *m_splitLines;
};

// Index of the first candidate with the date, the negated amount and the hint
// (any letter case); -1 when none or when the hint is empty.
int findTransferCandidate(const QString &hint, const QDate &date, qint64 amount,
    const QList<ImportService::TransferCandidate> &candidates);
