#include "RegisterWriter.h"

#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include "RegisterLog.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

namespace {

const QString kChildSeparator = QStringLiteral(" > ");

} // namespace

RegisterWriter::RegisterWriter(AppState *appState) : m_appState(appState)
{ }

bool RegisterWriter::runUnit(const std::function<bool()> &work)
{
    m_lastError.clear();
    Database *db = m_appState->database();
    if (!db->beginTransaction()) {
        m_lastError = tr("The database could not start the change.");
        return false;
    }
    if (!work()) {
        db->rollback();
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

QString RegisterWriter::displayName(const Category &category) const
{
    if (!category.parentId.isEmpty()) {
        const std::optional<Category> parent = m_appState->categoryRepository()->findById(category.parentId);
        if (parent && !parent->deletedAt)
            return parent->name + kChildSeparator + category.name;
    }
    return category.name;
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

std::optional<QString> RegisterWriter::resolveCategory(
    const QString &text, const QString &typedId, qint64 amount, bool create)
{
    CategoryRepository *categories = m_appState->categoryRepository();
    const QString name = text.trimmed();
    if (name.isEmpty())
        return QString();
    if (!typedId.isEmpty()) {
        const std::optional<Category> chosen = categories->findById(typedId);
        if (chosen && !chosen->deletedAt && (displayName(*chosen) == name || chosen->name == name))
            return typedId;
    }
    if (const std::optional<Category> found = categories->findByName(name))
        return found->id;
    const int separator = name.indexOf(kChildSeparator);
    QString parentName;
    QString childName = name;
    if (separator >= 0) {
        parentName = name.left(separator).trimmed();
        childName = name.mid(separator + kChildSeparator.size()).trimmed();
        if (const std::optional<Category> found = categories->findByName(childName))
            return found->id;
    }
    if (!create)
        return QString();
    const CategoryType type = amount > 0 ? CategoryType::Income : CategoryType::Expense;
    QString parentId;
    if (!parentName.isEmpty()) {
        if (const std::optional<Category> parent = categories->findByName(parentName)) {
            parentId = parent->id;
        } else {
            const std::optional<QString> created = createCategory(parentName, QString(), type);
            if (!created)
                return std::nullopt;
            parentId = *created;
        }
    }
    if (childName.isEmpty())
        return parentId;
    return createCategory(childName, parentId, type);
}

bool RegisterWriter::insertNew(
    Transaction &transaction, const QString &categoryText, std::optional<Transaction> leg)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    const QString typedId = transaction.categoryId;
    const bool ok = runUnit([&]() {
        const std::optional<QString> category
            = resolveCategory(categoryText, transaction.categoryId, transaction.amount, true);
        if (!category)
            return false;
        transaction.categoryId = *category;
        if (leg && !repo->insert(*leg))
            return false;
        return repo->insert(transaction);
    });
    if (!ok)
        transaction.categoryId = typedId;
    return ok;
}

bool RegisterWriter::mirrorLinkedLeg(const Transaction &transaction)
{
    if (transaction.transferLinkId.isEmpty())
        return true;
    TransactionRepository *repo = m_appState->transactionRepository();
    std::optional<Transaction> other = repo->findById(transaction.transferLinkId);
    if (!other || other->deletedAt)
        return true;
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
    Transaction &transaction, bool resolveCategoryText, const QString &categoryText)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    const QString typedId = transaction.categoryId;
    const bool ok = runUnit([&]() {
        if (resolveCategoryText) {
            const std::optional<QString> category
                = resolveCategory(categoryText, transaction.categoryId, transaction.amount, true);
            if (!category)
                return false;
            transaction.categoryId = *category;
        }
        if (!repo->update(transaction))
            return false;
        return mirrorLinkedLeg(transaction);
    });
    if (!ok)
        transaction.categoryId = typedId;
    return ok;
}

bool RegisterWriter::deleteWithLinkedLeg(const Transaction &transaction)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    return runUnit([&]() {
        if (!transaction.transferLinkId.isEmpty()) {
            const std::optional<Transaction> other = repo->findById(transaction.transferLinkId);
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

bool RegisterWriter::updateSingle(const Transaction &transaction)
{
    TransactionRepository *repo = m_appState->transactionRepository();
    return runUnit([&]() { return repo->update(transaction); });
}
