/*
 * Shows the recurring items in a table and lets the user add, edit, confirm, skip or delete them.
 * Buttons, double clicks and the context menu lead to handlers that call the recurring service or
 * repository and then refresh, which reloads the model and the due count. The constructor doesn't
 * load any rows, so refresh must be called before items appear. Confirming also emits
 * transactionsChanged, so listeners can update their own data.
 */
#include "RecurringScreen.h"

#include "AppState.h"
#include "ColumnFit.h"
#include "RecurringFormDialog.h"
#include "RecurringModel.h"
#include "RecurringRepository.h"
#include "RecurringService.h"
#include "StyleHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

RecurringScreen::RecurringScreen(AppState *appState, QWidget *parent) : QWidget(parent), m_appState(appState)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Recurring Transactions"), this);
    applyFontRoleWithWeight(title, 4, 700);
    header->addWidget(title);
    m_dueLabel = new QLabel(this);
    m_dueLabel->setObjectName(QStringLiteral("dueLabel"));
    applyFontRoleWithWeight(m_dueLabel, 0, 700);
    header->addWidget(m_dueLabel);
    header->addStretch();
    auto *confirmAll = new QPushButton(tr("Confirm All Due"), this);
    confirmAll->setObjectName(QStringLiteral("confirmAllButton"));
    auto *newButton = new QPushButton(tr("New Recurring"), this);
    newButton->setObjectName(QStringLiteral("newRecurringButton"));
    header->addWidget(confirmAll);
    header->addWidget(newButton);
    layout->addLayout(header);

    m_model = new RecurringModel(appState->accountRepository(), this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("recurringView"));
    m_view->setModel(m_model);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->verticalHeader()->hide();
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // With in-place editing off, a double click is free to open the edit form.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Payee takes what the other columns leave.
    new ColumnFit(m_view, { 1 });
    layout->addWidget(m_view, 1);

    connect(confirmAll, &QPushButton::clicked, this, &RecurringScreen::confirmAllDue);
    connect(newButton, &QPushButton::clicked, this, &RecurringScreen::showNewForm);
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            showEditForm(index.row());
    });
    connect(m_view, &QTableView::customContextMenuRequested, this, &RecurringScreen::onContextMenu);
}

void RecurringScreen::refresh()
{
    m_model->setItems(m_appState->recurringService()->allRecurring());
    // The count comes from the service, not from the model's isDue, and the label is emptied when
    // nothing is pending. A count of 3 reads "(3 due)".
    const int due = m_appState->recurringService()->pendingCount();
    if (due <= 0) {
        m_dueLabel->clear();
    } else {
        m_dueLabel->setText(tr("(%n due)", nullptr, due));
        m_dueLabel->setStyleSheet(QStringLiteral("color: #008800;"));
    }
}

int RecurringScreen::currentRow() const
{
    const QModelIndex index = m_view->currentIndex();
    // Returns -1 when no row is current, which the handlers for the selected row take as a signal
    // to do nothing.
    return index.isValid() && index.row() < m_model->rowCount() ? index.row() : -1;
}

void RecurringScreen::confirmAllDue()
{
    // Listeners are told and the table reloaded only if the service reports at least one confirmed
    // item.
    if (m_appState->recurringService()->confirmAllDue() > 0) {
        emit transactionsChanged();
        refresh();
    }
}

void RecurringScreen::showNewForm()
{
    RecurringFormDialog dialog(m_appState, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_appState->recurringRepository()->insert(dialog.recurring()))
        reportSaveFailure();
    // Runs after a failed insert as well, so the table shows what the service returns rather than
    // what was typed.
    refresh();
}

void RecurringScreen::reportSaveFailure()
{
    QMessageBox::warning(this, tr("Could Not Save"), tr("The recurring transaction could not be saved."));
}

void RecurringScreen::showEditForm(int row)
{
    // The row can come from a menu that was open for a while, so it is checked again before
    // itemAt, which has no check of its own.
    if (row < 0 || row >= m_model->rowCount())
        return;
    RecurringFormDialog dialog(m_appState, m_model->itemAt(row), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_appState->recurringRepository()->update(dialog.recurring()))
        reportSaveFailure();
    refresh();
}

void RecurringScreen::confirmSelected()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_appState->recurringService()->confirm(m_model->itemAt(row).id);
    // Skipping emits no such signal; only the two confirm paths do.
    emit transactionsChanged();
    refresh();
}

void RecurringScreen::skipSelected()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_appState->recurringService()->skip(m_model->itemAt(row).id);
    refresh();
}

void RecurringScreen::deleteSelected()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // Copied, not referenced: the message box runs its own event loop, and a refresh during it
    // would replace the model's list and leave a reference dangling.
    const RecurringTransaction item = m_model->itemAt(row);
    QMessageBox box(QMessageBox::Question, tr("Delete"), tr("Delete recurring \"%1\"?").arg(item.payee),
        QMessageBox::Yes | QMessageBox::No, this);
    // The payee is free text; without this, Qt could detect markup in it and render it as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    // Pressing Enter straight away picks No, so deleting takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    m_appState->recurringRepository()->softDelete(item.id);
    refresh();
}

void RecurringScreen::onContextMenu(QPoint pos)
{
    const QModelIndex index = m_view->indexAt(pos);
    if (!index.isValid())
        return;
    // The confirm, skip and delete handlers work on the current row, so the row under the pointer
    // must become current before one of them runs.
    m_view->setCurrentIndex(index);
    const int row = index.row();
    const bool due = m_model->isDue(row);

    QMenu menu(this);
    QAction *edit = menu.addAction(tr("&Edit"));
    QAction *confirm = menu.addAction(tr("&Confirm"));
    confirm->setEnabled(due);
    QAction *skip = menu.addAction(tr("&Skip"));
    skip->setEnabled(due);
    menu.addSeparator();
    QAction *remove = menu.addAction(tr("&Delete"));

    QPointer<RecurringScreen> guard(this);
    // The position is relative to the viewport, not the whole view with its header, so the
    // viewport does the mapping. The result is null if the menu is dismissed without a choice.
    QAction *chosen = menu.exec(m_view->viewport()->mapToGlobal(pos));
    if (!guard || !chosen)
        return;
    if (chosen == edit)
        showEditForm(row);
    else if (chosen == confirm)
        confirmSelected();
    else if (chosen == skip)
        skipSelected();
    else if (chosen == remove)
        deleteSelected();
}
