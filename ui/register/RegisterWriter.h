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

// Writes what the register commits. Every operation is one unit: all of its
// rows (both legs of a transfer, a transaction and its split lines, a
// category created for a typed name) are written in one SQL transaction and
// rolled back together when any statement fails.
class RegisterWriter final
{
    Q_DECLARE_TR_FUNCTIONS(RegisterWriter)

public:
    explicit RegisterWriter(AppState *appState);

    // Category id for the text typed in a category cell: an empty text is
    // uncategorised; typedId counts only while it still names a category
    // shown with that text; then the own name, then the part after " > ";
    // an unknown name is created (under its parent for "Parent > Child"),
    // as an income category for a deposit and an expense one otherwise.
    // Must run inside a unit when create is true.
    std::optional<QString> resolveCategory(
        const QString &text, const QString &typedId, qint64 amount, bool create);

    // A new transaction; with leg, the other side of a transfer (inserted
    // first). categoryText is resolved inside the same unit; on success
    // transaction holds the category id that was stored.
    bool insertNew(Transaction &transaction, const QString &categoryText, std::optional<Transaction> leg);
    // An edited transaction. When resolveCategoryText is set, its category
    // comes from categoryText (and typedId). The other leg of a transfer
    // follows the date and the negated amount.
    // On success transaction holds the category id that was stored.
    bool updateEdited(Transaction &transaction, bool resolveCategoryText, const QString &categoryText);
    // Soft-deletes a transaction and, for a transfer, its other leg.
    bool deleteWithLinkedLeg(const Transaction &transaction);
    // Stores a transaction (insert or update) and replaces its split lines.
    bool saveWithSplits(const Transaction &transaction, bool isNew, const QList<SplitLine> &lines);
    bool updateSingle(const Transaction &transaction);

    // Text of the last failure, for the user.
    QString lastError() const { return m_lastError; }

private:
    bool runUnit(const std::function<bool()> &work);
    QString displayName(const Category &category) const;
    std::optional<QString> createCategory(const QString &name, const QString &parentId, CategoryType type);
    bool mirrorLinkedLeg(const Transaction &transaction);

    AppState *m_appState;
    QString m_lastError;
};
