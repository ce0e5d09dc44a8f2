/*
 * Keeps column widths matched to content by listening to the view, its viewport, its header and
 * its model. These triggers do not measure anything themselves; they start a zero-length timer,
 * and fit() does the work once control is back in the event loop. A burst of changes therefore
 * costs one pass. The object is a child of the view and holds it through a QPointer, so the view
 * may be null late in its life.
 */
#include "ColumnFit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <utility>

ColumnFit::ColumnFit(QAbstractItemView *view, QList<int> stretch)
    : QObject(view), m_view(view), m_stretch(std::move(stretch))
{
    m_later = new QTimer(this);
    m_later->setSingleShot(true);
    m_later->setInterval(0);
    connect(m_later, &QTimer::timeout, this, &ColumnFit::fit);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // Interactive mode allows both dragging and resizeSection. Stretching the last section is
    // turned off because the header would otherwise override the width computed for it.
    if (QHeaderView *columns = header()) {
        columns->setSectionResizeMode(QHeaderView::Interactive);
        columns->setStretchLastSection(false);
        columns->installEventFilter(this);
    }
    watchModel();
    fitLater();
}

ColumnFit::~ColumnFit() = default;

QHeaderView *ColumnFit::header() const
{
    if (auto *table = qobject_cast<QTableView *>(m_view.data()))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(m_view.data()))
        return tree->header();
    return nullptr;
}

void ColumnFit::watchModel()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    // With no model the list stays empty, which tells fit() to try watching again.
    m_modelConnections.clear();
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return;
    m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this, &ColumnFit::fitLater)
                       << connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFit::fitLater)
                       << connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFit::fitLater)
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnFit::fitLater)
                       << connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFit::fitLater)
                       << connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFit::fitLater);
}

void ColumnFit::fitLater()
{
    m_later->start();
}

bool ColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // Only the viewport's size decides how much room there is, so resizes of the header or the
        // outer view are ignored.
        if (m_view && watched == m_view->viewport())
            fitLater();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Show:
        fitLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ColumnFit::fit()
{
    QHeaderView *columns = header();
    if (!m_view || !columns || !m_view->model())
        return;
    // A view can be given another model after it was set up.
    if (m_modelConnections.isEmpty())
        watchModel();
    const int count = columns->count();
    QList<int> widths(count, 0);
    int taken = 0;
    int sharing = 0;
    for (int column = 0; column < count; ++column) {
        if (columns->isSectionHidden(column))
            continue;
        const int title = columns->sectionSizeHint(column);
        if (m_stretch.contains(column)) {
            widths[column] = title;
            ++sharing;
            continue;
        }
        widths[column] = qMax(title, m_view->sizeHintForColumn(column));
        taken += widths[column];
    }
    // The room is dealt out column by column, and a title wider than its share reduces what the
    // rest get. With 400 pixels and titles of 250 and 80, the first share is 200, so that column
    // takes 250 and the second gets the remaining 150. Integer remainders go to the last column.
    // If the room is negative, the columns keep their title widths.
    int room = m_view->viewport()->width() - taken;
    for (int column = 0; column < count && sharing > 0; ++column) {
        if (columns->isSectionHidden(column) || !m_stretch.contains(column))
            continue;
        const int share = room / sharing;
        widths[column] = qMax(widths[column], share);
        room -= widths[column];
        --sharing;
    }
    for (int column = 0; column < count; ++column) {
        if (!columns->isSectionHidden(column) && columns->sectionSize(column) != widths[column])
            columns->resizeSection(column, widths[column]);
    }
}
