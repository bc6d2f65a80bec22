#include "TutorialItemListModel.h"

#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo/AddFolderCommand.h"
#include "UndoRedo/CreateItemCommand.h"
#include "UndoRedo/DeleteTreeItemCommand.h"
#include "UndoRedo/MoveTreeItemCommand.h"
#include "UndoRedo/RenameTreeItemNameCommand.h"
#include "quick/TreeRowNavigation.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/TutorialItemListModel";

TutorialItemData *findRecord(int id)
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    return document ? document->findItem(id) : nullptr;
}

} // namespace

TutorialItemListModel::TutorialItemListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    refresh();
}

TutorialItemListModel::~TutorialItemListModel()
{
    qDebug() << kSource << "TutorialItemListModel::~TutorialItemListModel" << __LINE__;
}

QHash<int, QByteArray> TutorialItemListModel::roleNames() const
{
    return { { NameRole, "name" }, { IdRole, "id" }, { IconRole, "icon" }, { JumpRole, "jump" },
             { ProhibitedRole, "prohibited" }, { FolderRole, "folder" } };
}

// Rows

QStandardItem *TutorialItemListModel::makeRow(const Node &node, bool withRecordRoles) const
{
    const TutorialItemData *record = findRecord(node.id);
    auto *row = new QStandardItem(node.id < 0 ? tr("/") : record ? record->name : QString());
    row->setData(node.id, IdRole);
    row->setData(node.folder, FolderRole);
    if (withRecordRoles && record) {
        row->setData(record->prohibited, ProhibitedRole);
        row->setData(record->icon, IconRole);
        row->setData(record->jump, JumpRole);
    }
    for (const Node &child : node.children)
        row->appendRow(makeRow(child, withRecordRoles));
    return row;
}

void TutorialItemListModel::refresh()
{
    removeRows(0, rowCount());
    if (TutorialEditor::Manager *document = TutorialEditor::Manager::current())
        appendRow(makeRow(document->root(), true));
    updateFolderProhibitedState(topItem());
}

void TutorialItemListModel::refreshPartial()
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return;
    Node holder;
    holder.id = -1;
    holder.folder = true;
    holder.children.append(document->root());
    synchronise(invisibleRootItem(), holder);
}

// Walks the rows from the last up so that removing or inserting rows after the current one
// leaves the rows still to be compared in place. New rows wait for the next refresh for their
// icons, jumps and prohibited marks.
void TutorialItemListModel::synchronise(QStandardItem *row, const Node &node)
{
    int end = node.children.size();
    for (int r = row->rowCount() - 1; r >= 0; r--) {
        QStandardItem *child = row->child(r);
        const QVariant id = child->data(IdRole);
        int h = -1;
        for (int i = 0; i < node.children.size() && h < 0; i++) {
            if (node.children[i].id == id.toInt())
                h = i;
        }
        if (h < 0 || id.userType() != QMetaType::Int || h >= end) {
            row->removeRow(r);
            continue;
        }
        if (const TutorialItemData *record = findRecord(id.toInt()); record && child->text() != record->name)
            child->setText(record->name);
        for (int k = end - 1; k > h; k--)
            row->insertRow(r + 1, makeRow(node.children[k], false));
        end = h;
        synchronise(child, node.children[h]);
    }
    for (int k = end - 1; k >= 0; k--)
        row->insertRow(0, makeRow(node.children[k], false));
}

QPair<int, int> TutorialItemListModel::updateFolderProhibitedState(QStandardItem *row)
{
    qDebug() << kSource << "TutorialItemListModel::updateFolderProhibitedState" << __LINE__ << rowId(row);
    if (!row->data(FolderRole).toBool() && row != invisibleRootItem())
        return row->data(ProhibitedRole).toBool() ? qMakePair(1, 0) : qMakePair(0, 1);
    QPair<int, int> counts(0, 0);
    for (int i = 0; i < row->rowCount(); i++) {
        const QPair<int, int> child = updateFolderProhibitedState(row->child(i));
        counts.first += child.first;
        counts.second += child.second;
    }
    const bool prohibited = counts.first > 0 && counts.second == 0;
    const bool old = row->data(ProhibitedRole).toBool();
    qDebug() << kSource << "TutorialItemListModel::updateFolderProhibitedState" << __LINE__ << row->text() << old
             << ">" << prohibited << counts.first << counts.second;
    if (row != invisibleRootItem() && prohibited != old)
        row->setData(prohibited, ProhibitedRole);
    return counts;
}

