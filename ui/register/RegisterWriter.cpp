/*
 * Stores register edits so that related rows change together or not at all. Each public write
 * hands its steps to runUnit() as a function returning bool, and the first false rolls everything
 * back. The private helpers write directly and rely on being called inside such a unit. Because a
 * rollback cannot undo changes to objects in memory, the methods that alter the caller's
 * transaction restore it on failure. After a failed write, lastError() holds the message.
 */
#include "RegisterWriter.h"

#include "AppState.h"
#include "Category.h"
#include "CategoryChoice.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "RegisterLog.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QUuid>

namespace {

// The blanks are part of the separator, so "A>B" is one plain name. The first occurrence splits
// the text: "A > B > C" gives the parent "A" and the child "B > C".
const QString kChildSeparator = QStringLiteral(" > ");

} // namespace

RegisterWriter::RegisterWriter(AppState *appState) : m_appState(appState)
{ }

bool RegisterWriter::runUnit(const std::function<bool()> &work)
{
    // Cleared first, so that a message found after work() fails must come from this unit.
    m_lastError.clear();
    Database *db = m_appState->database();
    if (!db->beginTransaction()) {
        m_lastError = tr("The database could not start the change.");
        return false;
    }
    if (!work()) {
        db->rollback();
        // A step that knows the cause has already set its own message; the general one only fills
        // the gap.
        if (m_lastError.isEmpty())
            m_lastError = tr("The database refused the change.");
        qCWarning(lcRegister) << "register write rolled back:" << m_lastError;
        return false;
    }
    if (!db->commit()) {
        db->rollback();
        m_lastError = tr("The database could not complete the change.");
        return false;
    }
    return true;
}

// The result has three outcomes to keep apart: an empty string means no category, an id means a
// match, and nullopt means the text matches nothing.
std::optional<QString> RegisterWriter::findCategory(const QString &text, const QString &typedId) const
{
    CategoryRepository *categories = m_appState->categoryRepository();
    const QString name = text.trimmed();
    if (name.isEmpty())
        return QString();
    // The chosen id is honoured only while its category still shows this text. That keeps the
    // user's pick when several categories share a name, and drops it once the text has been
    // changed.
    if (!typedId.isEmpty()) {
        const std::optional<Category> chosen = categories->findById(typedId);
        if (chosen
            && (chosen->name == name || CategoryChoice::displayName(m_appState, *chosen) == name
                || CategoryChoice::deletedLabel(chosen->name) == name))
            return typedId;
    }
    const QList<Category> live = categories->findAll();
    QString parentName;
    QString childName = name;
    const int separator = name.indexOf(kChildSeparator);
    if (separator >= 0) {
        parentName = name.left(separator).trimmed();
        childName = name.mid(separator + kChildSeparator.size()).trimmed();
    }
    // Exact spelling first, then the same name in other letter case.
    for (const Qt::CaseSensitivity sensitivity : { Qt::CaseSensitive, Qt::CaseInsensitive }) {
        // The whole text is compared with plain names before it is read as a path, so a category
        // whose own name contains " > " is found first. Exact case is tried for both forms before
        // case is ignored: with "Food" and "food" both live, typing "food" picks the second.
        for (const Category &category : live) {
            if (category.name.compare(name, sensitivity) == 0)
                return category.id;
        }
        if (separator < 0)
            continue;
        for (const Category &category : live) {
            if (category.name.compare(childName, sensitivity) != 0 || category.parentId.isEmpty())
                continue;
            const std::optional<Category> parent = categories->findById(category.parentId);
            // A child whose parent is missing or deleted does not match by path, though its plain
            // name still does.
            if (parent && !parent->deletedAt && parent->name.compare(parentName, sensitivity) == 0)
                return category.id;
        }
    }
    return std::nullopt;
}

std::optional<QString> RegisterWriter::createCategory(
    const QString &name, const QString &parentId, CategoryType type)
{
    Category category;
    category.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    category.name = name;
    category.parentId = parentId;
    category.type = type;
    category.createdAt = QDateTime::currentDateTimeUtc();
    category.updatedAt = category.createdAt;
    if (!m_appState->categoryRepository()->insert(category)) {
        m_lastError = tr("The category \"%1\" could not be created.").arg(name);
        return std::nullopt;
    }
    return category.id;
}

// The child is not looked up here, so findCategory() should have found nothing first, or a second
// category of that name is created. "Auto > Fuel" with amount -4500 reuses a live "Auto" or
// creates it, then adds "Fuel", with Expense as the type of whatever is created.
std::optional<QString> RegisterWriter::createFromText(const QString &text, qint64 amount)
{
    const QString name = text.trimmed();
    // Zero counts as an expense; only a positive amount gives an income category.
    const CategoryType type = amount > 0 ? CategoryType::Income : CategoryType::Expense;
    const int separator = name.indexOf(kChildSeparator);
    if (separator < 0)
        return createCategory(name, QString(), type);
    const QString parentName = name.left(separator).trimmed();
    const QString childName = name.mid(separator + kChildSeparator.size()).trimmed();
    // The parent must be settled first because the child stores its id.
    std::optional<QString> parentId = findCategory(parentName, QString());
    if (!parentId || parentId->isEmpty())
        parentId = createCategory(parentName, QString(), type);
    if (!parentId)
        return std::nullopt;
    if (childName.isEmpty())
        return parentId;
    return createCategory(childName, *parentId, type);
}

