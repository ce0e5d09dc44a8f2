#include "TransactionRepository.h"

#include "Database.h"
#include "NativeStatement.h"
#include "SqlValues.h"
#include "StorageLog.h"
#include "SyncedRows.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

using namespace SqlValues;

namespace {

const QString columns = QStringLiteral(
    "t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, t.cleared, "
    "t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, t.recurring_id, t.version, "
    "t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at");

constexpr int searchLimit = 200;
// Above this many full-text matches the search walks the date index instead.
constexpr qint64 directJoinLimit = 1000;

Transaction readTransaction(const QSqlQuery &q)
{
    Transaction t;
    t.id = q.value(0).toString();
    t.accountId = q.value(1).toString();
    t.date = readDate(q.value(2));
    t.payee = q.value(3).toString();
    t.memo = q.value(4).toString();
    t.amount = q.value(5).toLongLong();
    t.categoryId = q.value(6).toString();
    t.checkNumber = q.value(7).toString();
    t.cleared = readFlag(q.value(8));
    t.reconciled = readFlag(q.value(9));
    t.transferLinkId = q.value(10).toString();
    t.transferDestAccountId = q.value(11).toString();
    t.isSplit = readFlag(q.value(12));
    t.recurringId = q.value(13).toString();
    t.version = q.value(14).toInt();
    t.syncStatus = syncStatusFromString(q.value(15).toString());
    t.serverId = q.value(16).toString();
    t.createdAt = readTimestamp(q.value(17));
    t.updatedAt = readTimestamp(q.value(18));
    t.deletedAt = readOptionalTimestamp(q.value(19));
    return t;
}

// Texts that repeat across rows (category ids, destination accounts, sync
// states), each made once: looked up by their stored UTF-8 bytes.
class RowTexts
{
public:
    struct Entry
    {
        QString text;
        QString name;
    };

    void insert(const QByteArray &key, const QString &text, const QString &name)
    {
        m_entries.insert(key, Entry { text, name });
    }

    // A category id not in the table keeps its text and has no name.
    const Entry &find(const char *bytes, int size)
    {
        const QByteArray key = QByteArray::fromRawData(bytes, size);
        auto it = m_entries.constFind(key);
        if (it == m_entries.constEnd())
            it = m_entries.insert(QByteArray(bytes, size), Entry { QString::fromUtf8(bytes, size), QString() });
        return it.value();
    }

