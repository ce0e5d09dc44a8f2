// The QIF half of ImportService: one run over any number of files into the
// accounts their sources are mapped to, with transfer legs linked within the
// run and to legs an earlier run left marked.

#include "ImportService.h"
#include "DateText.h"

#include "AccountRepository.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "Enumerations.h"
#include "FullTextPause.h"
#include "ImportServiceLog.h"
#include "ImportTextDecoder.h"
#include "ImportValues.h"
#include "PageCacheBoost.h"
#include "SplitLine.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>

namespace {

QString newId()
{
    return ImportValues::newId();
}

// Julian day and amount as one hash key: 2024-01-15 with -5000 gives "2460325|-5000". The
// separator keeps the two numbers from running together.
QString dateAmountKey(const QDate &date, qint64 amount)
{
    return QString::number(date.toJulianDay()) + QLatin1Char('|') + QString::number(amount);
}

// A split transaction's transfers are its lines' business: it is never one
// leg of a pair, and no whole transaction is ever linked to it.
bool takesPartInPairing(const ImportService::QifRecord &record)
{
    // A record already given a partner fails the first test, so the same check also drops legs
    // that were paired earlier in the loop. An empty accountId means the record is not imported,
    // so there would be no transaction to link to.
    return record.partnerIndex < 0 && record.splits.isEmpty() && !record.transferAccount.isEmpty()
        && !record.account.isEmpty() && !record.accountId.isEmpty() && !isSelfTransfer(record);
}

// A record is filed under its own account and transfer account. Its partner is looked up with the
// two names swapped and the amount negated, so both calls must build the key in the same way.
// Lower case lets files spell an account name differently.
QString legKey(const QDate &date, qint64 amount, const QString &account, const QString &transferAccount)
{
    return QString::number(date.toJulianDay()) + QLatin1Char('|') + QString::number(amount) + QLatin1Char('|')
        + account.toLower() + QLatin1Char('|') + transferAccount.toLower();
}

} // namespace

// State of a single importQif call, handed by reference to each helper. The records list must keep
// its order and size once pairTransfers has run, because partnerIndex, written and
// linkedTransactions all refer to records by position.
struct ImportService::QifRun
{
    ImportResult result;
    QHash<QString, QString> map; // lower-cased source name to account id
    QList<QifRecord> records;
    // Parallel to records; an entry turns true once that record's transaction is inserted.
    // Duplicates and unmapped records stay false, which is how settleInRunLinks recognises a leg
    // without a partner.
    QList<bool> written;
    // Stored form of written records that carry an in-run link, for repairs.
    QHash<int, Transaction> linkedTransactions;
    // By account id, filled on first use by loadDuplicateIndex. An entry that exists counts as
    // loaded, even when it is empty.
    QHash<QString, DuplicateIndex> indexes;
    // Category name to id. It starts with the stored categories and gains those created from the
    // files' category lists.
    QHash<QString, QString> categories;
    QHash<QString, Account> accountsToCreate; // by id, until their first transaction
    // Filled by runCurrency, so that an account's currency is looked up once per run.
    QHash<QString, Currency> currencies;
    // This id and the next are filled by fallbackCategoryId on first use; empty means not looked
    // up yet, or that the category could not be written.
    QString transferCategoryId;
    QString uncategorizedCategoryId;
    // The dates of the run's records: stored rows of other dates are never
    // duplicates of them nor the other legs of their transfers.
    QDate firstDate;
    QDate lastDate;
    int total = 0;
    bool stopped = false;
};

