/*
 * Lists the distinct payee texts of the ledger and replaces the selected ones with a single text.
 * Rename and merge both end in replacePayees(), which runs one UPDATE per old text inside a
 * database transaction; they differ in how the new text is found and in the confirmation a merge
 * asks for. After a successful write the list is loaded again and payeesChanged is sent; after a
 * failed one the list is loaded without the signal.
 */
#include "PayeeScreen.h"

#include "AppState.h"
#include "Database.h"
#include "StyleHelpers.h"
#include "TransactionRepository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcPayees, "tallyworth.screens.payees")

PayeeScreen::PayeeScreen(AppState *appState, QWidget *parent) : QWidget(parent), m_appState(appState)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    auto *title = new QLabel(tr("Payee Management"), this);
    applyFontRoleWithWeight(title, 4, 700);
    layout->addWidget(title);
    layout->addSpacing(8);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("payeeList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_list, 1);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Rename to:"), this));
    m_renameEdit = new QLineEdit(this);
    m_renameEdit->setObjectName(QStringLiteral("renameEdit"));
    row->addWidget(m_renameEdit, 1);
    auto *rename = new QPushButton(tr("Rename Selected"), this);
    rename->setObjectName(QStringLiteral("renameButton"));
    auto *merge = new QPushButton(tr("Merge Selected"), this);
    merge->setObjectName(QStringLiteral("mergeButton"));
    row->addWidget(rename);
    row->addWidget(merge);
    layout->addLayout(row);

    connect(rename, &QPushButton::clicked, this, &PayeeScreen::onRename);
    connect(merge, &QPushButton::clicked, this, &PayeeScreen::onMerge);
}

void PayeeScreen::refresh()
{
    loadPayees();
}

// clear() also drops the selection, so nothing is selected after a rename or merge; the text in
// the rename field stays.
void PayeeScreen::loadPayees()
{
    m_list->clear();
    m_list->addItems(m_appState->transactionRepository()->distinctPayees());
}

QStringList PayeeScreen::selectedTexts() const
{
    QStringList texts;
    const QList<QListWidgetItem *> items = m_list->selectedItems();
    for (const QListWidgetItem *item : items)
        texts.append(item->text());
    return texts;
}

int PayeeScreen::replacePayees(const QStringList &oldTexts, const QString &newText)
{
    Database *database = m_appState->database();
    if (!database->beginTransaction())
        return -1;

    QSqlQuery query(database->database());
    bool ok = query.prepare(QStringLiteral(
        "UPDATE transactions SET payee = ?, updated_at = datetime('now'), sync_status = 'pending' "
        "WHERE payee = ? AND deleted_at IS NULL"));
    int changed = 0;
    for (const QString &oldText : oldTexts) {
        if (!ok)
            break;
        // Rows that already carry the new text are left alone, or they would be marked pending and
        // counted without a real change. Merging "A" (4 rows) and "B" (3 rows) into "A" updates
        // the 3 rows of "B" and returns 3.
        if (oldText == newText)
            continue;
        query.bindValue(0, newText);
        query.bindValue(1, oldText);
        ok = query.exec();
        // numRowsAffected() gives -1 when the count is unknown, which must not lower the sum.
        if (ok)
            changed += qMax(0, query.numRowsAffected());
    }
    if (!ok) {
        qCWarning(lcPayees) << "Payee update failed:" << query.lastError().text();
        // Ends the statement first, because an unfinished one can keep SQLite from closing the
        // transaction.
        query.finish();
        database->rollback();
        return -1;
    }
    query.finish();
    if (!database->commit()) {
        database->rollback();
        return -1;
    }
    return changed;
}

void PayeeScreen::onRename()
{
    const QString newText = m_renameEdit->text().trimmed();
    if (newText.isEmpty())
        return;
    const QStringList selected = selectedTexts();
    if (selected.isEmpty())
        return;

    const int changed = replacePayees(selected, newText);
    if (changed < 0) {
        QMessageBox::warning(this, tr("Rename Failed"),
            tr("The payees could not be renamed. No transaction was changed."), QMessageBox::Ok);
        loadPayees();
        return;
    }
    QMessageBox::information(
        this, tr("Rename Complete"), tr("Renamed %n transaction(s).", nullptr, changed), QMessageBox::Ok);
    loadPayees();
    emit payeesChanged();
}

void PayeeScreen::onMerge()
{
    const QStringList selected = selectedTexts();
    if (selected.size() < 2) {
        QMessageBox::information(this, tr("Merge"), tr("Select 2 or more payees to merge."), QMessageBox::Ok);
        return;
    }
    // With an empty rename field the first selected payee becomes the target, and replacePayees()
    // then skips it.
    QString target = m_renameEdit->text().trimmed();
    if (target.isEmpty())
        target = selected.constFirst();

    // The count is filled in before the payee, so a payee text that itself contains %1 is not
    // taken for a placeholder.
    QMessageBox question(QMessageBox::Question, tr("Merge Payees"),
        tr("Merge %1 payees into \"%2\"?").arg(selected.size()).arg(target),
        QMessageBox::Yes | QMessageBox::No, this);
    // A payee is free text; as plain text it is shown as typed and not read as rich text.
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;

    const int changed = replacePayees(selected, target);
    if (changed < 0) {
        QMessageBox::warning(this, tr("Merge Failed"),
            tr("The payees could not be merged. No transaction was changed."), QMessageBox::Ok);
        loadPayees();
        return;
    }
    QMessageBox::information(
        this, tr("Merge Complete"), tr("Merged %n transaction(s).", nullptr, changed), QMessageBox::Ok);
    loadPayees();
    emit payeesChanged();
}