    QString text(const char *bytes, int size)
    {
        if (size == 0)
            return QString();
        return find(bytes, size).text;
    }

private:
    QHash<QByteArray, Entry> m_entries;
};

int digits(const char *s, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

// The forms the ledger writes ("yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ssZ") read
// straight from the bytes; anything else goes through the general readers.
QDate dateFromBytes(const char *s, int size)
{
    if (size == 10 && s[4] == '-' && s[7] == '-') {
        const int y = digits(s, 4);
        const int m = digits(s + 5, 2);
        const int d = digits(s + 8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return size == 0 ? QDate() : readDate(QVariant(QString::fromUtf8(s, size)));
}

QDateTime timestampFromBytes(const char *s, int size)
{
    if (size == 20 && s[10] == 'T' && s[13] == ':' && s[16] == ':' && s[19] == 'Z') {
        const QDate date = dateFromBytes(s, 10);
        const int h = digits(s + 11, 2);
        const int mi = digits(s + 14, 2);
        const int se = digits(s + 17, 2);
        if (date.isValid() && h >= 0 && mi >= 0 && se >= 0) {
            const QTime time(h, mi, se);
            if (time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
    }
    return size == 0 ? QDateTime() : readTimestamp(QVariant(QString::fromUtf8(s, size)));
}

QList<Transaction> selectTransactions(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QList<Transaction> result;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql.arg(columns));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return result;
    while (q.next())
        result.append(readTransaction(q));
    return result;
}

// Each blank-separated word as an FTS5 string (inner double quotes doubled),
// so that ordinary text such as "McDonald's" or "amazon.com" is a valid
// query. A trailing "*" stays outside the string and keeps its prefix meaning.
QString quotedWords(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words;
    const QStringList parts = text.split(blanks, Qt::SkipEmptyParts);
    for (QString word : parts) {
        bool prefix = false;
        if (word.size() > 1 && word.endsWith(QLatin1Char('*'))) {
            word.chop(1);
            prefix = true;
        }
        word.replace(QLatin1Char('"'), QLatin1String("\"\""));
        words.append(QLatin1Char('"') + word + QLatin1Char('"') + (prefix ? QStringLiteral("*") : QString()));
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

TransactionRepository::TransactionRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

TransactionRepository::~TransactionRepository() = default;

QStringList TransactionRepository::distinctPayees() const
{
    QStringList result;
    QSqlQuery q(m_database->database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT DISTINCT payee FROM transactions WHERE deleted_at IS NULL AND payee "
                               "!= '' ORDER BY payee")))
        return result;
    while (q.next())
        result.append(q.value(0).toString());
    return result;
}

QStringList TransactionRepository::payeesForAccount(const QString &accountId) const
{
    Q_UNUSED(accountId)
    return distinctPayees();
}

QList<Transaction> TransactionRepository::findByAccount(const QString &accountId) const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.account_id = ? AND t.deleted_at "
                       "IS NULL ORDER BY t.date DESC, t.created_at DESC"),
        { accountId });
}

QList<TransactionRepository::ImportKey> TransactionRepository::importKeys(
    const QString &accountId, const QDate &first, const QDate &last, const QString &memoPrefix) const
{
    QList<ImportKey> result;
    // Most rows carry no marker: reading their ids and memos as strings
    // would cost more than the rest.
    NativeStatement rows(m_database->database(),
        "SELECT CASE WHEN waits THEN id END, date, amount, payee, CASE WHEN waits THEN memo END FROM ("
        "SELECT id, date, amount, payee, memo, ?2 <> '' AND COALESCE(transfer_link_id, '') = '' AND is_split = 0 "
        "AND substr(memo, 1, length(?2)) = ?2 AS waits FROM transactions WHERE account_id = ?1 AND deleted_at IS NULL "
        "AND date BETWEEN ?3 AND ?4)");
    rows.bindText(1, accountId);
    rows.bindText(2, memoPrefix);
    rows.bindText(3, dateValue(first).toString());
    rows.bindText(4, dateValue(last).toString());
    while (rows.next()) {
        ImportKey key;
        key.id = rows.text(0);
        int size = 0;
        const char *bytes = rows.bytes(1, &size);
        key.date = dateFromBytes(bytes, size);
        key.amount = rows.int64(2);
        key.payee = rows.text(3);
        key.memo = rows.text(4);
        result.append(std::move(key));
    }
    if (rows.failed())
        qCWarning(lcStorage).noquote() << "Reading the rows an import compares with failed:" << rows.errorText();
    return result;
}

QList<Transaction> TransactionRepository::findByCategory(const QString &categoryId) const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.category_id = ? AND t.deleted_at IS NULL"),
        { categoryId });
}

std::optional<Transaction> TransactionRepository::findById(const QString &id) const
{
    const QList<Transaction> rows = selectTransactions(
        m_database->database(), QStringLiteral("SELECT %1 FROM transactions t WHERE t.id = ?"), { id });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<Transaction> TransactionRepository::findPendingSync() const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.sync_status = 'pending'"), {});
}