// Hashing the legs by date, amount and the two account names keeps this
// linear; the first later match in file order wins.
int ImportService::pairTransfers(QList<QifRecord> &records)
{
    // Positions of the legs under each key, in ascending order because they are appended in file
    // order. All legs are filed before the first lookup, so a leg finds its partner however far
    // down the list it stands.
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
        // A record of -5000 in Checking naming Savings looks for +5000 on the same date in Savings
        // naming Checking, which is the key its partner was filed under.
        auto bucket = legs.find(legKey(record.date, -record.amount, record.transferAccount, record.account));
        if (bucket == legs.end())
            continue;
        // Taken by reference, so entries trimmed here are gone for later records with the same key
        // and are not walked over again.
        QList<int> &list = bucket.value();
        // Entries before i are paired already or found no partner earlier;
        // neither can pair with i.
        while (!list.isEmpty() && (list.constFirst() <= i || records.at(list.constFirst()).partnerIndex >= 0))
            list.removeFirst();
        for (qsizetype k = 0; k < list.size(); ++k) {
            const int j = list.at(k);
            QifRecord &other = records[j];
            // Two source names may be mapped to one target account. Linking such legs would make a
            // transfer from an account to itself, so they stay unpaired.
            if (other.partnerIndex >= 0 || other.accountId == record.accountId)
                continue;
            // Both legs get each other's position. That keeps the pair mutual, and
            // settleInRunLinks relies on it to count the pair once.
            record.partnerIndex = j;
            other.partnerIndex = int(i);
            list.removeAt(k);
            ++pairs;
            break;
        }
    }
    return pairs;
}

// The currency of an account that may not be stored yet. A pending account is answered from the
// mapping's own data, since the repository cannot know it before ensureAccountStored has written
// it.
Currency ImportService::runCurrency(QifRun &run, const QString &accountId)
{
    const auto known = run.currencies.constFind(accountId);
    if (known != run.currencies.constEnd())
        return known.value();
    const auto pending = run.accountsToCreate.constFind(accountId);
    const Currency currency
        = pending != run.accountsToCreate.constEnd() ? pending->currency : currencyOf(accountId);
    // The cached value also outlives the entry in accountsToCreate, which is removed when the
    // account is written.
    run.currencies.insert(accountId, currency);
    return currency;
}

// Loads the stored rows of one account that could matter to this run: their duplicate keys, and as
// link candidates those whose memo carries a transfer marker. Repeated calls for an account cost
// one hash lookup.
void ImportService::loadDuplicateIndex(QifRun &run, const QString &accountId)
{
    if (accountId.isEmpty() || run.indexes.contains(accountId))
        return;
    // The entry is created before the early returns below, so an account with nothing to load is
    // also remembered as loaded.
    DuplicateIndex &index = run.indexes[accountId];
    if (run.accountsToCreate.contains(accountId))
        return; // nothing stored in it yet
    // Without a single record there is no date range to query.
    if (!run.firstDate.isValid())
        return;
    // Only rows between the run's first and last date are asked for, so the cost follows the
    // period of the files and not the age of the ledger.
    const QList<TransactionRepository::ImportKey> stored
        = m_transactions->importKeys(accountId, run.firstDate, run.lastDate, transferMarkerPrefix());
    // The keys of the rows this run writes join them.
    index.keys.reserve(stored.size() + run.total);
    for (const TransactionRepository::ImportKey &row : stored) {
        index.keys.insert(duplicateKey(row.date, row.amount, row.payee));
        // Each row counts for duplicates, but only one with a marker still waits for its other
        // leg.
        const std::optional<TransferMarker> marker = parseTransferMarker(row.memo);
        if (!marker)
            continue;
        TransferCandidate candidate;
        candidate.transactionId = row.id;
        candidate.accountId = accountId;
        candidate.hint = marker->accountName;
        candidate.date = row.date;
        candidate.amount = row.amount;
        // The position is the list's size before the append, so this line has to come before the
        // candidate is added.
        index.candidatesByDateAmount[dateAmountKey(candidate.date, candidate.amount)].append(
            int(index.candidates.size()));
        index.candidates.append(candidate);
    }
}

