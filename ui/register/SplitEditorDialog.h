#pragma once

#include "Enumerations.h"
#include "SplitLine.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class AppState;
class QLabel;
class QTableWidget;

// Divides a transaction's signed total over category lines (category,
// amount, memo) and shows what is still unassigned. OK is refused while a
// line with an amount has no category (or one that has since been deleted);
// the line says so. Writes nothing.
class SplitEditorDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplitEditorDialog)

public:
    // total: signed minor units; its sign becomes the sign of every line.
    // appState is not owned. Amounts in cents.
    SplitEditorDialog(
        AppState *appState, qint64 total, const QList<SplitLine> &lines, QWidget *parent = nullptr);
    // As above, in the currency of the transaction's account.
    SplitEditorDialog(AppState *appState, qint64 total, const QList<SplitLine> &lines, Currency currency,
        QWidget *parent = nullptr);
    ~SplitEditorDialog() override;

    // The lines of the table with an amount, each with a fresh id.
    QList<SplitLine> splitLines() const;
    // The first row with an amount but no usable category, or -1.
    int firstRowWithoutCategory() const;

public slots:
    void addRow();
    void removeSelectedRow();
    void updateRemaining();
    void accept() override;

private:
    void buildDialog(const QList<SplitLine> &lines);
    qint64 rowAmount(int row) const;
    void markRow(int row, const QString &problem);
    void clearRowMark(int row);
    void hideProblemWhenNoneMarked();

    AppState *m_appState;
    qint64 m_total = 0;
    Currency m_currency = Currency::USD;
    QTableWidget *m_table = nullptr;
    QLabel *m_remainingLabel = nullptr;
    QLabel *m_problemLabel = nullptr;
    QList<QPair<QString, QString>> m_categoryChoices;
};