namespace {

// The register's columns: the account id and the deletion time are known
// from the conditions and the three flags travel as one integer.
#define REGISTER_COLUMNS                                                                                          \
    "SELECT id, date, payee, memo, amount, category_id, check_number, "                                          \
    "cleared | (reconciled << 1) | (is_split << 2), transfer_link_id, transfer_dest_account_id, "                \
    "recurring_id, version, sync_status, server_id, created_at, updated_at FROM transactions "                  \
    "WHERE account_id = ?1 AND deleted_at IS NULL "

// Category ids and names come from one small look-up table instead of a join
// per row: the result is that of "LEFT JOIN categories c ON t.category_id =
// c.id" (deleted categories included, a missing one giving no name), and rows
// of one category share one id and one name string.
RowTexts categoryTexts(const QSqlDatabase &db)
{
    RowTexts categories;
    NativeStatement names(db, "SELECT id, name FROM categories");
    while (names.next()) {
        int size = 0;
        const char *id = names.bytes(0, &size);
        categories.insert(QByteArray(id, size), names.text(0), names.text(1));
    }
    return categories;
}

// The account's starting balance, and the number of its live rows from the
// account index alone (what a list of its rows reserves room for).
qint64 startingBalance(const QSqlDatabase &db, const QString &accountId, qint64 *liveRows)
{
    NativeStatement start(db,
        "SELECT starting_balance, (SELECT COUNT(*) FROM transactions WHERE account_id = ?1 AND deleted_at IS "
        "NULL) FROM accounts WHERE id = ?1");
    start.bindText(1, accountId);
    if (!start.next())
        return 0;
    *liveRows = start.int64(1);
    return start.int64(0);
}

RegisterEntry openingEntry(qint64 balance)
{
    RegisterEntry opening;
    opening.transaction.payee = QStringLiteral("Opening Balance");
    opening.transaction.amount = balance;
    opening.transaction.cleared = true;
    opening.transaction.reconciled = true;
    opening.runningBalance = balance;
    return opening;
}

// Appends the statement's rows. Walking forwards each row's running balance
// is the one before it plus its amount; walking backwards (newest first) the
// first row's balance is balance and each older one the newer one's less
// its amount.
void readRegisterRows(NativeStatement &rows, const QString &accountId, RowTexts &categories, bool backwards,
    qint64 balance, QList<RegisterEntry> *result)
{
    // Rows of one account mostly share their few distinct destination
    // accounts and sync states: one string each.
    RowTexts shared;
    while (rows.next()) {
        RegisterEntry &entry = result->emplaceBack();
        Transaction &t = entry.transaction;
        t.id = rows.text(0);
        t.accountId = accountId;
        int size = 0;
        const char *bytes = rows.bytes(1, &size);
        t.date = dateFromBytes(bytes, size);
        t.payee = rows.text(2);
        t.memo = rows.text(3);
        t.amount = rows.int64(4);
        bytes = rows.bytes(5, &size);
        if (size > 0) {
            const RowTexts::Entry &category = categories.find(bytes, size);
            t.categoryId = category.text;
            entry.categoryName = category.name;
        }
        t.checkNumber = rows.text(6);
        const qint64 flags = rows.int64(7);
        t.cleared = (flags & 1) != 0;
        t.reconciled = (flags & 2) != 0;
        t.isSplit = (flags & 4) != 0;
        t.transferLinkId = rows.text(8);
        bytes = rows.bytes(9, &size);
        t.transferDestAccountId = shared.text(bytes, size);
        t.recurringId = rows.text(10);
        t.version = rows.integer(11);
        bytes = rows.bytes(12, &size);
        t.syncStatus = syncStatusFromString(shared.text(bytes, size));
        t.serverId = rows.text(13);
        bytes = rows.bytes(14, &size);
        t.createdAt = timestampFromBytes(bytes, size);
        bytes = rows.bytes(15, &size);
        t.updatedAt = timestampFromBytes(bytes, size);
        if (backwards) {
            entry.runningBalance = balance;
            balance -= t.amount;
        } else {
            balance += t.amount;
            entry.runningBalance = balance;
        }
    }
    if (rows.failed())
        qCWarning(lcStorage).noquote() << "Reading the register failed:" << rows.errorText();
}

} // namespace

QList<RegisterEntry> TransactionRepository::registerEntries(const QString &accountId) const
{
    QSqlDatabase &db = m_database->database();
    QList<RegisterEntry> result;

    qint64 liveRows = 0;
    const qint64 balance = startingBalance(db, accountId, &liveRows);
    // Room for every row at once: growing a list of this many entries step
    // by step copies it several times over.
    result.reserve(qsizetype(qMin<qint64>(liveRows, 10000000)) + 1);
    // The opening-balance row goes first; its date is the date of the oldest
    // live transaction, which is the first row of the main statement.
    const bool hasOpening = balance != 0;
    if (hasOpening)
        result.append(openingEntry(balance));

    RowTexts categories = categoryTexts(db);
    // The statement walks the account's slice of the register index in
    // display order, so SQLite neither sorts nor visits deleted rows; rows
    // of one date and creation time come in the order they were written, as
    // RegisterEntries places a new one.
    NativeStatement rows(db, REGISTER_COLUMNS "ORDER BY date ASC, created_at ASC, rowid ASC");
    rows.bindText(1, accountId);
    readRegisterRows(rows, accountId, categories, false, balance, &result);

    if (hasOpening) {
        QDate firstDate = result.size() > 1 ? result.at(1).transaction.date : QDate();
        if (!firstDate.isValid())
            firstDate = QDate::currentDate();
        result.first().transaction.date = firstDate;
    }
    return result;
}

