/*
 * Imports the rows of a CSV file into one account and scans QIF files for the accounts they name;
 * smaller helpers build duplicate keys, find or create categories and pair up transfers. A CSV
 * import first learns the date order from the whole file, then loads the keys of stored rows in
 * the same date range, and only then writes. All writes share one database transaction: an
 * unreadable or duplicate row is counted and passed over, while a database error undoes the whole
 * import. Progress signals and short event-loop runs come between rows, with user input held back.
 */
#include "ImportService.h"

#include "AccountRepository.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "CsvReader.h"
#include "Database.h"
#include "Enumerations.h"
#include "FullTextPause.h"
#include "ImportServiceLog.h"
#include "ImportTextDecoder.h"
#include "ImportValues.h"
#include "PageCacheBoost.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>

Q_LOGGING_CATEGORY(lcImport, "tallyworth.import")

using ImportValues::DayMonthOrder;

namespace {

QString newId()
{
    return ImportValues::newId();
}

// Text of up to 40 characters passes unchanged; longer text keeps its first 40 and gains an
// ellipsis, so that one huge cell cannot fill an error message.
QString shortened(const QString &text)
{
    constexpr int limit = 40;
    return text.size() <= limit ? text : text.left(limit) + QChar(0x2026);
}

} // namespace

// When the file cannot be opened, bytes keeps its former content.
bool ImportService::readFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// Messages beyond maxListedErrors are dropped while the counters go on, so the number of messages
// may be lower than the number of bad rows.
void ImportService::addError(ImportResult &result, const QString &message)
{
    if (result.errors.size() < maxListedErrors)
        result.errors.append(message);
}

