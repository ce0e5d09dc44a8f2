#pragma once

#include <QCompleter>

class QAbstractItemModel;

// A completer on which Tab or Shift+Tab, while its popup is open, takes the
// highlighted completion and moves on to the next or previous register field
// (inside the two-line payee editor: to the memo line). With takeBestMatch
// set, Tab takes a completion also when none is highlighted: the first that
// begins with the typed text, else the first shown.
class TabCompleter final : public QCompleter
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabCompleter)

public:
    explicit TabCompleter(QObject *parent = nullptr);
    TabCompleter(const QStringList &words, QObject *parent = nullptr);
    TabCompleter(QAbstractItemModel *model, QObject *parent = nullptr);

    void setTakeBestMatch(bool on) { m_takeBestMatch = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString completionToTake() const;

    bool m_takeBestMatch = false;
};