TransactionRepository::RegisterTail TransactionRepository::registerTail(const QString &accountId, int count) const
{
    QSqlDatabase &db = m_database->database();
    RegisterTail tail;
    // The starting balance, the number of live rows and the closing balance
    // in one statement, the last two from the account index alone.
    qint64 balance = 0;
    qint64 live = 0;
    qint64 closing = 0;
    {
        NativeStatement totals(db,
            "SELECT starting_balance, (SELECT COUNT(*) FROM transactions WHERE account_id = ?1 AND deleted_at IS "
            "NULL), starting_balance + (SELECT COALESCE(SUM(amount), 0) FROM transactions WHERE account_id = ?1 "
            "AND deleted_at IS NULL) FROM accounts WHERE id = ?1");
        totals.bindText(1, accountId);
        // Amounts whose sum leaves 64 bits fail here: the whole register is
        // read then, and adds them up its own way.
        if (totals.next()) {
            balance = totals.int64(0);
            live = totals.int64(1);
            closing = totals.int64(2);
        }
    }
    if (live <= qint64(count) * 2) {
        tail.entries = registerEntries(accountId);
        tail.total = int(tail.entries.size());
        return tail;
    }

    RowTexts categories = categoryTexts(db);
    NativeStatement rows(db, REGISTER_COLUMNS "ORDER BY date DESC, created_at DESC, rowid DESC LIMIT ?2");
    rows.bindText(1, accountId);
    rows.bindInt(2, count);
    QList<RegisterEntry> newestFirst;
    newestFirst.reserve(count);
    readRegisterRows(rows, accountId, categories, true, closing, &newestFirst);
    // Leave out the oldest date the limit cut into: its earlier rows are not
    // here, and a date's rows belong together in every order.
    const QDate cut = newestFirst.isEmpty() ? QDate() : newestFirst.constLast().transaction.date;
    while (!newestFirst.isEmpty() && newestFirst.constLast().transaction.date == cut)
        newestFirst.removeLast();
    if (newestFirst.isEmpty()) {
        tail.entries = registerEntries(accountId);
        tail.total = int(tail.entries.size());
        return tail;
    }
    tail.entries.reserve(newestFirst.size());
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        tail.entries.append(std::move(*it));
    tail.total = int(live) + (balance != 0 ? 1 : 0);
    return tail;
}

#undef REGISTER_COLUMNS

QHash<QString, qint64> TransactionRepository::balancesByAccount() const
{
    QHash<QString, qint64> result;
    QSqlQuery q(m_database->database());
    q.setForwardOnly(true);
    // The correlated sum walks the account's live slice of the account index
    // (which holds the amounts), so the cost is one pass over index entries.
    if (!q.exec(QStringLiteral(
            "SELECT a.id, a.starting_balance + COALESCE((SELECT SUM(t.amount) FROM transactions t "
            "WHERE t.account_id = a.id AND t.deleted_at IS NULL), 0) FROM accounts a "
            "WHERE a.deleted_at IS NULL"))) {
        logFailure("TransactionRepository::balancesByAccount", q);
        return result;
    }
    while (q.next())
        result.insert(q.value(0).toString(), q.value(1).toLongLong());
    return result;
}

QList<Transaction> TransactionRepository::findUnreconciled(const QString &accountId) const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.account_id = ? AND t.deleted_at "
                       "IS NULL AND t.reconciled = 0 ORDER BY t.date ASC, t.created_at ASC"),
        { accountId });
}