// Navigation

QStandardItem *TutorialItemListModel::topItem() const
{
    return rowCount() > 0 ? item(0) : invisibleRootItem();
}

QStandardItem *TutorialItemListModel::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? itemFromIndex(index) : nullptr;
}

int TutorialItemListModel::rowId(const QStandardItem *item) const
{
    const QVariant id = item ? item->data(IdRole) : QVariant();
    return id.isValid() ? id.toInt() : -1;
}


QStandardItem *TutorialItemListModel::findItemById(int id) const
{
    return TreeRowNavigation::findById(topItem(), IdRole, id);
}

QModelIndex TutorialItemListModel::getModelIndexById(int id) const
{
    QStandardItem *item = findItemById(id);
    return item ? item->index() : QModelIndex();
}

QModelIndex TutorialItemListModel::getRootIndex() const
{
    return rowCount() > 0 ? index(0, 0) : QModelIndex();
}

QVariant TutorialItemListModel::getFocusIdList(int id) const
{
    QVariantList ids;
    if (id < 0) {
        for (QStandardItem *item = rowCount() > 0 ? topItem() : nullptr; item; item = item->child(0))
            ids.append(rowId(item));
        return ids;
    }
    for (QStandardItem *item = findItemById(id); item; item = item->parent())
        ids.prepend(rowId(item));
    return ids;
}

int TutorialItemListModel::getDepth(const QModelIndex &index) const
{
    return TreeRowNavigation::depth(topItem(), itemAt(index));
}

int TutorialItemListModel::getAncestorId(const QModelIndex &index) const
{
    return TreeRowNavigation::ancestorId(topItem(), itemAt(index), IdRole);
}

int TutorialItemListModel::getParentId(const QModelIndex &index) const
{
    return TreeRowNavigation::parentId(itemAt(index), IdRole);
}

QModelIndex TutorialItemListModel::getAncestor(const QModelIndex &index, int upCount) const
{
    QStandardItem *item = TreeRowNavigation::ancestor(itemAt(index), upCount);
    return item ? item->index() : QModelIndex();
}

bool TutorialItemListModel::isAncestor(const QModelIndex &ancestor, const QModelIndex &index) const
{
    return TreeRowNavigation::isAncestor(topItem(), itemAt(ancestor), itemAt(index));
}

bool TutorialItemListModel::isLower(int id1, int id2) const
{
    return TreeRowNavigation::isLower(topItem(), IdRole, id1, id2);
}

// Values

QVariant TutorialItemListModel::getValue(int id, const QString &property) const
{
    if (const TutorialItemData *record = findRecord(id))
        return record->getValue(property);
    qWarning() << kSource << "TutorialItemListModel::getValue" << __LINE__ << "tutorialItemData not found" << id;
    return TutorialItemData().getValue(property);
}

void TutorialItemListModel::storeRowValue(QStandardItem *row, const QString &property, const QVariant &value)
{
    if (property == QLatin1String("name"))
        row->setText(value.toString());
    else if (property == QLatin1String("icon"))
        row->setData(value, IconRole);
    else if (property == QLatin1String("jump"))
        row->setData(value, JumpRole);
    else if (property == QLatin1String("prohibited"))
        row->setData(value, ProhibitedRole);
}

void TutorialItemListModel::setValue(int id, const QString &property, const QVariant &value)
{
    qDebug() << kSource << "TutorialItemListModel::setValue" << __LINE__ << id << property << value;
    QStandardItem *row = findItemById(id);
    if (!row) {
        qWarning() << kSource << "TutorialItemListModel::setValue" << __LINE__ << "QStandardItem not found" << id;
        return;
    }
    if (row->data(FolderRole).toBool() && property == QLatin1String("prohibited")) {
        // A folder's mark is its steps' marks; its own record keeps its value.
        const bool prohibited = value.toBool();
        TreeRowNavigation::walkTreeOrder(row, [&](QStandardItem *item) {
            if (item == row || item->data(FolderRole).toBool())
                return true;
            if (TutorialItemData *record = findRecord(rowId(item))) {
                record->setValue("prohibited", prohibited);
                item->setData(prohibited, ProhibitedRole);
            } else {
                qWarning() << kSource << "TutorialItemListModel::setValue" << __LINE__ << "tutorialItemData not found"
                           << rowId(item);
            }
            return true;
        });
        updateFolderProhibitedState(topItem());
        return;
    }
    TutorialItemData *record = findRecord(id);
    if (!record) {
        qWarning() << kSource << "TutorialItemListModel::setValue" << __LINE__ << "tutorialItemData not found" << id;
        return;
    }
    if (record->getValue(property) == value)
        return;
    record->setValue(property, value);
    storeRowValue(row, property, value);
}

