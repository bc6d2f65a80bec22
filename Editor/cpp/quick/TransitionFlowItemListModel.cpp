/*
 * Presents the flow as a tree with three title rows, for screens, links and groups, and the
 * matching entries below them. wantedTree() describes the tree as plain nodes taken from the
 * project, and merge() brings the items of the model in line with it. refresh() starts from an
 * empty model, while refreshPartial() keeps the rows that are still wanted. Nothing here writes to
 * the project.
 */
#include "TransitionFlowItemListModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"

#include <functional>

namespace {

using FilterItem = TransitionFlowItemListModel::FilterItem;

FilterItem category(int type, const QString &title, const QList<int> &ids,
                    const std::function<QString(const TransitionFlowData &, int)> &text)
{
    // A title row has id -1 and shares the type of its children, so id and type together tell the
    // two apart.
    FilterItem node { -1, type, title, {} };
    ProjectData *project = ProjectData::instance();
    for (int id : ids)
        node.children.append({ id, type, project ? text(project->transitionFlowData(), id) : QString(), {} });
    return node;
}

QString linkText(const TransitionFlowData &flow, int linkId)
{
    const TransitionFlowLink *link = flow.findLinkById(linkId);
    if (!link)
        return QString();
    // The three texts are filled in by one arg() call, so a "%1" inside a screen's name is not
    // taken for a placeholder.
    return QString("%1 %2 %3")
            .arg(flow.getEndName(link->endType[0], link->endId[0]),
                 TransitionFlowItemListModel::tr("->"), flow.getEndName(link->endType[1], link->endId[1]));
}

} // namespace

TransitionFlowItemListModel::TransitionFlowItemListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    if (ProjectData *project = ProjectData::instance())
        connect(project, &ProjectData::projectLoadedChanged, this, &TransitionFlowItemListModel::onProjectLoadedChanged);
    refresh();
}

QHash<int, QByteArray> TransitionFlowItemListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleIdValue, "id" }, { RoleTypeValue, "type" } };
}

void TransitionFlowItemListModel::onProjectLoadedChanged()
{
    const ProjectData *project = ProjectData::instance();
    // The signal also matters when no project is loaded: the rows are then left as they are until
    // the next load.
    if (project && project->isProjectLoaded())
        refresh();
}

void TransitionFlowItemListModel::refresh()
{
    clear();
    setColumnCount(1);
    refreshPartial();
}

void TransitionFlowItemListModel::refreshPartial()
{
    merge(invisibleRootItem(), wantedTree());
}

TransitionFlowItemListModel::FilterItem TransitionFlowItemListModel::wantedTree()
{
    QList<int> screens, links, groups;
    if (ProjectData *project = ProjectData::instance()) {
        const TransitionFlowData &flow = project->transitionFlowData();
        for (const TransitionFlowScreen &screen : flow.flowScreenList) {
            // The start screen gets no row of its own, though links that touch it are still
            // listed.
            if (!screen.isStart())
                screens.append(screen.id());
        }
        for (const TransitionFlowLink &link : flow.flowLinkList)
            links.append(link.id());
        for (const TransitionFlowGroup &group : flow.flowGroupList)
            groups.append(group.id());
    }
    // merge() reads only the children of this node; it stands for the invisible root item, which
    // has no row.
    FilterItem root;
    root.children.append(category(Screen, tr("Scene"), screens, [](const TransitionFlowData &flow, int id) {
        const TransitionFlowScreen *screen = flow.findScreenById(id);
        return screen ? screen->getName() : QString();
    }));
    root.children.append(category(Link, tr("Link"), links, &linkText));
    root.children.append(category(Group, tr("Group"), groups, [](const TransitionFlowData &flow, int id) {
        const TransitionFlowGroup *group = flow.findGroupById(id);
        return group ? group->textField("name") : QString();
    }));
    return root;
}

QStandardItem *TransitionFlowItemListModel::newRow(const FilterItem &item)
{
    auto *row = new QStandardItem(item.name);
    row->setData(item.id, RoleIdValue);
    row->setData(item.type, RoleTypeValue);
    row->setEditable(false);
    return row;
}

void TransitionFlowItemListModel::merge(QStandardItem *parent, const FilterItem &wanted)
{
    // Rows are never moved: surviving rows keep their items, missing ones are inserted
    // around them, from the back so that positions below stay valid.
    int upper = wanted.children.size();
    // Handles indexes from down to to + 1. Each row goes in at the same position and pushes the
    // previous one down, so they end in ascending order: with from 3 and to 1, node 3 goes in
    // first and node 2 before it. The merge of the still empty row then creates its children.
    const auto insertRange = [&](int from, int to, int position) {
        for (int j = from; j > to; j--) {
            QStandardItem *row = newRow(wanted.children[j]);
            parent->insertRow(position, row);
            merge(row, wanted.children[j]);
        }
    };
    // For wanted 1, 2, 3 and a single row 2, row 2 matches index 1, 3 is inserted after it, and
    // the closing call inserts 1 in front. As above, surviving rows are expected in the wanted
    // order.
    for (int r = parent->rowCount() - 1; r >= 0; r--) {
        QStandardItem *row = parent->child(r);
        const int id = row->data(RoleIdValue).toInt();
        const int type = row->data(RoleTypeValue).toInt();
        int k = -1;
        for (int i = 0; i < wanted.children.size(); i++) {
            // The id alone would not do, because all three title rows have id -1 and differ only
            // in type.
            if (wanted.children[i].id == id && wanted.children[i].type == type) {
                k = i;
                break;
            }
        }
        if (k < 0) {
            // Removes the row together with its children; those below it keep their numbers for
            // the rest of the loop.
            parent->removeRow(r);
            continue;
        }
        // Written only on a difference, so an unchanged name sends no change notice to views.
        if (row->text() != wanted.children[k].name)
            row->setText(wanted.children[k].name);
        insertRange(upper - 1, k, r + 1);
        upper = k;
        // Goes down into the kept row, so a title row survives while entries below it come and go.
        merge(row, wanted.children[k]);
    }
    // Adds the nodes that precede the first surviving row, or all of them when no row survived.
    insertRange(upper - 1, -1, 0);
}