bool RegisterWriter::fileUnderNewCategory(Transaction &transaction, const QString &newCategory)
{
    // A blank name is a success and leaves the transaction's category as it was.
    if (newCategory.trimmed().isEmpty())
        return true;
    // The sign of the amount decides the new category's type, so the amount must be set before
    // this call.
    const std::optional<QString> created = createFromText(newCategory, transaction.amount);
    if (!created)
        return false;
    transaction.categoryId = *created;
    return true;
}

bool RegisterWriter::insertNew(
    Transaction &transaction, const QString &newCategory, std::optional<Transaction> leg)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    const QString typedId = transaction.categoryId;
    const bool ok = runUnit([&]() {
        if (!fileUnderNewCategory(transaction, newCategory))
            return false;
        // Both rows are stored with the link fields they arrive with; unlike updateEdited(),
        // nothing here connects them.
        if (leg && !repo->insert(*leg))
            return false;
        return repo->insert(transaction);
    });
    // The rollback also removed the new category, so its id must not stay in the caller's
    // transaction.
    if (!ok)
        transaction.categoryId = typedId;
    return ok;
}

// Copies only the date and the negated amount: a row of -2500 makes its other leg 2500. A missing
// or deleted other leg counts as success, so it does not block saving the row.
bool RegisterWriter::mirrorLinkedLeg(const Transaction &transaction)
{
    if (transaction.transferLinkId.isEmpty())
        return true;
    TransactionRepository *repo = m_appState->transactionRepository();
    std::optional<Transaction> other = repo->findById(transaction.transferLinkId);
    if (!other || other->deletedAt)
        return true;
    // Legs that already agree are not written, so the version does not rise and the row is not
    // marked Pending for nothing.
    if (other->date == transaction.date && other->amount == -transaction.amount)
        return true;
    other->date = transaction.date;
    other->amount = -transaction.amount;
    other->version += 1;
    other->updatedAt = QDateTime::currentDateTimeUtc();
    other->syncStatus = SyncStatus::Pending;
    return repo->update(*other);
}

bool RegisterWriter::updateEdited(
    Transaction &transaction, const QString &newCategory, const TransferEdit &transfer)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    // The steps below may change the category and both transfer fields, so the whole transaction
    // is kept for restoring.
    const Transaction before = transaction;
    const bool ok = runUnit([&]() {
        if (!fileUnderNewCategory(transaction, newCategory))
            return false;
        // Removal comes before linking because it reads the old leg's id from transferLinkId,
        // which a new leg overwrites. With both requested, one leg replaces the other.
        if (transfer.removeLeg && !transaction.transferLinkId.isEmpty()) {
            const std::optional<Transaction> other = repo->findById(transaction.transferLinkId);
            if (other && !other->deletedAt && !repo->softDelete(other->id))
                return false;
            transaction.transferLinkId.clear();
            transaction.transferDestAccountId.clear();
        }
        if (transfer.newLeg) {
            // The link is set on a copy because transfer is const. The caller must already have
            // given the leg its id, account, date and amount.
            Transaction leg = *transfer.newLeg;
            leg.transferLinkId = transaction.id;
            if (!repo->insert(leg))
                return false;
            transaction.transferLinkId = leg.id;
            transaction.transferDestAccountId = leg.accountId;
        }
        if (!repo->update(transaction))
            return false;
        // A new leg is stored as the caller filled it in, so only a kept one is mirrored. After a
        // removal the link is empty and the mirror does nothing.
        return transfer.newLeg ? true : mirrorLinkedLeg(transaction);
    });
    if (!ok)
        transaction = before;
    return ok;
}

bool RegisterWriter::deleteWithLinkedLeg(const Transaction &transaction)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    return runUnit([&]() {
        if (!transaction.transferLinkId.isEmpty()) {
            const std::optional<Transaction> other = repo->findById(transaction.transferLinkId);
            // A leg that is missing or already deleted is passed over, so the row itself can still
            // be deleted.
            if (other && !other->deletedAt && !repo->softDelete(other->id))
                return false;
        }
        return repo->softDelete(transaction.id);
    });
}

bool RegisterWriter::saveWithSplits(const Transaction &transaction, bool isNew, const QList<SplitLine> &lines)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    SplitLineRepository *splits = m_appState->splitLineRepository();
    return runUnit([&]() {
        if (isNew ? !repo->insert(transaction) : !repo->update(transaction))
            return false;
        if (!isNew && !mirrorLinkedLeg(transaction))
            return false;
        // Old lines are deleted before the new ones go in, so an empty list leaves the transaction
        // without split lines. If a later insert fails, the rollback brings the old lines back.
        if (!splits->deleteByTransaction(transaction.id))
            return false;
        for (SplitLine line : lines) {
            line.transactionId = transaction.id;
            if (!splits->insert(line)) {
                m_lastError = tr("A split line could not be saved.");
                return false;
            }
        }
        return true;
    });
}

// Leaves a linked leg untouched. A change of date or amount on a transfer needs updateEdited() or
// saveWithSplits() to keep both sides equal.
bool RegisterWriter::updateSingle(const Transaction &transaction)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    return runUnit([&]() { return repo->update(transaction); });
}