// amount: the record's amount in the minor units of accountId's currency.
int ImportService::findCandidate(
    QifRun &run, const QString &accountId, const QString &hint, const QDate &date, qint64 amount)
{
    // Gives the position in the account's candidates list, or -1. The account looked into is the
    // one holding the other leg, and hint is the name its marker should carry. Loading comes
    // first, because the subscript below would otherwise create an empty entry that passes for a
    // loaded one.
    loadDuplicateIndex(run, accountId);
    const DuplicateIndex &index = run.indexes[accountId];
    // The other leg has the opposite sign: for a record of -5000 the bucket of +5000 is searched.
    const auto bucket = index.candidatesByDateAmount.constFind(dateAmountKey(date, -amount));
    if (bucket == index.candidatesByDateAmount.constEnd())
        return -1;
    // Copied in bucket order, so an index into this short list is also an index into the bucket.
    // With positions 3 and 8 in the bucket, a match at 1 means candidate 8.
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
    // The new leg must be in the database already, as its id is written into the stored row. False
    // means the run has been rolled back and the caller has to return at once.
    DuplicateIndex &index = run.indexes[accountId];
    TransferCandidate &entry = index.candidates[candidate];
    // The candidate holds just the fields needed for matching, so the whole row is read before it
    // is updated. A row that is not found becomes an empty transaction and goes through the same
    // marker check.
    const std::optional<Transaction> found = m_transactions->findById(entry.transactionId);
    Transaction stored = found.value_or(Transaction());
    const std::optional<TransferMarker> marker = parseTransferMarker(stored.memo);
    if (!marker) {
        abortQif(run, QStringLiteral("retroactive candidate lost its hint"));
        return false;
    }
    // Only the marker is taken off; the rest of the user's memo stays. From here on the link
    // fields carry what the marker stood for.
    stored.memo = marker->remainingMemo;
    stored.transferLinkId = newLeg.id;
    stored.transferDestAccountId = newLeg.accountId;
    // The row changes like any edited one: new time, next version, and pending for sync.
    stored.updatedAt = QDateTime::currentDateTimeUtc();
    stored.version += 1;
    stored.syncStatus = SyncStatus::Pending;
    if (!m_transactions->update(stored)) {
        abortQif(run, QStringLiteral("failed to update retroactive partner"),
            tr("An earlier imported transfer could not be linked, so nothing was imported: %1")
                .arg(Database::lastWriteError()));
        return false;
    }
    // The entry is emptied rather than removed, because candidatesByDateAmount refers to
    // candidates by position and a removal would shift the ones behind it.
    entry.hint.clear(); // never matches again
    ++run.result.transfersLinked;
    ++run.result.linkedToPrevious;
    return true;
}

// Finds or creates the top-level "Transfer" or "Uncategorized" category. The name is translated,
// so the match depends on the language in use, and the type must fit as well: an expense category
// called "Transfer" is not taken. The result is empty when the insert fails, and callers must
// check for that.
QString ImportService::fallbackCategoryId(QifRun &run, bool transfer)
{
    // A reference to the run's field, so each assignment below also fills the cache.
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
// category goes to "Uncategorized", and a difference between the splits and
// the total gets a line of its own. A split line that names another account
// ([Savings]) is stored under the "Transfer" category with that account's
// marker; it moves no money into the other account, whose own record of the
// transfer is the one that counts there.
bool ImportService::writeSplitLines(QifRun &run, int recordIndex, const Transaction &transaction)
{
    // Runs after the transaction itself is inserted, because the lines refer to its id. All lines
    // are built first and written together at the end.
    const QifRecord &record = run.records.at(recordIndex);
    if (record.splits.isEmpty())
        return true;
    const Currency currency = runCurrency(run, record.accountId);
    qint64 sum = 0;
    QList<SplitLine> lines;
    for (const QifSplit &split : record.splits) {
        SplitLine line;
        line.id = newId();
        line.transactionId = transaction.id;
        // Each split is converted on its own, and the sum is taken over the converted amounts. Any
        // difference the conversion causes therefore also ends up in the remainder line.
        line.amount = ImportValues::minorUnits(split.amount, currency);
        line.memo = split.memo;
        line.createdAt = transaction.createdAt;
        line.updatedAt = transaction.createdAt;
        // A category takes precedence over a transfer account when a split has both.
        if (!split.category.isEmpty()) {
            line.categoryId = categoryIdFor(run.categories, split.category);
        } else if (!split.transferAccount.isEmpty()) {
            line.categoryId = fallbackCategoryId(run, true);
            appendMemo(line.memo, split.transferAccount);
        } else {
            line.categoryId = fallbackCategoryId(run, false);
        }
        sum += line.amount;
        lines.append(line);
    }
    // With a total of -5000 and splits of -3000 and -1500, the remainder line gets -500. When the
    // splits exceed the total, the line has the opposite sign.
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
        // An empty category id is a category that could not be written.
        if (line.categoryId.isEmpty() || !m_splitLines->insert(line)) {
            abortQif(run, QStringLiteral("failed to write a split line"),
                tr("A split line of \"%1\" could not be written, so nothing was imported: %2")
                    .arg(transaction.payee, Database::lastWriteError()));
            return false;
        }
    }
    return true;
}

