/*
 * Maps Category records to rows of the categories table and back, and emits categoriesChanged()
 * after writes other than markSynced(). Reads pass through one select helper that expands the
 * column list and converts the rows. The three full-row writes share the binding of the twelve
 * middle columns and add the id, times and deletion mark around it, each in its own statement's
 * order. Soft deletion and sync marking are left to SyncedRows.
 */
#include "CategoryRepository.h"

#include "Database.h"
#include "SqlValues.h"
#include "SyncedRows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace SqlValues;

namespace {

// readCategory() addresses these columns by position, from id at 0 to deleted_at at 15, so the two
// have to be changed together.
const QString columns
    = QStringLiteral("id, name, category_type, parent_id, is_tax_relevant, tax_category, icon, "
                     "color, is_default, account_id, version, sync_status, server_id, "
                     "created_at, updated_at, deleted_at");

// A NULL parent_id or account_id turns into an empty string, which is how the record says that
// there is none. The query must already stand on a row.
Category readCategory(const QSqlQuery &q)
{
    Category c;
    c.id = q.value(0).toString();
    c.name = q.value(1).toString();
    c.type = categoryTypeFromString(q.value(2).toString());
    c.parentId = q.value(3).toString();
    c.isTaxRelevant = readFlag(q.value(4));
    c.taxCategory = q.value(5).toString();
    c.icon = q.value(6).toString();
    c.color = q.value(7).toString();
    c.isDefault = readFlag(q.value(8));
    c.accountId = q.value(9).toString();
    c.version = q.value(10).toInt();
    c.syncStatus = syncStatusFromString(q.value(11).toString());
    c.serverId = q.value(12).toString();
    c.createdAt = readTimestamp(q.value(13));
    c.updatedAt = readTimestamp(q.value(14));
    c.deletedAt = readOptionalTimestamp(q.value(15));
    return c;
}

// Values are bound in the order of the question marks; only the column list is put into the SQL
// text. An empty list can mean that nothing matched or that the statement failed.
QList<Category> selectCategories(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QList<Category> result;
    QSqlQuery q(db);
    // One pass over the rows is enough, so the driver need not buffer them for moving back.
    q.setForwardOnly(true);
    q.prepare(sql.arg(columns));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return result;
    while (q.next())
        result.append(readCategory(q));
    return result;
}

// Binds twelve values, from name to server_id, and neither the id nor any time. insert() and
// storeSynced() put the id before them, update() puts it at the end, so the id cannot be part of
// this shared run. A new column here must be added to all three statements at the same place.
void bindCategoryBody(QSqlQuery &q, const Category &c)
{
    q.addBindValue(c.name);
    q.addBindValue(categoryTypeToString(c.type));
    // An empty parent must go in as NULL rather than as an empty text, which would be a value of
    // its own to SQL conditions; accountId below is treated the same way.
    q.addBindValue(textOrNull(c.parentId));
    q.addBindValue(c.isTaxRelevant ? 1 : 0);
    q.addBindValue(c.taxCategory);
    q.addBindValue(c.icon);
    q.addBindValue(c.color);
    q.addBindValue(c.isDefault ? 1 : 0);
    q.addBindValue(textOrNull(c.accountId));
    q.addBindValue(c.version);
    q.addBindValue(syncStatusToString(c.syncStatus));
    q.addBindValue(c.serverId);
}

} // namespace

// Keeps a plain pointer to the database without owning it; the database must live longer than the
// repository.
CategoryRepository::CategoryRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

// COUNT(*) gives one row even for an empty table, so a missing row means an error. That also
// returns 0, and callers cannot tell the two cases apart.
int CategoryRepository::countActive() const
{
    QSqlQuery q(m_database->database());
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL")) && q.next())
        return q.value(0).toInt();
    return 0;
}

QList<Category> CategoryRepository::findAll() const
{
    return selectCategories(m_database->database(),
        QStringLiteral("SELECT %1 FROM categories WHERE deleted_at IS NULL ORDER BY name"));
}

