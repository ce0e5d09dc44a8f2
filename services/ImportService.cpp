#include "ImportService.h"

#include "Category.h"
#include "CategoryRepository.h"
#include "CsvReader.h"
#include "Database.h"
#include "Enumerations.h"
#include "ImportTextDecoder.h"
#include "Money.h"
#include "SplitLine.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QUuid>

#include <cmath>

Q_LOGGING_CATEGORY(lcImport, "tallyworth.import")

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool readFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// A two-digit year field: a run of exactly two y letters.
bool hasTwoDigitYear(const QString &format)
{
    qsizetype i = 0;
    while (i < format.size()) {
        if (format.at(i) != QLatin1Char('y')) {
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i < format.size() && format.at(i) == QLatin1Char('y')) {
            ++run;
            ++i;
        }
        if (run == 2)
            return true;
    }
    return false;
}

// Mirrors the USD reading of parseMoney, but tells an unreadable cell apart
// from a real zero.
bool isReadableAmount(const QString &cell)
{
    QString s = cell;
    s.remove(QLatin1Char('$'));
    s.remove(QLatin1Char(','));
    s = s.trimmed();
    if (s.startsWith(QLatin1Char('-')))
        s.remove(0, 1);
    if (s.isEmpty())
        return false;
    bool ok = false;
    const double value = s.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    return std::fabs(value * 100.0) < 9223372036854775807.0;
}

QString shortened(const QString &text)
{
    constexpr int limit = 40;
    return text.size() <= limit ? text : text.left(limit) + QChar(0x2026);
}

QString dateAmountKey(const QDate &date, qint64 amount)
{
    return date.toString(Qt::ISODate) + QLatin1Char('|') + QString::number(amount);
}

void addError(ImportService::ImportResult &result, const QString &message)
{
    if (result.errors.size() < ImportService::maxListedErrors)
        result.errors.append(message);
}

} // namespace

struct ImportService::QifRun
{
    ImportResult result;
    QHash<QString, QString> map; // lower-cased source name to account id
    QList<QifRecord> records;
    QList<bool> written;
    // Stored form of written records that carry an in-run link, for repairs.
    QHash<int, Transaction> linkedTransactions;
    QHash<QString, DuplicateIndex> indexes;
    QHash<QString, QString> categories;
    QString transferCategoryId;
    QString uncategorizedCategoryId;
    int total = 0;
    bool stopped = false;
};

ImportService::ImportService(Database *database, TransactionRepository *transactions,
    CategoryRepository *categories, SplitLineRepository *splitLines, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_transactions(transactions)
    , m_categories(categories)
    , m_splitLines(splitLines)
{ }

ImportService::ImportService(TransactionRepository *transactions, CategoryRepository *categories,
    SplitLineRepository *splitLines, QObject *parent)
    : ImportService(nullptr, transactions, categories, splitLines, parent)
{ }

bool ImportService::beginTransaction()
{
    if (m_database)
        return m_database->beginTransaction();
    return QSqlDatabase::database().transaction();
}

bool ImportService::commitTransaction()
{
    if (m_database)
        return m_database->commit();
    return QSqlDatabase::database().commit();
}

bool ImportService::rollbackTransaction()
{
    if (m_database)
        return m_database->rollback();
    return QSqlDatabase::database().rollback();
}

void ImportService::pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

QString ImportService::duplicateKey(const QDate &date, qint64 amount, const QString &payee)
{
    return QStringLiteral("%1|%2|%3").arg(date.toString(Qt::ISODate), QString::number(amount), payee);
}

QDate ImportService::parseDateWithFormat(const QString &text, const QString &format)
{
    QDate date = QDate::fromString(text, format);
    if (!hasTwoDigitYear(format))
        return date;
    if (date.isValid())
        return date.year() < 1950 ? date.addYears(100) : date;
    // Qt reads a two-digit year as 19xx, so 29 February of year 00 fails as
    // 1900. The Julian calendar has that day; take the fields from there.
    const QCalendar julian(QCalendar::System::Julian);
    const QDate julianDate = QDate::fromString(text, format, julian);
    if (!julianDate.isValid())
        return QDate();
    const QCalendar::YearMonthDay parts = julian.partsFromDate(julianDate);
    const int year = parts.year < 1950 ? parts.year + 100 : parts.year;
    return QDate(year, parts.month, parts.day);
}

QDate ImportService::parseDate(const QString &text)
{
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("M/d/yyyy"),
        QStringLiteral("M/dd/yyyy"),
        QStringLiteral("MM/d/yyyy"),
        QStringLiteral("dd/MM/yyyy"),
        QStringLiteral("d/M/yyyy"),
        QStringLiteral("d/MM/yyyy"),
        QStringLiteral("dd/M/yyyy"),
        QStringLiteral("MM/dd/yy"),
        QStringLiteral("M/d/yy"),
        QStringLiteral("yyyy/MM/dd"),
    };
    for (const QString &format : formats) {
        const QDate date = parseDateWithFormat(text, format);
        if (date.isValid())
            return date;
    }
    return QDate();
}

