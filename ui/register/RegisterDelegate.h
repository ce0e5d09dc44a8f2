#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class AppState;
class QLineEdit;
class RegisterModel;

// The register's item delegate: the in-cell editor of each column, the
// transfer of texts between editors and the model's edit buffer, the payee
// auto-fill of a new entry and the two-line painting (memo under payee).
class RegisterDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterDelegate)

public:
    // Row heights at the current font scale: 36 and 52 pixels at the usual
    // sizes, more when the text needs it. The first line of a two-line row
    // is a single line's height.
    static int singleLineHeight();
    static int twoLineHeight();

    // appState is not owned.
    RegisterDelegate(AppState *appState, QObject *parent = nullptr);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Marks the editor as released before it is deleted later, so that a
    // queued close for it is recognised and ignored.
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    QString accountId() const { return m_accountId; }
    void setAccountId(const QString &accountId) { m_accountId = accountId; }
    bool twoLineMode() const { return m_twoLineMode; }
    void setTwoLineMode(bool on) { m_twoLineMode = on; }

    // Fills amount, category and memo of the blank row from the payee's
    // newest transaction in the account, leaving alone what the user typed.
    void autoFillFromPayee(
        const QModelIndex &index, const QString &payee, QLineEdit *payeeEdit = nullptr) const;
    void attachTabCompleter(QLineEdit *lineEdit, const QStringList &words, const QModelIndex &index) const;

    // The payee word list: transfer entries of the other accounts, then the
    // stored payees.
    QStringList payeeWords() const;

    // The hint for date text that names no date.
    static QString dateRefusedText(const QString &text);

signals:
    // A cell kept its editor open because it cannot take the typed text.
    void textRefused(const QString &message) const;

protected:
    // Shift+Tab arrives as Tab with the Shift modifier on some systems; it
    // moves back like Backtab.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Returns whether anything in the buffer changed.
    bool applyAutoFill(RegisterModel *model, int row, const QString &payee) const;

    AppState *m_appState;
    QString m_accountId;
    bool m_twoLineMode = false;
};
