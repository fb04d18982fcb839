#include "frame_list.h"

#include "video/frame_scan.h"
#include "video/loaded_file.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <memory>

namespace {

constexpr int ItemHeight = 16;

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
    }
};

} // namespace

FrameListModel::FrameListModel(const LoadedFile &state, QObject *parent)
    : QAbstractListModel(parent), state_(state)
{
}

void FrameListModel::showFrames(std::size_t count)
{
    beginResetModel();
    count_ = static_cast<int>(count);
    endResetModel();
}

std::string FrameListModel::entryText(int row) const
{
    return frameEntryText(static_cast<std::size_t>(row), state_.frameOffsets[static_cast<std::size_t>(row)]);
}

int FrameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count_;
}

QVariant FrameListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_)
        return {};
    return QString::fromStdString(entryText(index.row()));
}

FrameList::FrameList(FrameListModel *model, QWidget *parent)
    : QListView(parent), model_(model)
{
    setModel(model);
    setItemDelegate(new FixedHeightDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    nowMs_ = [clock] { return clock->elapsed(); };
}

int FrameList::selectedIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FrameList::keyboardSearch(const QString &search)
{
    selectFirstStartingWith(typeAhead_.type(search.toStdString(), nowMs_()));
}

void FrameList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace) {
        selectFirstStartingWith(typeAhead_.backspace(nowMs_()));
        return;
    }
    // Focus alone makes the first entry current without selecting it; the
    // first Down then selects that entry rather than skip it.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && selectedIndex() < 0
        && currentIndex().isValid()) {
        selectionModel()->setCurrentIndex(currentIndex(), QItemSelectionModel::ClearAndSelect);
        return;
    }
    QListView::keyPressEvent(event);
}

void FrameList::selectionChanged(const QItemSelection &added, const QItemSelection &removed)
{
    QListView::selectionChanged(added, removed);
    // Only an entry becoming selected counts: focus alone makes an entry
    // current without selecting it.
    if (!added.isEmpty())
        emit selected();
}

void FrameList::selectFirstStartingWith(const std::string &prefix)
{
    // Nothing typed (a Backspace took back the last character) means the
    // first entry. With no entry at all, the selection is announced anyway
    // and reads as index -1.
    int row = -1;
    for (int k = 0, count = model_->rowCount(); k < count; ++k) {
        if (startsWithIgnoringCase(model_->entryText(k), prefix)) {
            row = k;
            break;
        }
    }
    if (row < 0 && !prefix.empty())
        return; // no entry begins with it: the selection stays
    const QModelIndex index = model_->index(row);
    if (row < 0 || selectionModel()->isSelected(index))
        emit selected(); // the selection does not move, but it was made
    else
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}