// Counts the in-run links whose two legs were both written, and repairs the
// legs whose partner was not written (a duplicate): such a leg links to the
// partner's stored twin when an earlier import left one, else it gets the
// marker so that a later import can link it.
bool ImportService::settleInRunLinks(QifRun &run)
{
    // Runs once all records have been through writeQifRecord, since a leg is linked before it is
    // known whether its partner will be written. Only records that were written with a partner are
    // in this map.
    for (auto it = run.linkedTransactions.begin(); it != run.linkedTransactions.end(); ++it) {
        const int i = it.key();
        const QifRecord &record = run.records.at(i);
        const int partner = record.partnerIndex;
        if (run.written.at(partner)) {
            // Both legs of a pair come by here. For records 4 and 9 the pair is counted at 4 and
            // passed over at 9.
            const bool mutual = run.records.at(partner).partnerIndex == i;
            if (!mutual || i < partner)
                ++run.result.transfersLinked;
            continue;
        }
        Transaction stored = it.value();
        const QifRecord &other = run.records.at(partner);
        // The candidates hold amounts in the other account's currency, so the record's amount is
        // converted to that one and not to its own.
        const qint64 amountThere = ImportValues::minorUnits(record.amount, runCurrency(run, other.accountId));
        // The stored twin lies in the partner's account and its marker names this record's
        // account, hence record.account as the hint.
        const int candidate = findCandidate(run, other.accountId, record.account, record.date, amountThere);
        if (candidate >= 0) {
            stored.transferLinkId = run.indexes[other.accountId].candidates.at(candidate).transactionId;
            stored.transferDestAccountId = other.accountId;
        } else {
            // The link names a transaction that was not written. It has to go, or the row would
            // point at an id the ledger does not hold.
            stored.transferLinkId.clear();
            stored.transferDestAccountId.clear();
            appendMemo(
                stored.memo, record.transferAccount.isEmpty() ? other.account : record.transferAccount);
        }
        // This leg is saved before the stored twin is changed. linkStoredLeg then needs only the
        // id and account of the leg, which the repair leaves alone.
        if (!m_transactions->update(stored)) {
            abortQif(run, QStringLiteral("failed to update a transfer leg"),
                tr("A transfer could not be linked, so nothing was imported: %1")
                    .arg(Database::lastWriteError()));
            return false;
        }
        if (candidate >= 0 && !linkStoredLeg(run, other.accountId, candidate, stored))
            return false;
    }
    return true;
}

// Callers return right after this, as the transaction they were writing in is gone. Their message
// text is put together before the call, so it reads the database error before the rollback can
// replace it. The last progress signal reports the full total, so a listener sees the run end.
void ImportService::abortQif(QifRun &run, const QString &reason, const QString &userText)
{
    qCWarning(lcImport).noquote() << QStringLiteral("QIF import aborted: %1").arg(reason);
    run.result.aborted = true;
    run.stopped = true;
    addError(run.result, userText.isEmpty() ? tr("The import stopped, so nothing was imported.") : userText);
    rollbackTransaction();
    Q_EMIT importProgress(run.total, run.total);
}

// A new account of the mapping is written just before its first transaction.
bool ImportService::ensureAccountStored(QifRun &run, const QString &accountId)
{
    // Accounts that are already stored, or were written earlier in the run, are not in the map and
    // pass straight through.
    const auto pending = run.accountsToCreate.constFind(accountId);
    if (pending == run.accountsToCreate.constEnd())
        return true;
    // A copy, because removing the entry on the next line invalidates the iterator and the value
    // behind it.
    const Account account = pending.value();
    run.accountsToCreate.remove(accountId);
    if (m_accounts->insert(account))
        return true;
    abortQif(run, QStringLiteral("failed to create account %1").arg(accountId),
        tr("The account \"%1\" could not be created, so nothing was imported: %2")
            .arg(account.name, Database::lastWriteError()));
    return false;
}