std::optional<Transaction> TransactionRepository::findLatestByPayee(
    const QString &payee, const QString &accountId) const
{
    const QList<Transaction> rows = selectTransactions(m_database->database(),
        QStringLiteral(
            "SELECT %1 FROM transactions t WHERE t.payee = ? AND t.account_id = ? AND t.deleted_at IS "
            "NULL ORDER BY t.date DESC, t.created_at DESC LIMIT 1"),
        { payee, accountId });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

namespace {

bool nativeFlag(const NativeStatement &q, int column)
{
    switch (q.type(column)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return q.int64(column) != 0;
    case SQLITE_FLOAT:
        return q.real(column) != 0;
    default:
        return readFlag(QVariant(q.text(column)));
    }
}

// A row of the columns above ("columns"), read as readTransaction reads it
// through the driver.
Transaction readTransaction(const NativeStatement &q)
{
    Transaction t;
    int size = 0;
    t.id = q.text(0);
    t.accountId = q.text(1);
    const char *bytes = q.bytes(2, &size);
    t.date = dateFromBytes(bytes, size);
    t.payee = q.text(3);
    t.memo = q.text(4);
    t.amount = q.int64(5);
    t.categoryId = q.text(6);
    t.checkNumber = q.text(7);
    t.cleared = nativeFlag(q, 8);
    t.reconciled = nativeFlag(q, 9);
    t.transferLinkId = q.text(10);
    t.transferDestAccountId = q.text(11);
    t.isSplit = nativeFlag(q, 12);
    t.recurringId = q.text(13);
    t.version = q.integer(14);
    t.syncStatus = syncStatusFromString(q.text(15));
    t.serverId = q.text(16);
    bytes = q.bytes(17, &size);
    t.createdAt = timestampFromBytes(bytes, size);
    bytes = q.bytes(18, &size);
    t.updatedAt = timestampFromBytes(bytes, size);
    if (!q.isNull(19))
        t.deletedAt = readOptionalTimestamp(QVariant(q.text(19)));
    return t;
}

} // namespace

QList<RegisterEntry> TransactionRepository::search(
    const QString &text, const TransactionSearchFilter &filter) const
{
    QSqlDatabase &db = m_database->database();

    // How many index rows match decides the plan: a handful are best joined
    // directly, while for a common word walking the date index newest first
    // and testing membership stops after the first 200 rows instead of
    // fetching and sorting every match. Both plans return the same rows. A
    // text the full-text parser rejects fails here.
    auto countMatches = [&](const QString &matchText, bool *ok) {
        NativeStatement q(db, "SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH ?1");
        q.bindText(1, matchText);
        *ok = q.next();
        return *ok ? q.int64(0) : 0;
    };

    auto run = [&](const QString &matchText, bool walkDates) {
        QList<RegisterEntry> result;
        QString sql;
        QStringList values;
        if (text.isEmpty()) {
            sql = QStringLiteral(
                "SELECT %1, c.name AS category_name FROM transactions t LEFT JOIN categories c ON "
                "t.category_id = c.id WHERE t.deleted_at IS NULL")
                      .arg(columns);
        } else if (walkDates) {
            sql = QStringLiteral(
                "SELECT %1, c.name AS category_name FROM transactions t INDEXED BY "
                "idx_transactions_date LEFT JOIN categories c ON t.category_id = c.id WHERE "
                "t.deleted_at IS NULL AND t.rowid IN (SELECT rowid FROM transactions_fts WHERE "
                "transactions_fts MATCH ?)")
                      .arg(columns);
            values.append(matchText); // always bound, never part of the SQL text
        } else {
            sql = QStringLiteral(
                "SELECT %1, c.name AS category_name FROM transactions t JOIN transactions_fts fts "
                "ON fts.rowid = t.rowid LEFT JOIN categories c ON t.category_id = c.id WHERE "
                "t.deleted_at IS NULL AND transactions_fts MATCH ?")
                      .arg(columns);
            values.append(matchText);
        }
        if (!filter.accountId.isEmpty()) {
            sql += QLatin1String(" AND t.account_id = ?");
            values.append(filter.accountId);
        }
        if (!filter.categoryId.isEmpty()) {
            sql += QLatin1String(" AND t.category_id = ?");
            values.append(filter.categoryId);
        }
        if (filter.from.isValid()) {
            sql += QLatin1String(" AND t.date >= ?");
            values.append(dateValue(filter.from).toString());
        }
        if (filter.to.isValid()) {
            sql += QLatin1String(" AND t.date <= ?");
            values.append(dateValue(filter.to).toString());
        }
        if (filter.cleared.has_value()) {
            // Any non-zero flag is cleared, as the row reader reads it.
            sql += *filter.cleared ? QLatin1String(" AND t.cleared <> 0") : QLatin1String(" AND t.cleared = 0");
        }
        sql += QStringLiteral(" ORDER BY t.date DESC, t.created_at DESC LIMIT %1").arg(searchLimit);

        const QByteArray statement = sql.toUtf8();
        NativeStatement q(db, statement.constData());
        for (qsizetype i = 0; i < values.size(); ++i)
            q.bindText(int(i) + 1, values.at(i));
        while (q.next()) {
            RegisterEntry entry;
            entry.transaction = readTransaction(q);
            entry.categoryName = q.text(20);
            result.append(std::move(entry));
        }
        if (q.failed())
            qCWarning(lcStorage).noquote() << "Searching failed:" << q.errorText();
        return result;
    };

    if (text.isEmpty())
        return run(text, false);

    QString matchText = text;
    bool ok = false;
    qint64 matches = countMatches(matchText, &ok);
    if (!ok) {
        // Not a valid full-text query: try once more with every word as a string.
        matchText = quotedWords(text);
        if (matchText.isEmpty())
            return {};
        matches = countMatches(matchText, &ok);
        if (!ok)
            return {};
    }
    if (matches == 0)
        return {};
    return run(matchText, matches > directJoinLimit);
}

namespace {

void bindTransactionBody(QSqlQuery &q, const Transaction &t)
{
    q.addBindValue(dateValue(t.date));
    q.addBindValue(t.payee);
    q.addBindValue(t.memo);
    q.addBindValue(t.amount);
    q.addBindValue(textOrNull(t.categoryId));
    q.addBindValue(t.checkNumber);
    q.addBindValue(t.cleared ? 1 : 0);
    q.addBindValue(t.reconciled ? 1 : 0);
    q.addBindValue(t.transferLinkId);
    q.addBindValue(t.transferDestAccountId);
    q.addBindValue(t.isSplit ? 1 : 0);
    q.addBindValue(t.recurringId);
    q.addBindValue(t.version);
    q.addBindValue(syncStatusToString(t.syncStatus));
    q.addBindValue(t.serverId);
}

} // namespace

namespace {

const char insertSql[] = "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, "
                         "check_number, cleared, reconciled, transfer_link_id, transfer_dest_account_id, "
                         "is_split, recurring_id, version, sync_status, server_id, created_at, updated_at) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, "
                         "?18, ?19)";

} // namespace

TransactionRepository::BulkInsert::BulkInsert(TransactionRepository *repository) : m_repository(repository)
{
    if (m_repository->m_bulkInserts++ == 0)
        m_repository->m_bulkInsert
            = std::make_unique<NativeStatement>(m_repository->m_database->database(), insertSql);
}

TransactionRepository::BulkInsert::~BulkInsert()
{
    if (--m_repository->m_bulkInserts == 0)
        m_repository->m_bulkInsert.reset();
}

bool TransactionRepository::insert(const Transaction &transaction)
{
    if (!checkInsertId("TransactionRepository::insert", transaction.id))
        return false;
    if (m_bulkInsert && m_bulkInsert->isValid()) {
        // The same values as the driver's statement below binds.
        NativeStatement &q = *m_bulkInsert;
        const Transaction &t = transaction;
        q.bindDriverText(1, t.id);
        q.bindDriverText(2, t.accountId);
        if (t.date.isValid())
            q.bindText(3, dateValue(t.date).toString());
        else
            q.bindNull(3);
        q.bindDriverText(4, t.payee);
        q.bindDriverText(5, t.memo);
        q.bindInt(6, t.amount);
        q.bindTextOrNull(7, t.categoryId);
        q.bindDriverText(8, t.checkNumber);
        q.bindInt(9, t.cleared ? 1 : 0);
        q.bindInt(10, t.reconciled ? 1 : 0);
        q.bindDriverText(11, t.transferLinkId);
        q.bindDriverText(12, t.transferDestAccountId);
        q.bindInt(13, t.isSplit ? 1 : 0);
        q.bindDriverText(14, t.recurringId);
        q.bindInt(15, t.version);
        q.bindText(16, syncStatusToString(t.syncStatus));
        q.bindDriverText(17, t.serverId);
        if (t.createdAt.isValid())
            q.bindText(18, timestampText(t.createdAt));
        else
            q.bindNull(18);
        if (t.updatedAt.isValid())
            q.bindText(19, timestampText(t.updatedAt));
        else
            q.bindNull(19);
        if (!q.exec()) {
            logFailureText("TransactionRepository::insert", q.errorText());
            q.reset();
            return false;
        }
        Q_EMIT transactionsChanged(transaction.accountId);
        return true;
    }
    QSqlDatabase &db = m_database->database();
    // The query's driver pointer is guarded: it turns null when the
    // connection it was prepared on goes away.
    if (!m_insertQuery || m_insertQuery->driver() != db.driver()) {
        m_insertQuery = std::make_unique<QSqlQuery>(db);
        if (!m_insertQuery->prepare(
                QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, memo, amount, "
                               "category_id, check_number, "
                               "cleared, reconciled, transfer_link_id, transfer_dest_account_id, is_split, "
                               "recurring_id, version, "
                               "sync_status, server_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?)"))) {
            logFailure("TransactionRepository::insert", *m_insertQuery);
            m_insertQuery.reset();
            return false;
        }
    }
    QSqlQuery &q = *m_insertQuery;
    q.addBindValue(transaction.id);
    q.addBindValue(transaction.accountId);
    bindTransactionBody(q, transaction);
    q.addBindValue(timestampValue(transaction.createdAt));
    q.addBindValue(timestampValue(transaction.updatedAt));
    const bool ok = q.exec();
    if (!ok)
        logFailure("TransactionRepository::insert", q);
    // Reset the statement so that it holds nothing open between calls.
    q.finish();
    if (!ok)
        return false;
    Q_EMIT transactionsChanged(transaction.accountId);
    return true;
}