// Finds soft-deleted categories too; deletedAt in the result tells them from live ones.
std::optional<Category> CategoryRepository::findById(const QString &id) const
{
    const QList<Category> rows = selectCategories(
        m_database->database(), QStringLiteral("SELECT %1 FROM categories WHERE id = ?"), { id });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// The name is the category's own, so children of different parents can share it, and the parent is
// not considered here. Deleted categories are passed over.
std::optional<Category> CategoryRepository::findByName(const QString &name) const
{
    // rowid order is the order of insertion, so the first stored one wins.
    const QList<Category> rows = selectCategories(m_database->database(),
        QStringLiteral(
            "SELECT %1 FROM categories WHERE name = ? AND deleted_at IS NULL ORDER BY rowid LIMIT 1"),
        { name });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Deleted rows are included when they are pending, and the order of the rows is not defined.
QList<Category> CategoryRepository::findPendingSync() const
{
    return selectCategories(
        m_database->database(), QStringLiteral("SELECT %1 FROM categories WHERE sync_status = 'pending'"));
}

// Binds 1 + 12 + 2 = 15 values for the 15 placeholders. The deletion time is not among them, so a
// deletedAt in the record is not stored.
bool CategoryRepository::insert(const Category &category)
{
    if (!checkInsertId("CategoryRepository::insert", category.id))
        return false;
    QSqlQuery q(m_database->database());
    q.prepare(
        QStringLiteral("INSERT INTO categories (id, name, category_type, parent_id, is_tax_relevant, "
                       "tax_category, icon, color, is_default, account_id, version, sync_status, server_id, "
                       "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(category.id);
    bindCategoryBody(q, category);
    q.addBindValue(timestampValue(category.createdAt));
    q.addBindValue(timestampValue(category.updatedAt));
    if (!q.exec()) {
        logFailure("CategoryRepository::insert", q);
        return false;
    }
    Q_EMIT categoriesChanged();
    return true;
}

// Stores version and sync status just as they are in the record, so the caller has to set them
// beforehand. The creation and deletion times keep what the row holds. An id that matches no row
// still counts as success.
bool CategoryRepository::update(const Category &category)
{
    QSqlQuery q(m_database->database());
    q.prepare(QStringLiteral("UPDATE categories SET name=?, category_type=?, parent_id=?, is_tax_relevant=?, "
                             "tax_category=?, icon=?, color=?, is_default=?, account_id=?, version=?, "
                             "sync_status=?, server_id=?, updated_at=? WHERE id=?"));
    bindCategoryBody(q, category);
    // These two follow the shared twelve: updated_at closes the SET list and the id belongs to the
    // WHERE clause.
    q.addBindValue(timestampValue(category.updatedAt));
    q.addBindValue(category.id);
    if (!q.exec()) {
        logFailure("CategoryRepository::update", q);
        return false;
    }
    Q_EMIT categoriesChanged();
    return true;
}

// The row is addressed by table name and id in the shared helper; listeners hear of it only when
// that reports success.
bool CategoryRepository::softDelete(const QString &id)
{
    if (!SyncedRows::softDelete(m_database->database(), "categories", id, "CategoryRepository::softDelete"))
        return false;
    Q_EMIT categoriesChanged();
    return true;
}

// Passes on the helper's result and emits nothing, unlike the other writes.
bool CategoryRepository::markSynced(const QString &id, const QString &serverId)
{
    return SyncedRows::markSynced(m_database->database(), "categories", id, serverId);
}

// Emits one signal for all the rows together, and none when the count is not above zero.
int CategoryRepository::markAllPendingForResync()
{
    const int changed = SyncedRows::markAllPendingForResync(
        m_database->database(), "categories", "CategoryRepository::markAllPendingForResync");
    if (changed > 0)
        Q_EMIT categoriesChanged();
    return changed;
}

// Writes the full record, deletion time included, where insert() and update() leave that out.
bool CategoryRepository::storeSynced(const Category &category)
{
    if (!checkInsertId("CategoryRepository::storeSynced", category.id))
        return false;
    QSqlQuery q(m_database->database());
    // These 16 names have to match the binding below: the id, the shared twelve, the two times and
    // the deletion time.
    q.prepare(upsertStatement("categories",
        "id, name, category_type, parent_id, is_tax_relevant, tax_category, icon, color, is_default, "
        "account_id, version, sync_status, server_id, created_at, updated_at, deleted_at"));
    q.addBindValue(category.id);
    bindCategoryBody(q, category);
    q.addBindValue(timestampValue(category.createdAt));
    q.addBindValue(timestampValue(category.updatedAt));
    // A live category binds a null here, since leaving the value out would leave the last
    // placeholder unfilled.
    q.addBindValue(category.deletedAt ? timestampValue(*category.deletedAt) : nullText());
    if (!q.exec()) {
        logFailure("CategoryRepository::storeSynced", q);
        return false;
    }
    Q_EMIT categoriesChanged();
    return true;
}