QHash<QString, QString> ImportService::categoryMap() const
{
    QHash<QString, QString> map;
    const QList<Category> categories = m_categories->findAll();
    for (const Category &category : categories)
        map.insert(category.name, category.id);
    return map;
}

// Looks a category up by exact name, creating an expense category when the
// name is new. The insert result is not checked: a failed category shows up
// as the failed insert of the row that names it.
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
    m_categories->insert(category);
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

    QList<int> lineNumbers;
    const QList<QStringList> rows = parseCsvWithLineNumbers(decodeImportText(bytes), &lineNumbers);
    bytes = QByteArray();

    QSet<QString> keys;
    const QList<Transaction> existing = m_transactions->findByAccount(accountId);
    keys.reserve(existing.size() + rows.size());
    for (const Transaction &transaction : existing)
        keys.insert(duplicateKey(transaction.date, transaction.amount, transaction.payee));
    QHash<QString, QString> categories = categoryMap();

    const int first = mapping.hasHeader ? 1 : 0;
    const int total = qMax(0, int(rows.size()) - first);
    if (total == 0)
        addError(result, tr("The file holds no rows to import."));

    Q_EMIT importStarted(total);
    if (!beginTransaction()) {
        // Writing outside a transaction could leave half an import behind.
        result.aborted = true;
        Q_EMIT importProgress(total, total);
        return result;
    }

    const int neededColumns = qMax(mapping.dateColumn, qMax(mapping.payeeColumn, mapping.amountColumn)) + 1;
    const bool columnsValid
        = mapping.dateColumn >= 0 && mapping.payeeColumn >= 0 && mapping.amountColumn >= 0;
    int count = 0;
    for (qsizetype index = first; index < rows.size(); ++index) {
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
        QDate date;
        if (!mapping.dateFormat.isEmpty())
            date = parseDateWithFormat(dateCell, mapping.dateFormat);
        if (!date.isValid())
            date = parseDate(dateCell);
        if (!date.isValid()) {
            ++result.unparseable;
            addError(
                result, tr("Line %1: the date \"%2\" cannot be read.").arg(line).arg(shortened(dateCell)));
            continue;
        }
        const QString &amountCell = row.at(mapping.amountColumn);
        if (!isReadableAmount(amountCell)) {
            ++result.unparseable;
            addError(result,
                tr("Line %1: the amount \"%2\" cannot be read.").arg(line).arg(shortened(amountCell)));
            continue;
        }
        const QString &payee = row.at(mapping.payeeColumn);
        const qint64 amount = parseMoney(amountCell, Currency::USD);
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
            && !row.at(mapping.categoryColumn).isEmpty())
            transaction.categoryId = categoryIdFor(categories, row.at(mapping.categoryColumn));

        if (m_transactions->insert(transaction)) {
            ++result.imported;
            keys.insert(key);
        }
    }

    if (!commitTransaction()) {
        rollbackTransaction();
        result.aborted = true;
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
        scan.recordCount += int(parsed.transactions.size());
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
    memo = memo.isEmpty() ? marker : QStringLiteral("%1 %2").arg(marker, memo);
}