bool TransactionRepository::update(const Transaction &transaction)
{
    QSqlQuery q(m_database->database());
    q.prepare(
        QStringLiteral("UPDATE transactions SET date=?, payee=?, memo=?, amount=?, category_id=?, "
                       "check_number=?, cleared=?, reconciled=?, transfer_link_id=?, "
                       "transfer_dest_account_id=?, is_split=?, recurring_id=?, version=?, sync_status=?, "
                       "server_id=?, updated_at=? WHERE id=?"));
    bindTransactionBody(q, transaction);
    q.addBindValue(timestampValue(transaction.updatedAt));
    q.addBindValue(transaction.id);
    if (!q.exec()) {
        logFailure("TransactionRepository::update", q);
        return false;
    }
    Q_EMIT transactionsChanged(transaction.accountId);
    return true;
}

bool TransactionRepository::softDelete(const QString &id)
{
    const std::optional<Transaction> stored = findById(id);
    if (!stored)
        return false;
    if (!SyncedRows::softDelete(
            m_database->database(), "transactions", id, "TransactionRepository::softDelete"))
        return false;
    Q_EMIT transactionsChanged(stored->accountId);
    return true;
}

int TransactionRepository::softDeleteByAccount(const QString &accountId)
{
    const int changed = SyncedRows::softDeleteByAccount(
        m_database->database(), "transactions", accountId, "TransactionRepository::softDeleteByAccount");
    if (changed > 0)
        Q_EMIT transactionsChanged(accountId);
    return changed;
}

