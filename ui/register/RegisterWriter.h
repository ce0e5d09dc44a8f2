#pragma once

#include "Enumerations.h"
#include "SplitLine.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppState;
struct Category;

// Writes what the register (and the windows that edit its rows) commits.
// Every operation is one unit: all of its rows (both legs of a transfer, a
// transaction and its split lines, a category created for a typed name) are
// written in one SQL transaction and rolled back together when any statement
// fails.
class RegisterWriter final
{
    Q_DECLARE_TR_FUNCTIONS(RegisterWriter)

public:
    explicit RegisterWriter(AppState *appState);

    // The category a typed text names: empty for an empty text; typedId
    // while it names a category (deleted ones included) shown with that
    // text; then a live category of that name or "Parent > Name". Nothing
    // when the text names no category.
    std::optional<QString> findCategory(const QString &text, const QString &typedId) const;

    // How an edited row's transfer changes. The other leg is always written
    // in the same unit as the row.
    struct TransferEdit
    {
        // The row's current other leg is deleted and its link fields cleared.
        bool removeLeg = false;
        // A new other leg, inserted and linked to the row.
        std::optional<Transaction> newLeg;
    };

    // A new transaction; with leg, the other side of a transfer (inserted
    // first). A non-empty newCategory is created first (under its parent for
    // "Parent > Child") and the transaction filed under it; on success
    // transaction holds the category id that was stored.
    bool insertNew(Transaction &transaction, const QString &newCategory, std::optional<Transaction> leg);
    // An edited transaction, with newCategory as for insertNew. A kept
    // transfer's other leg follows the date and the negated amount.
    bool updateEdited(Transaction &transaction, const QString &newCategory, const TransferEdit &transfer);
    // Soft-deletes a transaction and, for a transfer, its other leg.
    bool deleteWithLinkedLeg(const Transaction &transaction);
    // Stores a transaction (insert or update) and replaces its split lines;
    // an updated transfer leg moves its other leg along.
    bool saveWithSplits(const Transaction &transaction, bool isNew, const QList<SplitLine> &lines);
    bool updateSingle(const Transaction &transaction);

    // Text of the last failure, for the user.
    QString lastError() const { return m_lastError; }

private:
    bool runUnit(const std::function<bool()> &work);
    std::optional<QString> createCategory(const QString &name, const QString &parentId, CategoryType type);
    std::optional<QString> createFromText(const QString &text, qint64 amount);
    bool fileUnderNewCategory(Transaction &transaction, const QString &newCategory);
    bool mirrorLinkedLeg(const Transaction &transaction);

    AppState *m_appState;
    QString m_lastError;
};