int findTransferCandidate(const QString &hint, const QDate &date, qint64 amount,
    const QList<ImportService::TransferCandidate> &candidates)
{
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

namespace {

bool takesPartInPairing(const ImportService::QifRecord &record)
{
    return record.partnerIndex < 0 && !record.transferAccount.isEmpty() && !record.account.isEmpty()
        && !record.accountId.isEmpty() && !isSelfTransfer(record);
}

QString legKey(const QDate &date, qint64 amount, const QString &account, const QString &transferAccount)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(date.toString(Qt::ISODate), QString::number(amount), account.toLower(),
            transferAccount.toLower());
}

} // namespace

// Hashing the legs by date, amount and the two account names keeps this
// linear; the first later match in file order wins.
int ImportService::pairTransfers(QList<QifRecord> &records)
{
    QHash<QString, QList<int>> legs;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QifRecord &record = records.at(i);
        if (takesPartInPairing(record))
            legs[legKey(record.date, record.amount, record.account, record.transferAccount)].append(int(i));
    }
    int pairs = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        QifRecord &record = records[i];
        if (!takesPartInPairing(record))
            continue;
        auto bucket = legs.find(legKey(record.date, -record.amount, record.transferAccount, record.account));
        if (bucket == legs.end())
            continue;
        QList<int> &list = bucket.value();
        // Entries before i are paired already or found no partner earlier;
        // neither can pair with i.
        while (!list.isEmpty() && (list.constFirst() <= i || records.at(list.constFirst()).partnerIndex >= 0))
            list.removeFirst();
        for (qsizetype k = 0; k < list.size(); ++k) {
            const int j = list.at(k);
            QifRecord &other = records[j];
            if (other.partnerIndex >= 0 || other.accountId == record.accountId)
                continue;
            record.partnerIndex = j;
            other.partnerIndex = int(i);
            list.removeAt(k);
            ++pairs;
            break;
        }
    }
    return pairs;
}

// A split leg S[Other] of a record moves money to Other. When Other's side
// of that money is a record of this run, that record becomes the leg and
// links to the split transaction.
void ImportService::claimSplitTransferLegs(QifRun &run)
{
    QHash<QString, QList<int>> open;
    for (qsizetype i = 0; i < run.records.size(); ++i) {
        const QifRecord &record = run.records.at(i);
        if (record.partnerIndex < 0 && !record.accountId.isEmpty() && !record.transferAccount.isEmpty()
            && !isSelfTransfer(record))
            open[legKey(record.date, record.amount, record.account, record.transferAccount)].append(int(i));
    }
    if (open.isEmpty())
        return;
    for (qsizetype r = 0; r < run.records.size(); ++r) {
        QifRecord &owner = run.records[r];
        if (owner.accountId.isEmpty())
            continue;
        for (qsizetype s = 0; s < owner.splits.size(); ++s) {
            const QifSplit &split = owner.splits.at(s);
            if (split.transferAccount.isEmpty()
                || split.transferAccount.compare(owner.account, Qt::CaseInsensitive) == 0)
                continue;
            const QString target = run.map.value(split.transferAccount.toLower());
            if (target.isEmpty() || target == owner.accountId)
                continue;
            auto bucket = open.find(legKey(owner.date, -split.amount, split.transferAccount, owner.account));
            if (bucket == open.end())
                continue;
            QList<int> &list = bucket.value();
            for (qsizetype k = 0; k < list.size(); ++k) {
                QifRecord &leg = run.records[list.at(k)];
                if (leg.partnerIndex >= 0 || leg.accountId != target || list.at(k) == r)
                    continue;
                leg.partnerIndex = int(r);
                owner.splitPartners[s] = list.at(k);
                list.removeAt(k);
                break;
            }
        }
    }
}