// Edits

QString TutorialItemListModel::getLinkJson(const QList<int> &ids, QVariantMap *parameters)
{
    parameters->clear();
    QVariantMap link;
    if (ids.size() == 1)
        link.insert("tutorialItemId", ids.first());
    else
        link.insert("tutorialItemIdList", DataSupport::getVariantList(ids));
    link.insert("refresh", true);
    return JsonWrapper::getJsonString(link);
}

int TutorialItemListModel::addItem(int parentId)
{
    qDebug() << kSource << "TutorialItemListModel::addItem" << __LINE__ << parentId;
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return -1;
    const QString name = DataSupport::getVacantName(document->tree().getNameList(), tr("item"), 3);
    QVariantMap parameters;
    const QString link = getLinkJson({ parentId }, &parameters);
    return CreateItemCommand::Register(parentId, -1, name, link, parameters)->getNewId();
}

int TutorialItemListModel::addFolder(int parentId)
{
    QVariantMap parameters;
    const QString link = getLinkJson({ parentId }, &parameters);
    AddFolderCommand *command = AddFolderCommand::Register(parentId, -1, link, parameters);
    command->setJumpLink(getLinkJson({ command->getNewId() }, &parameters));
    return command->getNewId();
}

void TutorialItemListModel::changeItemName(const QModelIndex &index, const QString &name)
{
    const int id = rowId(itemAt(index));
    QVariantMap parameters;
    const QString link = getLinkJson({ id }, &parameters);
    RenameTreeItemNameCommand::Register(id, name, link, parameters);
}

QString TutorialItemListModel::getValidName(const QString &name) const
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    return document ? DataSupport::getValidName(document->tree().getNameList(), name) : name;
}

void TutorialItemListModel::moveIdListBeforeIndex(const QModelIndex &index, const QList<int> &ids)
{
    QVariantMap parameters;
    const QString link = getLinkJson(ids, &parameters);
    MoveTreeItemCommand::Register(ids, true, rowId(itemAt(index)), link, parameters);
}

void TutorialItemListModel::moveIdListIntoIndex(const QModelIndex &index, const QList<int> &ids)
{
    qDebug() << kSource << "TutorialItemListModel::moveIdListIntoIndex" << __LINE__ << index << ids;
    QVariantMap parameters;
    const QString link = getLinkJson(ids, &parameters);
    MoveTreeItemCommand::Register(ids, false, rowId(itemAt(index)), link, parameters);
}

void TutorialItemListModel::deleteIdList(const QList<int> &ids)
{
    QVariantMap parameters;
    const QString link = getLinkJson(ids, &parameters);
    DeleteTreeItemCommand::Register(ids, link, parameters);
}

// The jump menus' tree

QString TutorialItemListModel::nodeJson(const Node &node) const
{
    const TutorialItemData *record = findRecord(node.id);
    QStringList members { QString("\"id\":%1").arg(node.id),
                          "\"name\":" + JsonWrapper::getJsonString(record ? record->name : QString()) };
    if (node.folder) {
        QStringList children;
        for (const Node &child : node.children)
            children.append(nodeJson(child));
        members << "\"folder\":true" << QString("\"children\":[%1]").arg(children.join(','));
    } else {
        members << "\"folder\":false";
    }
    return QString("{%1}").arg(members.join(','));
}

QString TutorialItemListModel::getTreeJson() const
{
    QStringList children;
    if (TutorialEditor::Manager *document = TutorialEditor::Manager::current()) {
        for (const Node &child : document->root().children)
            children.append(nodeJson(child));
    }
    return "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n\t" + children.join(",\n\t\t")
           + "\n] }";
}
