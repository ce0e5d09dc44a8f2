#pragma once

#include <QCoreApplication>
#include <QString>

class AppState;

// Deletes a category the way its confirmation says: in one SQL transaction
// the category is soft-deleted and the live transactions and recurring
// transactions filed under it become uncategorized (and are marked for
// sync). Split lines keep their category, deleted or not, because every line
// must have one. Subcategories are categories of their own and keep their
// rows. A failure rolls everything back.
class CategoryDeletion final
{
    Q_DECLARE_TR_FUNCTIONS(CategoryDeletion)

public:
    explicit CategoryDeletion(AppState *appState);

    bool run(const QString &categoryId);
    QString lastError() const { return m_lastError; }

private:
    bool uncategorize(const QString &categoryId, QStringList &touchedAccounts, bool &touchedRecurring);

    AppState *m_appState;
    QString m_lastError;
};