// Has to run before the records are written. A category that only a record names is created as an
// expense, while the entries here also tell income from expense.
bool ImportService::createQifCategories(QifRun &run, const QList<QifCategory> &entries)
{
    for (const QifCategory &entry : entries) {
        // An existing category of that name is kept as it is, even when the file gives it another
        // type.
        if (run.categories.contains(entry.name))
            continue;
        Category category;
        category.id = newId();
        category.name = entry.name;
        category.type = entry.income ? CategoryType::Income : CategoryType::Expense;
        category.createdAt = QDateTime::currentDateTimeUtc();
        category.updatedAt = category.createdAt;
        if (!m_categories->insert(category)) {
            abortQif(run, QStringLiteral("failed to create category %1").arg(entry.name),
                tr("The category \"%1\" could not be created, so nothing was imported: %2")
                    .arg(entry.name, Database::lastWriteError()));
            return false;
        }
        run.categories.insert(category.name, category.id);
    }
    return true;
}

// Writes one record of the run; false when the run has been stopped.
bool ImportService::writeQifRecord(QifRun &run, int i)
{
    // The order of steps matters: unmapped and duplicate records leave before anything is written,
    // the account goes in before the transaction, and the stored partner and split lines follow,
    // since both refer to the new row.
    const QifRecord &record = run.records.at(i);
    if (record.accountId.isEmpty()) {
        ++run.result.unmappedSkipped;
        return true;
    }
    // Must come before the index is read below; the subscript would create an empty entry, and no
    // stored row would then be recognised as a duplicate.
    loadDuplicateIndex(run, record.accountId);
    const qint64 amount = ImportValues::minorUnits(record.amount, runCurrency(run, record.accountId));

    // A missing payee is replaced before the duplicate key is built. The stored row holds the
    // replacement, so a second import of the same file arrives at the same key. Number "12" with
    // security "Fund A" gives "12: Fund A".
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
    const QString key = duplicateKey(record.date, amount, payee);
    // The keys also include the rows this run has written, so of two identical records in the
    // files the second counts as a duplicate.
    if (run.indexes[record.accountId].keys.contains(key)) {
        ++run.result.duplicates;
        return true;
    }

    Transaction transaction;
    transaction.id = record.transactionId;
    transaction.accountId = record.accountId;
    transaction.date = record.date;
    transaction.payee = payee;
    transaction.amount = amount;
    transaction.memo = record.memo;
    transaction.checkNumber = record.number;
    transaction.cleared = record.cleared;
    transaction.reconciled = record.reconciled;
    transaction.isSplit = !record.splits.isEmpty();
    transaction.createdAt = QDateTime::currentDateTimeUtc();
    transaction.updatedAt = transaction.createdAt;
    // A record without a category is stored without one; the fallback categories are used for
    // split lines only.
    if (!record.category.isEmpty()) {
        transaction.categoryId = categoryIdFor(run.categories, record.category);
        if (transaction.categoryId.isEmpty()) {
            abortQif(run, QStringLiteral("failed to create category %1").arg(record.category),
                tr("The category \"%1\" could not be created, so nothing was imported: %2")
                    .arg(record.category, Database::lastWriteError()));
            return false;
        }
    }

    QString retroAccount;
    int retroCandidate = -1;
    // The link is set on trust, as the partner may come later in the list or turn out to be a
    // duplicate. settleInRunLinks puts right the legs whose partner was not written.
    if (record.partnerIndex >= 0) {
        const QifRecord &partner = run.records.at(record.partnerIndex);
        transaction.transferLinkId = partner.transactionId;
        transaction.transferDestAccountId = partner.accountId;
    } else if (record.splits.isEmpty() && !record.transferAccount.isEmpty() && !isSelfTransfer(record)) {
        // With no partner in the run, the other leg may be in the ledger already. It is looked for
        // only when the named account is mapped to a different target account.
        const QString target = run.map.value(record.transferAccount.toLower());
        if (!target.isEmpty() && target != record.accountId) {
            const qint64 amountThere = ImportValues::minorUnits(record.amount, runCurrency(run, target));
            retroCandidate = findCandidate(run, target, record.account, record.date, amountThere);
        }
        // Only the new leg's side of the link is set here. The stored leg is changed further down,
        // once this transaction has been inserted.
        if (retroCandidate >= 0) {
            retroAccount = target;
            const DuplicateIndex &index = run.indexes[target];
            const TransferCandidate &candidate = index.candidates.at(retroCandidate);
            transaction.transferLinkId = candidate.transactionId;
            transaction.transferDestAccountId = candidate.accountId;
        } else {
            // The marker keeps the name of the other account in the memo, where loadDuplicateIndex
            // finds it when that account's own file is imported later.
            appendMemo(transaction.memo, record.transferAccount);
        }
    }

    // Placed behind the duplicate check, so an account whose records are all skipped is not
    // created.
    if (!ensureAccountStored(run, record.accountId))
        return false;
    if (!m_transactions->insert(transaction)) {
        // Read at once, before the logging and the rollback can put another error in its place.
        const QString reason = Database::lastWriteError();
        qCWarning(lcImport).noquote()
            << QStringLiteral("QIF import: insert failed for %1 %2 amount %3 account %4")
                   .arg(record.date.toString(Qt::ISODate), record.payee)
                   .arg(record.amount)
                   .arg(record.accountId);
        ++run.result.databaseErrors;
        abortQif(run, QStringLiteral("insert failed"),
            tr("The transaction \"%1\" of %2 could not be written, so nothing was imported: %3")
                .arg(payee, shortDateText(record.date), reason));
        return false;
    }
    run.written[i] = true;
    // Keeps the full row as inserted, so a repair can change the link or memo and update it
    // without reading it back.
    if (record.partnerIndex >= 0)
        run.linkedTransactions.insert(i, transaction);
    if (retroCandidate >= 0 && !linkStoredLeg(run, retroAccount, retroCandidate, transaction))
        return false;
    if (!writeSplitLines(run, i, transaction))
        return false;
    // Counted last, after the partner link and the split lines have succeeded too.
    ++run.result.imported;
    run.indexes[record.accountId].keys.insert(key);
    return true;
}

