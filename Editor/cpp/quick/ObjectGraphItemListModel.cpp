/*
 * Builds a two-level tree from one object's actions, links and groups and merges later changes
 * into it. setItemId and refresh start from an empty model, while setFilterText and refreshPartial
 * merge: for each category, wantedEntries lists what should show, mergeCategory changes the rows
 * to match and setRelations stores the related ids on them. The object is looked up by mItemId at
 * each use and is only read here. updateName changes row texts in place after a rename and relies
 * on the category order that refreshPartial sets up.
 */
#include "ObjectGraphItemListModel.h"

#include "ProjectData.h"
#include "ProjectData/ActionGraphUpkeep.h"
#include "ProjectData/ObjectData.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectGraphItemListModel";
// Differs from -1, the id of the category rows, so an empty relation cannot be taken for one of
// them.
const int kNoRelation = -2;

} // namespace

ObjectGraphItemListModel::ObjectGraphItemListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    // No object is set yet, so this leaves the model empty, without category rows.
    refresh();
}

ObjectGraphItemListModel::~ObjectGraphItemListModel()
{
    qDebug() << kSource << "ObjectGraphItemListModel::~ObjectGraphItemListModel";
}

QHash<int, QByteArray> ObjectGraphItemListModel::roleNames() const
{
    // RoleName is Qt::DisplayRole, so the text of an item is what a view reads as "name".
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleType, "type" }, { RoleActionId1, "actionId1" },
             { RoleActionId2, "actionId2" }, { RoleGroupId, "groupId" } };
}

void ObjectGraphItemListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    qDebug() << kSource << "ObjectGraphItemListModel::setItemId" << id << mItemId;
    mItemId = id;
    emit itemIdChanged();
    // A full rebuild, not a merge: rows are matched by id alone, so action 3 of the previous
    // object would pass for action 3 of the new one.
    refresh();
}

void ObjectGraphItemListModel::setFilterText(const QString &text)
{
    if (mFilterText == text)
        return;
    mFilterText = text;
    emit filterTextChanged();
    // A merge is enough here: the category rows stay, and item rows that still match keep their
    // place.
    refreshPartial();
}

ObjectData *ObjectGraphItemListModel::object() const
{
    ProjectData *project = ProjectData::instance();
    return project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
}

void ObjectGraphItemListModel::refresh()
{
    qDebug() << kSource << "ObjectGraphItemListModel::refresh";
    clear();
    // clear() drops the columns too, so the single column has to be set again.
    setColumnCount(1);
    refreshPartial();
}

QString ObjectGraphItemListModel::linkText(const ObjectData &object, int linkId) const
{
    // The casts only reach the getters of a const object; nothing is changed through them.
    const ObjActionLink *link = const_cast<ObjectData &>(object).getActionLink(linkId);
    // A missing action gives an empty name, so the link's text then lacks that side.
    const auto name = [&object](int actionId) {
        const ObjAction *action = const_cast<ObjectData &>(object).getAction(actionId);
        return action ? action->textField("name") : QString();
    };
    // The three-argument arg() fills the places in one pass, so an action name that contains "%2"
    // is not itself replaced.
    return link ? QString("%1 %2 %3").arg(name(link->ends[0].id), tr("->"), name(link->ends[1].id)) : QString();
}

QList<ObjectGraphItemListModel::Entry> ObjectGraphItemListModel::wantedEntries(const ObjectData &object, int type) const
{
    QList<Entry> entries;
    if (type == Gui::TypeAction) {
        for (const ObjAction &action : object.actionList)
            entries.append({ action.id(), action.textField("name") });
    } else if (type == Gui::TypeActionLink) {
        for (const ObjActionLink &link : object.actionLinkList) {
            // An end can also be something other than an action; such a link has no pair of action
            // names to show and is left out.
            if (link.ends[0].type == Gui::TypeAction && link.ends[1].type == Gui::TypeAction)
                entries.append({ link.id(), linkText(object, link.id()) });
        }
    } else {
        for (const ObjActionGroup &group : object.actionGroupList)
            entries.append({ group.id(), group.textField("name") });
    }
    QList<Entry> shown;
    for (const Entry &entry : qAsConst(entries)) {
        // The match is case-sensitive and runs on the shown text: "Jump" keeps the action "Jump"
        // and the link "Run -> Jump", but not "jump".
        if (mFilterText.isEmpty() || entry.text.contains(mFilterText))
            shown.append(entry);
    }
    return shown;
}