void ImportService::loadDuplicateIndex(QifRun &run, const QString &accountId)
{
    if (accountId.isEmpty() || run.indexes.contains(accountId))
        return;
    DuplicateIndex &index = run.indexes[accountId];
    const QList<Transaction> transactions = m_transactions->findByAccount(accountId);
    index.keys.reserve(transactions.size());
    for (const Transaction &transaction : transactions) {
        index.keys.insert(duplicateKey(transaction.date, transaction.amount, transaction.payee));
        if (!transaction.transferLinkId.isEmpty())
            continue;
        const std::optional<TransferMarker> marker = parseTransferMarker(transaction.memo);
        if (!marker)
            continue;
        TransferCandidate candidate;
        candidate.transactionId = transaction.id;
        candidate.accountId = transaction.accountId;
        candidate.hint = marker->accountName;
        candidate.date = transaction.date;
        candidate.amount = transaction.amount;
        index.candidatesByDateAmount[dateAmountKey(candidate.date, candidate.amount)].append(
            int(index.candidates.size()));
        index.candidates.append(candidate);
        index.transactionsById.insert(transaction.id, transaction);
    }
}

int ImportService::findCandidate(
    QifRun &run, const QString &accountId, const QString &hint, const QDate &date, qint64 amount)
{
    loadDuplicateIndex(run, accountId);
    const DuplicateIndex &index = run.indexes[accountId];
    const auto bucket = index.candidatesByDateAmount.constFind(dateAmountKey(date, -amount));
    if (bucket == index.candidatesByDateAmount.constEnd())
        return -1;
    QList<TransferCandidate> few;
    for (int position : bucket.value())
        few.append(index.candidates.at(position));
    const int found = findTransferCandidate(hint, date, amount, few);
    return found < 0 ? -1 : bucket.value().at(found);
}

// Links a stored, marked leg to a leg this run has just written. The stored
// leg loses its marker and cannot be linked again.
bool ImportService::linkStoredLeg(
    QifRun &run, const QString &accountId, int candidate, const Transaction &newLeg)
{
    DuplicateIndex &index = run.indexes[accountId];
    TransferCandidate &entry = index.candidates[candidate];
    Transaction stored = index.transactionsById.value(entry.transactionId);
    const std::optional<TransferMarker> marker = parseTransferMarker(stored.memo);
    if (!marker) {
        abortQif(run, QStringLiteral("retroactive candidate lost its hint"));
        return false;
    }
    stored.memo = marker->remainingMemo;
    stored.transferLinkId = newLeg.id;
    stored.transferDestAccountId = newLeg.accountId;
    stored.updatedAt = QDateTime::currentDateTimeUtc();
    stored.version += 1;
    stored.syncStatus = SyncStatus::Pending;
    if (!m_transactions->update(stored)) {
        abortQif(run, QStringLiteral("failed to update retroactive partner"));
        return false;
    }
    index.transactionsById.remove(entry.transactionId);
    entry.hint.clear(); // never matches again
    ++run.result.transfersLinked;
    ++run.result.linkedToPrevious;
    return true;
}

QString ImportService::fallbackCategoryId(QifRun &run, bool transfer)
{
    QString &cached = transfer ? run.transferCategoryId : run.uncategorizedCategoryId;
    if (!cached.isEmpty())
        return cached;
    const QString name = transfer ? tr("Transfer") : tr("Uncategorized");
    const CategoryType type = transfer ? CategoryType::Transfer : CategoryType::Expense;
    const QList<Category> existing = m_categories->findAll();
    for (const Category &category : existing) {
        if (category.name == name && category.type == type && category.parentId.isEmpty())
            cached = category.id;
    }
    if (cached.isEmpty()) {
        Category category;
        category.id = newId();
        category.name = name;
        category.type = type;
        category.createdAt = QDateTime::currentDateTimeUtc();
        category.updatedAt = category.createdAt;
        if (m_categories->insert(category))
            cached = category.id;
    }
    return cached;
}

