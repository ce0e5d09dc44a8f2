#pragma once

#include <QPointer>
#include <QTableView>

class RegisterScreen;

// The register's table: Tab and Shift+Tab move between the fields of the
// current row, arrow keys never land on the Balance column, and typing on
// the table without an open editor never jumps to another row.
class RegisterTableView final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterTableView)

public:
    explicit RegisterTableView(QWidget *parent = nullptr);

    // Not owned; set by the register screen right after construction.
    void setScreen(RegisterScreen *screen) { m_screen = screen; }
    RegisterScreen *screen() const { return m_screen; }
    // True while an editor is open.
    bool isEditing() const { return state() == EditingState; }
    // True between Tab closing a cell's editor and the next field opening.
    bool isMovingToNextField() const { return m_pendingMoves > 0; }

    // No type-ahead search: a letter typed on the table must not move the
    // current cell to another row and discard the entry being typed.
    void keyboardSearch(const QString &search) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget *editor) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    bool focusInsidePayeeMemoEditor() const;

    QPointer<RegisterScreen> m_screen;
    int m_pendingMoves = 0;
};