ImportService::ImportService(Database *database, AccountRepository *accounts,
    TransactionRepository *transactions, CategoryRepository *categories, SplitLineRepository *splitLines,
    QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_accounts(accounts)
    , m_transactions(transactions)
    , m_categories(categories)
    , m_splitLines(splitLines)
{
    // The shorter constructor passes no account repository. One is then created and owned here,
    // and m_accounts points to it, so the other methods need not tell the two cases apart.
    if (!m_accounts) {
        m_ownAccounts = std::make_unique<AccountRepository>(database);
        m_accounts = m_ownAccounts.get();
    }
}

ImportService::ImportService(Database *database, TransactionRepository *transactions,
    CategoryRepository *categories, SplitLineRepository *splitLines, QObject *parent)
    : ImportService(database, nullptr, transactions, categories, splitLines, parent)
{ }

// Defined here, where AccountRepository is a complete type, as a unique_ptr needs that to delete
// its object.
ImportService::~ImportService() = default;

bool ImportService::beginTransaction()
{
    return m_database->beginTransaction();
}

bool ImportService::commitTransaction()
{
    return m_database->commit();
}

bool ImportService::rollbackTransaction()
{
    return m_database->rollback();
}

void ImportService::pumpEvents()
{
    // Leaving out user input keeps clicks and keys from starting other work in the middle of an
    // open transaction. Timers and repaints still run, for about 5 ms at most.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

// Joins date, amount and payee into one comparable text: 24 March 2024, -1250 and "Shop" give
// "2024-03-24|-1250|Shop". Stored rows and file rows must both go through here, or equal rows
// would not match. The payee is compared exactly, including its case.
QString ImportService::duplicateKey(const QDate &date, qint64 amount, const QString &payee)
{
    // date.toString(Qt::ISODate) without its formatting machinery, which
    // costs more than the rest of the key.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    QString key;
    if (date.isValid() && year >= 0 && year <= 9999) {
        // Picks out single digits by division: for 2024, 2024 / 1000 is 2, 2024 / 100 % 10 is 0,
        // 2024 / 10 % 10 is 2 and 2024 % 10 is 4. The array has no terminating zero, so its length
        // is passed on explicitly.
        const char text[10] = { char('0' + year / 1000), char('0' + year / 100 % 10), char('0' + year / 10 % 10),
            char('0' + year % 10), '-', char('0' + month / 10), char('0' + month % 10), '-', char('0' + day / 10),
            char('0' + day % 10) };
        // Room for 10 date characters, two bars and the longest 64-bit amount, which takes 20
        // characters with its sign.
        key.reserve(10 + 22 + payee.size());
        key.append(QLatin1String(text, 10));
    } else {
        key = date.toString(Qt::ISODate);
    }
    key += QLatin1Char('|');
    key += QString::number(amount);
    key += QLatin1Char('|');
    key += payee;
    return key;
}

QDate ImportService::parseDateWithFormat(const QString &text, const QString &format)
{
    return ImportValues::dateWithFormat(text, format);
}

QDate ImportService::parseDate(const QString &text)
{
    // A single text has no neighbours to learn from, so the order of day and month is passed as
    // unknown.
    return ImportValues::automaticDate(text, DayMonthOrder::Unknown);
}

Currency ImportService::currencyOf(const QString &accountId) const
{
    const std::optional<Account> account = m_accounts->findById(accountId);
    // An account that is not found counts as a US dollar account, which decides how importCsv
    // scales the amounts.
    return account ? account->currency : Currency::USD;
}

QHash<QString, QString> ImportService::categoryMap() const
{
    QHash<QString, QString> map;
    const QList<Category> categories = m_categories->findAll();
    // Names are matched exactly, with case. When two categories share a name, the later one in the
    // list wins.
    for (const Category &category : categories)
        map.insert(category.name, category.id);
    return map;
}

// Finds a category by name or creates it. An empty result means that the insert failed; the map
// gains the name only after a successful insert, so it never offers an id that was not stored.
QString ImportService::categoryIdFor(QHash<QString, QString> &map, const QString &name)
{
    const auto found = map.constFind(name);
    if (found != map.constEnd())
        return found.value();
    Category category;
    category.id = newId();
    category.name = name;
    category.createdAt = QDateTime::currentDateTimeUtc();
    category.updatedAt = category.createdAt;
    if (!m_categories->insert(category))
        return QString();
    map.insert(name, category.id);
    return category.id;
}

ImportService::ImportResult ImportService::importCsv(
    const QString &path, const QString &accountId, const CsvMapping &mapping)
{
    ImportResult result;
    QByteArray bytes;
    if (!readFile(path, &bytes))
        return result;

    // Runs parallel to rows: entry i is the line on which row i starts, even when blank lines were
    // dropped or quoted fields span several lines.
    QList<int> lineNumbers;
    const QList<QStringList> rows = parseCsvWithLineNumbers(decodeImportText(bytes), &lineNumbers);
    // Releases the raw file content, which is no longer needed once the rows exist.
    bytes = QByteArray();

    const Currency currency = currencyOf(accountId);
    QHash<QString, QString> categories = categoryMap();

    const int first = mapping.hasHeader ? 1 : 0;
    // An empty file with hasHeader set would give 0 - 1 = -1, so the total is held at 0.
    const int total = qMax(0, int(rows.size()) - first);
    if (total == 0)
        addError(result, tr("The file holds no rows to import."));

    // A bank writes all dates of a file one way: learn it from every row, so
    // that an ambiguous 08/04 is read like the 24/03 beside it. A chosen
    // format that the rows contradict is set aside.
    QStringList dateCells;
    if (mapping.dateColumn >= 0) {
        dateCells.reserve(total);
        for (qsizetype index = first; index < rows.size(); ++index) {
            if (mapping.dateColumn < rows.at(index).size())
                dateCells.append(rows.at(index).at(mapping.dateColumn));
        }
    }
    const DayMonthOrder order = ImportValues::detectDayMonthOrder(dateCells);
    const DayMonthOrder chosenOrder = ImportValues::formatOrder(mapping.dateFormat);
    // The chosen format is set aside only when both orders are known and differ. If either is
    // unknown, nothing contradicts the user's choice.
    const bool useChosenFormat = !mapping.dateFormat.isEmpty()
        && (order == DayMonthOrder::Unknown || chosenOrder == DayMonthOrder::Unknown || chosenOrder == order);
    dateCells.clear();
    const auto readDate = [&](const QString &cell) {
        QDate date;
        if (useChosenFormat)
            date = ImportValues::dateWithFormat(cell, mapping.dateFormat);
        // A cell that does not fit the chosen format gets a second try with the order learned from
        // the file.
        if (!date.isValid())
            date = ImportValues::automaticDate(cell, order);
        return date;
    };

    // A stored row is a duplicate only of a row of its own date: the rows
    // of the file's dates are all it is compared with.
    QList<QDate> dates(rows.size());
    // The first and last readable dates bound the query for stored rows. Rows without a date cell
    // keep an invalid date and are reported in the main loop.
    QDate firstDate;
    QDate lastDate;
    if (mapping.dateColumn >= 0) {
        for (qsizetype index = first; index < rows.size(); ++index) {
            if (mapping.dateColumn >= rows.at(index).size())
                continue;
            const QDate date = readDate(rows.at(index).at(mapping.dateColumn));
            dates[index] = date;
            if (date.isValid() && (!firstDate.isValid() || date < firstDate))
                firstDate = date;
            if (date.isValid() && (!lastDate.isValid() || date > lastDate))
                lastDate = date;
        }
    }
    // Starts with the stored rows and grows with each imported one, so a row repeated within the
    // file counts as a duplicate too.
    QSet<QString> keys;
    const QList<TransactionRepository::ImportKey> existing
        = firstDate.isValid() ? m_transactions->importKeys(accountId, firstDate, lastDate)
                              : QList<TransactionRepository::ImportKey>();
    keys.reserve(existing.size() + rows.size());
    for (const TransactionRepository::ImportKey &stored : existing)
        keys.insert(duplicateKey(stored.date, stored.amount, stored.payee));

    Q_EMIT importStarted(total);
    if (!beginTransaction()) {
        // Writing outside a transaction could leave half an import behind.
        result.aborted = true;
        addError(result, tr("The import could not start: %1").arg(m_database->database().lastError().text()));
        Q_EMIT importProgress(total, total);
        return result;
    }
    // A large file keeps the full-text index out of its per-row path; the
    // index is rebuilt once before the commit.
    FullTextPause fullText(m_database);
    // Pausing happens inside the transaction, so a failed pause can be undone by the rollback.
    if (FullTextPause::pays(total, FullTextPause::storedRows(m_database)) && !fullText.pause()) {
        rollbackTransaction();
        result.aborted = true;
        addError(result, tr("The import could not start: %1").arg(fullText.errorText()));
        Q_EMIT importProgress(total, total);
        return result;
    }
    // This object and the next need names: unnamed temporaries would be destroyed at the end of
    // their own statement instead of lasting through the loop.
    const PageCacheBoost cacheBoost(m_database->database());
    const TransactionRepository::BulkInsert bulkInsert(m_transactions);
    const auto fail = [&](int line) {
        // The reason is fetched before the rollback, which is itself a database operation and
        // could replace it.
        const QString reason = Database::lastWriteError();
        rollbackTransaction();
        result.aborted = true;
        ++result.databaseErrors;
        addError(result, tr("Line %1 could not be written, so nothing was imported: %2").arg(line).arg(reason));
        qCWarning(lcImport).noquote() << "CSV import aborted at line" << line << ":" << reason;
        Q_EMIT importProgress(total, total);
        return result;
    };

    // The highest required index plus one: date 0, payee 2 and amount 4 need five columns. Memo
    // and category are optional and checked where they are used.
    const int neededColumns = qMax(mapping.dateColumn, qMax(mapping.payeeColumn, mapping.amountColumn)) + 1;
    // A negative index means that a required column is not mapped; every row is then reported as
    // unparseable.
    const bool columnsValid
        = mapping.dateColumn >= 0 && mapping.payeeColumn >= 0 && mapping.amountColumn >= 0;
    int count = 0;
    for (qsizetype index = first; index < rows.size(); ++index) {
        // Counted before any check, so progress also moves over rows that are skipped.
        ++count;
        if (count % 100 == 0) {
            Q_EMIT importProgress(count, total);
            pumpEvents();
        }
        const QStringList &row = rows.at(index);
        const int line = lineNumbers.at(index);
        if (!columnsValid || row.size() < neededColumns) {
            ++result.unparseable;
            addError(result, tr("Line %1: too few columns.").arg(line));
            continue;
        }
        const QString &dateCell = row.at(mapping.dateColumn);
        const QDate date = dates.at(index);
        if (!date.isValid()) {
            ++result.unparseable;
            addError(
                result, tr("Line %1: the date \"%2\" cannot be read.").arg(line).arg(shortened(dateCell)));
            continue;
        }
        const QString &amountCell = row.at(mapping.amountColumn);
        const std::optional<qint64> hundredths = ImportValues::hundredths(amountCell);
        if (!hundredths) {
            ++result.unparseable;
            addError(result,
                tr("Line %1: the amount \"%2\" cannot be read.").arg(line).arg(shortened(amountCell)));
            continue;
        }
        const QString &payee = row.at(mapping.payeeColumn);
        // The key needs the amount in the account currency's minor units, the same form in which
        // it is stored.
        const qint64 amount = ImportValues::minorUnits(*hundredths, currency);
        const QString key = duplicateKey(date, amount, payee);
        if (keys.contains(key)) {
            ++result.duplicates;
            continue;
        }

        Transaction transaction;
        transaction.id = newId();
        transaction.accountId = accountId;
        transaction.date = date;
        transaction.payee = payee;
        transaction.amount = amount;
        transaction.createdAt = QDateTime::currentDateTimeUtc();
        transaction.updatedAt = transaction.createdAt;
        if (mapping.memoColumn >= 0 && mapping.memoColumn < row.size())
            transaction.memo = row.at(mapping.memoColumn);
        if (mapping.categoryColumn >= 0 && mapping.categoryColumn < row.size()
            && !row.at(mapping.categoryColumn).isEmpty()) {
            // A new category is created in the same transaction as the rows, so a later failure
            // removes it again.
            transaction.categoryId = categoryIdFor(categories, row.at(mapping.categoryColumn));
            if (transaction.categoryId.isEmpty())
                return fail(line);
        }

        if (!m_transactions->insert(transaction))
            return fail(line);
        ++result.imported;
        // Added only after the insert succeeded, so the set holds nothing that was not written.
        keys.insert(key);
    }

    // The order matters: resume must succeed before the commit, and if it fails the commit is not
    // tried, so rows are never committed without their index.
    if (!fullText.resume() || !commitTransaction()) {
        // A pause still in force shows that resume failed; otherwise the commit did, and the
        // connection holds the error. Both texts are read before the rollback.
        const QString reason
            = fullText.isPaused() ? fullText.errorText() : m_database->database().lastError().text();
        rollbackTransaction();
        result.aborted = true;
        addError(result, tr("The import could not be saved, so nothing was imported: %1").arg(reason));
    }
    Q_EMIT importProgress(total, total);
    return result;
}

ImportService::QifScanResult ImportService::scanQifFiles(const QStringList &files)
{
    QifScanResult scan;
    QSet<QString> listed;
    for (const QString &path : files) {
        QByteArray bytes;
        if (!readFile(path, &bytes))
            continue;
        const QifParseResult parsed = parseQif(decodeImportText(bytes), QifDateOrder::Auto);
        // Counts the transactions of every readable file, including those of accounts already
        // listed from an earlier file.
        scan.recordCount += int(parsed.transactions.size());
        // Without an account header the full path serves as the name, while only the file name is
        // shown. If the path has no slash, lastIndexOf gives -1 and mid(0) keeps it whole.
        if (parsed.accounts.isEmpty()) {
            QifAccountInfo info;
            info.name = path;
            info.displayName
                = tr("%1 (no account header)").arg(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
            info.noHeader = true;
            info.suggestedAccountType = int(AccountType::Checking);
            scan.accounts.append(info);
        }
        for (const QifAccount &account : parsed.accounts) {
            // Names are compared without case across all files: "Checking" and "CHECKING" give one
            // entry, with the spelling and type of the first.
            const QString key = account.name.toLower();
            if (listed.contains(key))
                continue;
            listed.insert(key);
            QifAccountInfo info;
            info.name = account.name;
            info.displayName = account.name;
            AccountType type = AccountType::Checking;
            switch (account.type) {
            case QifAccountType::CCard:
                type = AccountType::CreditCard;
                break;
            case QifAccountType::Invst:
                type = AccountType::Investment;
                break;
            case QifAccountType::Cash:
                type = AccountType::Cash;
                break;
            case QifAccountType::OthA:
            case QifAccountType::OthL:
                type = AccountType::Other;
                break;
            case QifAccountType::Bank:
                // The bank type does not tell savings from checking, so the name decides: "Joint
                // Savings" contains "saving" and is suggested as a savings account.
                type = account.name.contains(QLatin1String("saving"), Qt::CaseInsensitive)
                    ? AccountType::Savings
                    : AccountType::Checking;
                break;
            }
            info.suggestedAccountType = int(type);
            scan.accounts.append(info);
        }
        pumpEvents();
    }
    return scan;
}

void ImportService::appendMemo(QString &memo, const QString &accountName)
{
    const QString marker = transferMarker(accountName);
    // The marker goes in front of an existing memo. Passing both texts in one arg call keeps a
    // "%1" inside the memo from being replaced.
    memo = memo.isEmpty() ? marker : QStringLiteral("%1 %2").arg(marker, memo);
}

// Looks for the other half of a transfer: same date, opposite amount and same hint regardless of
// case, so -5000 pairs with 5000. Returns the index of the first match, or -1. The list is left
// unchanged, so it is up to the caller to keep a candidate from being matched twice.
int findTransferCandidate(const QString &hint, const QDate &date, qint64 amount,
    const QList<ImportService::TransferCandidate> &candidates)
{
    // Two empty hints would compare equal, so without this check unrelated entries could be paired
    // by date and amount alone.
    if (hint.isEmpty() || candidates.isEmpty())
        return -1;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const ImportService::TransferCandidate &candidate = candidates.at(i);
        if (candidate.date == date && candidate.amount == -amount
            && candidate.hint.compare(hint, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}