void ObjectGraphItemListModel::setRelations(QStandardItem *row, ObjectData &object) const
{
    int first = kNoRelation, second = kNoRelation, group = kNoRelation;
    // Id and type are read back from the row, so callers must set both before calling this.
    const int id = row->data(RoleId).toInt();
    const int type = row->data(RoleType).toInt();
    if (type == Gui::TypeAction && id >= 0) {
        // Every negative result is turned into kNoRelation, so readers of the role have one value
        // to test for.
        const int groupId = ActionGraphUpkeep(object).getGroupIdByActionId(id);
        group = groupId >= 0 ? groupId : kNoRelation;
    } else if (type == Gui::TypeActionLink) {
        if (const ObjActionLink *link = object.getActionLink(id)) {
            first = link->ends[0].type == Gui::TypeAction ? link->ends[0].id : kNoRelation;
            second = link->ends[1].type == Gui::TypeAction ? link->ends[1].id : kNoRelation;
        }
    }
    row->setData(first, RoleActionId1);
    row->setData(second, RoleActionId2);
    row->setData(group, RoleGroupId);
}

void ObjectGraphItemListModel::refreshPartial()
{
    qDebug() << kSource << "ObjectGraphItemListModel::refreshPartial";
    ObjectData *data = object();
    // Without an object the present rows stay; refresh is what empties them beforehand.
    if (!data)
        return;
    const struct {
        int type;
        QString text;
    } categories[] = { { Gui::TypeAction, tr("Action") }, { Gui::TypeActionLink, tr("Link") },
                       { Gui::TypeActionGroup, tr("Group") } };
    for (int i = 0; i < 3; i++) {
        // Category rows are created once, in the fixed order 0 actions, 1 links, 2 groups.
        // updateName finds them by these positions, so a new category or another order must be
        // matched there.
        QStandardItem *category = invisibleRootItem()->child(i);
        if (!category) {
            category = new QStandardItem(categories[i].text);
            category->setData(-1, RoleId);
            category->setData(categories[i].type, RoleType);
            setRelations(category, *data);
            invisibleRootItem()->appendRow(category);
        }
        mergeCategory(category, *data, wantedEntries(*data, categories[i].type));
    }
    qDebug() << kSource << "ObjectGraphItemListModel::refreshPartial" << "End of refreshPartial";
}

void ObjectGraphItemListModel::mergeCategory(QStandardItem *category, ObjectData &object, const QList<Entry> &wanted)
{
    const int type = category->data(RoleType).toInt();
    QList<int> wantedIds;
    for (const Entry &entry : wanted)
        wantedIds.append(entry.id);
    // Rows of items no longer listed go; the others stay as they are.
    for (int row = category->rowCount() - 1; row >= 0; row--) {
        // Running from the last row up keeps the numbers of the rows still to be checked valid
        // after a removal.
        if (!wantedIds.contains(category->child(row)->data(RoleId).toInt()))
            category->removeRow(row);
    }
    // With rows 1, 2, 3 and wanted 1, 4, 3, row 2 is gone by now and kept is 1, 3, the same as in
    // the wanted order, so only 4 is inserted below. With wanted 3, 1, 4 the wanted order is 3, 1,
    // which differs from 1, 3, and the rows are built anew.
    QList<int> kept;
    for (int row = 0; row < category->rowCount(); row++)
        kept.append(category->child(row)->data(RoleId).toInt());
    QList<int> keptInWantedOrder;
    for (int id : qAsConst(wantedIds)) {
        if (kept.contains(id))
            keptInWantedOrder.append(id);
    }
    // Kept rows are never moved: a reordered list is built anew, so that no item shows twice.
    if (kept != keptInWantedOrder)
        category->removeRows(0, category->rowCount());
    for (int index = 0; index < wanted.size(); index++) {
        QStandardItem *row = category->child(index);
        // The kept rows are in the wanted order, so another id at this place means that the wanted
        // item has no row yet. Inserting it here pushes the kept rows down to their own index.
        if (!row || row->data(RoleId).toInt() != wanted.at(index).id) {
            row = new QStandardItem(wanted.at(index).text);
            row->setData(wanted.at(index).id, RoleId);
            row->setData(type, RoleType);
            category->insertRow(index, row);
        } else if (row->text() != wanted.at(index).text) {
            row->setText(wanted.at(index).text);
        }
        // Done for kept rows as well: an action can change its group, or a link its ends, while
        // the row's text stays the same.
        setRelations(row, object);
    }
}

