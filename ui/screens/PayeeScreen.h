#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class AppState;
class QLineEdit;
class QListWidget;

// Renames and merges payee texts across the whole ledger. The updates go to
// the transactions table directly, so the screen announces them with
// payeesChanged instead of the repository's change signal.
class PayeeScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayeeScreen)

public:
    explicit PayeeScreen(AppState *appState, QWidget *parent = nullptr);

    void refresh();
    void loadPayees();

public slots:
    void onRename();
    void onMerge();

signals:
    void payeesChanged();

private:
    // Rewrites the payee of every live transaction carrying one of the old
    // texts, all in one SQL transaction. Returns the number of rows changed,
    // or -1 when a statement failed and everything was rolled back.
    int replacePayees(const QStringList &oldTexts, const QString &newText);
    QStringList selectedTexts() const;

    AppState *m_appState;
    QListWidget *m_list = nullptr;
    QLineEdit *m_renameEdit = nullptr;
};