// The stored lines always add up to the transaction: a split without a
// category goes to "Uncategorized", a transfer leg to the "Transfer"
// category with the marker of its account, and a difference between the
// splits and the total gets a line of its own.
bool ImportService::writeSplitLines(QifRun &run, int recordIndex, const Transaction &transaction)
{
    QifRecord &record = run.records[recordIndex];
    if (record.splits.isEmpty())
        return true;
    qint64 sum = 0;
    QList<SplitLine> lines;
    for (qsizetype s = 0; s < record.splits.size(); ++s) {
        const QifSplit &split = record.splits.at(s);
        SplitLine line;
        line.id = newId();
        line.transactionId = transaction.id;
        line.amount = split.amount;
        line.memo = split.memo;
        line.createdAt = transaction.createdAt;
        line.updatedAt = transaction.createdAt;
        if (!split.category.isEmpty()) {
            line.categoryId = categoryIdFor(run.categories, split.category);
        } else if (!split.transferAccount.isEmpty()) {
            line.categoryId = fallbackCategoryId(run, true);
            appendMemo(line.memo, split.transferAccount);
        } else {
            line.categoryId = fallbackCategoryId(run, false);
        }
        sum += split.amount;
        lines.append(line);

        // Move the money to the other account when it is part of this import.
        if (split.transferAccount.isEmpty() || record.splitPartners.at(s) >= 0
            || split.transferAccount.compare(record.account, Qt::CaseInsensitive) == 0)
            continue;
        const QString target = run.map.value(split.transferAccount.toLower());
        if (target.isEmpty() || target == record.accountId)
            continue;
        const int candidate = findCandidate(run, target, record.account, record.date, split.amount);
        if (candidate >= 0) {
            if (!linkStoredLeg(run, target, candidate, transaction))
                return false;
            continue;
        }
        Transaction leg;
        leg.id = newId();
        leg.accountId = target;
        leg.date = transaction.date;
        leg.payee = transaction.payee;
        leg.amount = -split.amount;
        leg.memo = split.memo;
        leg.transferLinkId = transaction.id;
        leg.transferDestAccountId = transaction.accountId;
        leg.createdAt = transaction.createdAt;
        leg.updatedAt = transaction.createdAt;
        DuplicateIndex &index = run.indexes[target];
        const QString key = duplicateKey(leg.date, leg.amount, leg.payee);
        if (index.keys.contains(key)) {
            ++run.result.duplicates;
            continue;
        }
        if (!m_transactions->insert(leg)) {
            ++run.result.databaseErrors;
            qCWarning(lcImport).noquote()
                << QStringLiteral("QIF import: insert failed for %1 %2 amount %3 account %4")
                       .arg(leg.date.toString(Qt::ISODate), leg.payee)
                       .arg(leg.amount)
                       .arg(target);
            continue;
        }
        index.keys.insert(key);
        ++run.result.imported;
        ++run.result.transfersLinked;
    }
    if (sum != transaction.amount) {
        SplitLine rest;
        rest.id = newId();
        rest.transactionId = transaction.id;
        rest.categoryId = fallbackCategoryId(run, false);
        rest.amount = transaction.amount - sum;
        rest.createdAt = transaction.createdAt;
        rest.updatedAt = transaction.createdAt;
        lines.append(rest);
    }
    for (const SplitLine &line : std::as_const(lines)) {
        if (!m_splitLines->insert(line)) {
            abortQif(run, QStringLiteral("failed to write a split line"));
            return false;
        }
    }
    return true;
}

