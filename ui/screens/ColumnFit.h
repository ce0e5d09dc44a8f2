#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QHeaderView;
class QTimer;

// Sizes the columns of a table or tree view to what they show, in whatever
// language and font size: each column as wide as its title (with room for
// the sort arrow) and the widest of its cells, the stretch columns sharing
// what the view has left but never narrower than their title. When even
// that does not fit, the view scrolls sideways instead of cutting titles.
// Fits again when the view is resized, its font changes or its rows change;
// a column the user drags keeps that width until the next of these.
class ColumnFit final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColumnFit)

public:
    // A child of view; the stretch columns share the slack equally.
    ColumnFit(QAbstractItemView *view, QList<int> stretch);
    ~ColumnFit() override;

    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHeaderView *header() const;
    void fitLater();
    void watchModel();

    QPointer<QAbstractItemView> m_view;
    QList<int> m_stretch;
    QTimer *m_later = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
};