QModelIndex ObjectGraphItemListModel::getModelIndexByTypeId(int type, int id) const
{
    for (int i = 0; i < invisibleRootItem()->rowCount(); i++) {
        QStandardItem *category = invisibleRootItem()->child(i);
        if (category->data(RoleType).toInt() != type)
            continue;
        // Id -1 stands for the category itself, matching the id that refreshPartial gives those
        // rows.
        if (id == -1)
            return category->index();
        for (int row = 0; row < category->rowCount(); row++) {
            if (category->child(row)->data(RoleId).toInt() == id)
                return category->child(row)->index();
        }
    }
    return QModelIndex();
}

QVariantList ObjectGraphItemListModel::getTypeIdByModelIndex(const QModelIndex &modelIndex) const
{
    // itemFromIndex gives null for an invalid index and for one of another model. A category row
    // yields [type, -1], which getModelIndexByTypeId turns back into the same row.
    const QStandardItem *row = itemFromIndex(modelIndex);
    if (!row) {
        qWarning() << kSource << "ObjectGraphItemListModel::getTypeIdByModelIndex" << "item not found" << modelIndex;
        return { -1, -1 };
    }
    return { row->data(RoleType).toInt(), row->data(RoleId).toInt() };
}

void ObjectGraphItemListModel::updateName(int type, int id)
{
    ObjectData *data = object();
    if (!data) {
        qWarning() << kSource << "ObjectGraphItemListModel::updateName" << "objectData not found" << mItemId;
        return;
    }
    // The type serves directly as the row number, so this holds only while the Gui type values
    // follow the order of the category rows.
    QStandardItem *category = type >= 0 && type < invisibleRootItem()->rowCount() ? invisibleRootItem()->child(type) : nullptr;
    if (!category) {
        qWarning() << kSource << "ObjectGraphItemListModel::updateName" << "parentItem not found" << type;
        return;
    }
    QString name;
    if (type == Gui::TypeAction && data->getAction(id)) {
        name = data->getAction(id)->textField("name");
    } else if (type == Gui::TypeActionGroup && data->getActionGroup(id)) {
        name = data->getActionGroup(id)->textField("name");
    } else {
        // Links end up here too: their text is made from the action names and they have no name of
        // their own to update.
        qWarning() << kSource << "ObjectGraphItemListModel::updateName"
                   << (type == Gui::TypeAction ? "actionData not found"
                       : type == Gui::TypeActionGroup ? "groupData not found" : "unknown type") << type << id;
        return;
    }
    // Only the text changes. The filter is not applied again, so a renamed row stays listed until
    // the next refreshPartial.
    for (int row = 0; row < category->rowCount(); row++) {
        if (category->child(row)->data(RoleId).toInt() == id)
            category->child(row)->setText(name);
    }
    // Only action names appear in link texts, so a renamed group is finished here. The row count
    // check makes sure that the link category exists.
    if (type != Gui::TypeAction || invisibleRootItem()->rowCount() < 2)
        return;
    QStandardItem *links = invisibleRootItem()->child(1);
    for (int row = 0; row < links->rowCount(); row++) {
        const int linkId = links->child(row)->data(RoleId).toInt();
        const ObjActionLink *link = data->getActionLink(linkId);
        // The rows are a copy and can still list a link that the object no longer has; the
        // remaining links are updated all the same.
        if (!link) {
            qWarning() << kSource << "ObjectGraphItemListModel::updateName" << "linkData not found" << linkId;
            continue;
        }
        if (link->ends[0].type != Gui::TypeAction || link->ends[1].type != Gui::TypeAction) {
            qWarning() << kSource << "ObjectGraphItemListModel::updateName" << "not action type" << link->ends[0].type
                       << link->ends[1].type;
            continue;
        }
        // Either end counts: renaming "Run" changes both "Run -> Jump" and "Jump -> Run".
        if (link->ends[0].id == id || link->ends[1].id == id)
            links->child(row)->setText(linkText(*data, linkId));
    }
}