// Counts the in-run links whose two legs were both written, and repairs the
// legs whose partner was not written (a duplicate or a failed insert): such
// a leg links to the partner's stored twin when an earlier import left one,
// else it gets the marker so that a later import can link it.
bool ImportService::settleInRunLinks(QifRun &run)
{
    for (auto it = run.linkedTransactions.begin(); it != run.linkedTransactions.end(); ++it) {
        const int i = it.key();
        const QifRecord &record = run.records.at(i);
        const int partner = record.partnerIndex;
        if (run.written.at(partner)) {
            const bool mutual = run.records.at(partner).partnerIndex == i;
            if (!mutual || i < partner)
                ++run.result.transfersLinked;
            continue;
        }
        Transaction stored = it.value();
        const QifRecord &other = run.records.at(partner);
        const int candidate = findCandidate(run, other.accountId, record.account, record.date, record.amount);
        if (candidate >= 0) {
            stored.transferLinkId = run.indexes[other.accountId].candidates.at(candidate).transactionId;
            stored.transferDestAccountId = other.accountId;
        } else {
            stored.transferLinkId.clear();
            stored.transferDestAccountId.clear();
            appendMemo(
                stored.memo, record.transferAccount.isEmpty() ? other.account : record.transferAccount);
        }
        if (!m_transactions->update(stored)) {
            abortQif(run, QStringLiteral("failed to update a transfer leg"));
            return false;
        }
        if (candidate >= 0 && !linkStoredLeg(run, other.accountId, candidate, stored))
            return false;
    }
    return true;
}

void ImportService::abortQif(QifRun &run, const QString &reason)
{
    qCWarning(lcImport).noquote() << QStringLiteral("QIF import aborted: %1").arg(reason);
    run.result.aborted = true;
    run.stopped = true;
    rollbackTransaction();
    Q_EMIT importProgress(run.total, run.total);
}