int TransactionRepository::restoreByAccount(const QString &accountId, const QString &since)
{
    const int changed = SyncedRows::restoreByAccount(
        m_database->database(), "transactions", accountId, since, "TransactionRepository::restoreByAccount");
    if (changed > 0)
        Q_EMIT transactionsChanged(accountId);
    return changed;
}

bool TransactionRepository::markSynced(const QString &id, const QString &serverId)
{
    return SyncedRows::markSynced(m_database->database(), "transactions", id, serverId);
}

int TransactionRepository::markAllPendingForResync()
{
    const int changed = SyncedRows::markAllPendingForResync(
        m_database->database(), "transactions", "TransactionRepository::markAllPendingForResync");
    if (changed > 0)
        Q_EMIT transactionsChanged(QString());
    return changed;
}

bool TransactionRepository::storeSynced(const Transaction &transaction)
{
    if (!checkInsertId("TransactionRepository::storeSynced", transaction.id))
        return false;
    QSqlQuery q(m_database->database());
    q.prepare(upsertStatement("transactions",
        "id, account_id, date, payee, memo, amount, category_id, check_number, cleared, reconciled, "
        "transfer_link_id, transfer_dest_account_id, is_split, recurring_id, version, sync_status, "
        "server_id, created_at, updated_at, deleted_at"));
    q.addBindValue(transaction.id);
    q.addBindValue(transaction.accountId);
    bindTransactionBody(q, transaction);
    q.addBindValue(timestampValue(transaction.createdAt));
    q.addBindValue(timestampValue(transaction.updatedAt));
    q.addBindValue(transaction.deletedAt ? timestampValue(*transaction.deletedAt) : nullText());
    if (!q.exec()) {
        logFailure("TransactionRepository::storeSynced", q);
        return false;
    }
    Q_EMIT transactionsChanged(transaction.accountId);
    return true;
}
