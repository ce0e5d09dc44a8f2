#pragma once

#include "Account.h"
#include "QifReader.h"
#include "Transaction.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class AccountRepository;
class CategoryRepository;
class Database;
class SplitLineRepository;
class TransactionRepository;

// Brings transactions in from CSV and QIF files. Every import runs
// synchronously on the GUI thread inside one SQL transaction on the ledger
// connection and is kept whole or not at all: the first write that fails
// rolls all of it back. It skips rows the target account already holds (same
// date, amount and payee), creates missing categories by name, counts
// amounts in the target account's currency, and keeps the window painting
// between rows. Nothing is kept between calls.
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
        int databaseErrors = 0; // writes that failed; any failure aborts the import
        bool aborted = false; // rolled back: nothing of the import was kept
        // Translated notes for the user: each unreadable CSV row with its line
        // number, files that could not be read or held nothing, and why an
        // aborted import stopped. At most maxListedErrors entries; the counts
        // above stay exact.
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

    // One transaction of a QIF run; amounts in hundredths, as read.
    struct QifRecord : QifTransaction
    {
        QString accountId; // target account; empty: not imported
        int partnerIndex = -1; // other leg within the run
        QString transactionId; // made up front so that legs can name each other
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
        // Candidates by date and amount, positions in candidates; keeps the
        // candidate search constant-time however many marked legs exist.
        QHash<QString, QList<int>> candidatesByDateAmount;
    };

    static constexpr int maxListedErrors = 100;

    // Writes go through the ledger's Database so that its transaction depth
    // stays right (nested begins become savepoints). The accounts are read
    // for their currency and written for the accounts a QIF import creates.
    ImportService(Database *database, AccountRepository *accounts, TransactionRepository *transactions,
        CategoryRepository *categories, SplitLineRepository *splitLines, QObject *parent = nullptr);
    // Reads accounts through a repository of its own (whose signal nobody
    // hears); for tools and tests that need no account list.
    ImportService(Database *database, TransactionRepository *transactions, CategoryRepository *categories,
        SplitLineRepository *splitLines, QObject *parent = nullptr);
    ~ImportService() override;

    ImportResult importCsv(const QString &path, const QString &accountId, const CsvMapping &mapping);
    // sourceMap: source name (QifAccountInfo::name, any letter case) to
    // target account id; an empty id skips the source. newAccounts: accounts
    // the map names that are not stored yet; each is written, inside the
    // import, just before its first transaction, so that an import that
    // writes nothing into it leaves no empty account behind.
    ImportResult importQif(const QStringList &files, const QHash<QString, QString> &sourceMap,
        const QList<Account> &newAccounts = {});
    QifScanResult scanQifFiles(const QStringList &files);

    // Automatic recognition of a CSV date; invalid when no format fits.
    // Two-digit years 00-49 are 2000-2049, 50-99 are 1950-1999. The import
    // itself first learns from all rows of a file whether its dates are
    // day-first or month-first.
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
    // Stops the run: rolls everything back; userText, when given, tells the
    // user why.
    void abortQif(QifRun &run, const QString &reason, const QString &userText = QString());
    bool writeQifRecord(QifRun &run, int index);
    bool createQifCategories(QifRun &run, const QList<QifCategory> &entries);
    bool ensureAccountStored(QifRun &run, const QString &accountId);
    Currency currencyOf(const QString &accountId) const;
    Currency runCurrency(QifRun &run, const QString &accountId);
    QHash<QString, QString> categoryMap() const;
    // The id of the category of that exact name, creating an expense category
    // when there is none; empty when the new category cannot be written.
    QString categoryIdFor(QHash<QString, QString> &map, const QString &name);
    QString fallbackCategoryId(QifRun &run, bool transfer);
    int findCandidate(
        QifRun &run, const QString &accountId, const QString &hint, const QDate &date, qint64 amount);
    bool linkStoredLeg(QifRun &run, const QString &accountId, int candidate, const Transaction &newLeg);
    bool writeSplitLines(QifRun &run, int recordIndex, const Transaction &transaction);
    bool settleInRunLinks(QifRun &run);
    void pumpEvents();
    static bool readFile(const QString &path, QByteArray *bytes);
    static void addError(ImportResult &result, const QString &message);

    Database *m_database = nullptr;
    AccountRepository *m_accounts = nullptr;
    std::unique_ptr<AccountRepository> m_ownAccounts;
    TransactionRepository *m_transactions;
    CategoryRepository *m_categories;
    SplitLineRepository *m_splitLines;
};

// Index of the first candidate with the date, the negated amount and the hint
// (any letter case); -1 when none or when the hint is empty.
int findTransferCandidate(const QString &hint, const QDate &date, qint64 amount,
    const QList<ImportService::TransferCandidate> &candidates);