ImportService::ImportResult ImportService::importQif(
    const QStringList &files, const QHash<QString, QString> &sourceMap)
{
    QifRun run;
    for (auto it = sourceMap.constBegin(); it != sourceMap.constEnd(); ++it)
        run.map.insert(it.key().toLower(), it.value());

    QList<QifCategory> categoryEntries;
    QSet<QString> categoryNames;
    for (const QString &path : files) {
        QByteArray bytes;
        if (!readFile(path, &bytes)) {
            addError(run.result, tr("%1 cannot be opened.").arg(QFileInfo(path).fileName()));
            continue;
        }
        QifParseResult parsed = parseQif(decodeImportText(bytes), QifDateOrder::Auto);
        bytes = QByteArray();
        run.result.unparseable += parsed.invalidRecords;
        run.result.metadataSkipped += parsed.ignoredRecords;
        if (parsed.transactions.isEmpty() && parsed.categories.isEmpty())
            addError(run.result, tr("%1 holds no QIF transactions.").arg(QFileInfo(path).fileName()));
        for (const QifCategory &entry : std::as_const(parsed.categories)) {
            if (entry.name.isEmpty() || categoryNames.contains(entry.name))
                continue;
            categoryNames.insert(entry.name);
            categoryEntries.append(entry);
        }
        run.records.reserve(run.records.size() + parsed.transactions.size());
        for (QifTransaction &transaction : parsed.transactions) {
            // The ledger stores four-digit years only.
            if (transaction.date.year() < 1 || transaction.date.year() > 9999) {
                ++run.result.unparseable;
                continue;
            }
            QifRecord record;
            static_cast<QifTransaction &>(record) = std::move(transaction);
            const QString source = record.account.isEmpty() ? path : record.account;
            record.accountId = run.map.value(source.toLower());
            record.transactionId = newId();
            record.splitPartners = QList<int>(record.splits.size(), -1);
            run.records.append(std::move(record));
        }
    }

    pairTransfers(run.records);
    claimSplitTransferLegs(run);
    run.categories = categoryMap();
    run.total = int(run.records.size());
    run.written = QList<bool>(run.records.size(), false);

    Q_EMIT importStarted(run.total);
    if (!beginTransaction()) {
        run.result.aborted = true;
        Q_EMIT importProgress(run.total, run.total);
        return run.result;
    }

    for (const QifCategory &entry : std::as_const(categoryEntries)) {
        if (run.categories.contains(entry.name))
            continue;
        Category category;
        category.id = newId();
        category.name = entry.name;
        category.type = entry.income ? CategoryType::Income : CategoryType::Expense;
        category.createdAt = QDateTime::currentDateTimeUtc();
        category.updatedAt = category.createdAt;
        if (m_categories->insert(category))
            run.categories.insert(category.name, category.id);
    }

    for (int i = 0; i < run.total; ++i) {
        const int count = i + 1;
        if (count % 100 == 0) {
            Q_EMIT importProgress(count, run.total);
            pumpEvents();
        }
        const QifRecord &record = run.records.at(i);
        if (record.accountId.isEmpty()) {
            ++run.result.unmappedSkipped;
            continue;
        }
        loadDuplicateIndex(run, record.accountId);

        QString payee = record.payee;
        if (payee.isEmpty()) {
            if (!record.number.isEmpty() && !record.security.isEmpty())
                payee = QStringLiteral("%1: %2").arg(record.number, record.security);
            else if (!record.security.isEmpty())
                payee = record.security;
            else if (!record.number.isEmpty())
                payee = record.number;
            else if (!record.transferAccount.isEmpty())
                payee = record.transferAccount;
            else
                payee = tr("Imported transaction");
        }
        const QString key = duplicateKey(record.date, record.amount, payee);
        if (run.indexes[record.accountId].keys.contains(key)) {
            ++run.result.duplicates;
            continue;
        }

        Transaction transaction;
        transaction.id = record.transactionId;
        transaction.accountId = record.accountId;
        transaction.date = record.date;
        transaction.payee = payee;
        transaction.amount = record.amount;
        transaction.memo = record.memo;
        transaction.checkNumber = record.number;
        transaction.cleared = record.cleared;
        transaction.reconciled = record.reconciled;
        transaction.isSplit = !record.splits.isEmpty();
        transaction.createdAt = QDateTime::currentDateTimeUtc();
        transaction.updatedAt = transaction.createdAt;
        if (!record.category.isEmpty())
            transaction.categoryId = categoryIdFor(run.categories, record.category);

        QString retroAccount;
        int retroCandidate = -1;
        if (record.partnerIndex >= 0) {
            const QifRecord &partner = run.records.at(record.partnerIndex);
            transaction.transferLinkId = partner.transactionId;
            transaction.transferDestAccountId = partner.accountId;
        } else if (!record.transferAccount.isEmpty() && !isSelfTransfer(record)) {
            const QString target = run.map.value(record.transferAccount.toLower());
            if (!target.isEmpty() && target != record.accountId)
                retroCandidate = findCandidate(run, target, record.account, record.date, record.amount);
            if (retroCandidate >= 0) {
                retroAccount = target;
                const DuplicateIndex &index = run.indexes[target];
                const TransferCandidate &candidate = index.candidates.at(retroCandidate);
                const Transaction stored = index.transactionsById.value(candidate.transactionId);
                if (!parseTransferMarker(stored.memo)) {
                    abortQif(run, QStringLiteral("retroactive candidate lost its hint"));
                    return run.result;
                }
                transaction.transferLinkId = stored.id;
                transaction.transferDestAccountId = stored.accountId;
            } else {
                appendMemo(transaction.memo, record.transferAccount);
            }
        }

        if (!m_transactions->insert(transaction)) {
            qCWarning(lcImport).noquote()
                << QStringLiteral("QIF import: insert failed for %1 %2 amount %3 account %4")
                       .arg(record.date.toString(Qt::ISODate), record.payee)
                       .arg(record.amount)
                       .arg(record.accountId);
            ++run.result.databaseErrors;
            continue;
        }
        run.written[i] = true;
        if (record.partnerIndex >= 0)
            run.linkedTransactions.insert(i, transaction);
        if (retroCandidate >= 0 && !linkStoredLeg(run, retroAccount, retroCandidate, transaction))
            return run.result;
        if (!writeSplitLines(run, i, transaction))
            return run.result;
        ++run.result.imported;
        run.indexes[record.accountId].keys.insert(key);
    }

    if (!settleInRunLinks(run))
        return run.result;

    if (!commitTransaction()) {
        rollbackTransaction();
        run.result.aborted = true;
    }
    Q_EMIT importProgress(run.total, run.total);
    return run.result;
}