ImportService::ImportResult ImportService::importQif(
    const QStringList &files, const QHash<QString, QString> &sourceMap, const QList<Account> &newAccounts)
{
    QifRun run;
    // Source names are compared in lower case throughout the run, so keys differing only in case
    // fall together here.
    for (auto it = sourceMap.constBegin(); it != sourceMap.constEnd(); ++it)
        run.map.insert(it.key().toLower(), it.value());
    for (const Account &account : newAccounts)
        run.accountsToCreate.insert(account.id, account);

    // Every file is read before the records are built, so that they are
    // built in place, once.
    QList<std::pair<QString, QifParseResult>> parsedFiles;
    qsizetype transactionCount = 0;
    for (const QString &path : files) {
        QByteArray bytes;
        // A file that cannot be read is noted and the others still go ahead; at this point nothing
        // has been written.
        if (!readFile(path, &bytes)) {
            addError(run.result, tr("%1 cannot be opened.").arg(QFileInfo(path).fileName()));
            continue;
        }
        QifParseResult parsed = parseQif(decodeImportText(bytes), QifDateOrder::Auto);
        bytes = QByteArray();
        run.result.unparseable += parsed.invalidRecords;
        run.result.metadataSkipped += parsed.ignoredRecords;
        // A file that holds only a category list is not reported as empty, since its categories
        // are imported.
        if (parsed.transactions.isEmpty() && parsed.categories.isEmpty())
            addError(run.result, tr("%1 holds no QIF transactions.").arg(QFileInfo(path).fileName()));
        transactionCount += parsed.transactions.size();
        parsedFiles.append({ path, std::move(parsed) });
    }

    QList<QifCategory> categoryEntries;
    QSet<QString> categoryNames;
    run.records.reserve(transactionCount);
    for (auto &[path, parsed] : parsedFiles) {
        for (const QifCategory &entry : std::as_const(parsed.categories)) {
            // Over all files, the first entry of a name decides whether the category is income or
            // expense.
            if (entry.name.isEmpty() || categoryNames.contains(entry.name))
                continue;
            categoryNames.insert(entry.name);
            categoryEntries.append(entry);
        }
        for (QifTransaction &transaction : parsed.transactions) {
            // The ledger stores four-digit years only.
            if (transaction.date.year() < 1 || transaction.date.year() > 9999) {
                ++run.result.unparseable;
                continue;
            }
            QifRecord record;
            // Moves the parsed fields into the base part of the record; the fields the run adds
            // keep their defaults until they are set below.
            static_cast<QifTransaction &>(record) = std::move(transaction);
            // Records without an account name are mapped by the path of their file. Their account
            // field stays empty, which keeps them out of pairing.
            const QString source = record.account.isEmpty() ? path : record.account;
            // A source the map does not hold gives an empty id, the same as one mapped to nothing,
            // and the record is counted as unmapped later.
            record.accountId = run.map.value(source.toLower());
            record.transactionId = newId();
            run.records.append(std::move(record));
        }
        // Releases each file's data as soon as its records are built, so a large import does not
        // hold everything twice.
        parsed = QifParseResult();
    }
    parsedFiles.clear();

    for (const QifRecord &record : std::as_const(run.records)) {
        if (!run.firstDate.isValid() || record.date < run.firstDate)
            run.firstDate = record.date;
        if (!run.lastDate.isValid() || record.date > run.lastDate)
            run.lastDate = record.date;
    }
    // Needs the complete list with its account ids set, and has to come before the first write,
    // because writeQifRecord reads partnerIndex.
    pairTransfers(run.records);
    run.categories = categoryMap();
    run.total = int(run.records.size());
    run.written = QList<bool>(run.records.size(), false);

    Q_EMIT importStarted(run.total);
    if (!beginTransaction()) {
        run.result.aborted = true;
        addError(run.result,
            tr("The import could not start: %1").arg(m_database->database().lastError().text()));
        Q_EMIT importProgress(run.total, run.total);
        return run.result;
    }
    // As for CSV files: a large import rebuilds the full-text index once.
    FullTextPause fullText(m_database);
    // Pausing happens inside the SQL transaction, so when it fails a rollback is enough to leave
    // the ledger as it was.
    if (FullTextPause::pays(run.total, FullTextPause::storedRows(m_database)) && !fullText.pause()) {
        rollbackTransaction();
        run.result.aborted = true;
        addError(run.result, tr("The import could not start: %1").arg(fullText.errorText()));
        Q_EMIT importProgress(run.total, run.total);
        return run.result;
    }
    // This object and the two below last until the function returns, so they cover the whole run
    // and also end on the early returns.
    const PageCacheBoost cacheBoost(m_database->database());
    const TransactionRepository::BulkInsert bulkInsert(m_transactions);
    const SplitLineRepository::BulkInsert splitLineInsert(m_splitLines);
    if (!createQifCategories(run, categoryEntries))
        return run.result;

    for (int i = 0; i < run.total; ++i) {
        const int count = i + 1;
        // For 250 records, progress is sent at 100 and 200, and the final signal after the commit
        // reports 250.
        if (count % 100 == 0) {
            Q_EMIT importProgress(count, run.total);
            pumpEvents();
        }
        // The failing step has already called abortQif, so the result is complete and only needs
        // to be returned.
        if (!writeQifRecord(run, i))
            return run.result;
    }

    if (!settleInRunLinks(run))
        return run.result;

    // The index is resumed before the commit, so its work belongs to the same transaction. If
    // resuming fails, the commit is not attempted.
    if (!fullText.resume() || !commitTransaction()) {
        // Taken before the rollback, which could replace the last error. An index that is still
        // paused means that resuming failed; otherwise it was the commit.
        const QString reason
            = fullText.isPaused() ? fullText.errorText() : m_database->database().lastError().text();
        rollbackTransaction();
        run.result.aborted = true;
        addError(run.result, tr("The import could not be saved, so nothing was imported: %1").arg(reason));
    }
    Q_EMIT importProgress(run.total, run.total);
    return run.result;
}
