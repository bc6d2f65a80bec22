#include "ObjectActionLinkInputConditionListModel.h"

#include "ProjectData.h"
#include "ProjectData/LinkInputCondition.h"
#include "ProjectData/ObjectData.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectActionLinkInputConditionListModel";

int indexOf(const ObjActionLink &link, int id)
{
    for (int index = 0; index < link.inputConditionList.size(); index++) {
        if (link.inputConditionList.at(index).intField("id") == id)
            return index;
    }
    return -1;
}

} // namespace

ObjectActionLinkInputConditionListModel::ObjectActionLinkInputConditionListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> ObjectActionLinkInputConditionListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleUseKey, "useKey" }, { RoleOperationKeyId, "operationKeyId" },
             { RoleTriggerType, "triggerType" }, { RoleDirectionInputType, "directionInputType" },
             { RoleDirectionBit, "directionBit" }, { RoleCondAnd, "condAnd" } };
}

void ObjectActionLinkInputConditionListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

void ObjectActionLinkInputConditionListModel::setCommonAction(bool commonAction)
{
    if (mCommonAction == commonAction)
        return;
    mCommonAction = commonAction;
    emit commonActionChanged();
    refresh();
}

void ObjectActionLinkInputConditionListModel::setLinkId(int id)
{
    if (mLinkId == id)
        return;
    mLinkId = id;
    emit linkIdChanged();
    refresh();
}

void ObjectActionLinkInputConditionListModel::setItemIndex(int index)
{
    if (mItemIndex == index)
        return;
    mItemIndex = index;
    emit itemIndexChanged();
    refresh();
}

QList<ObjActionLink *> ObjectActionLinkInputConditionListModel::links() const
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
    ObjActionLink *link = nullptr;
    if (object && mCommonAction) {
        if (ObjCommonActionSetting *setting = object->getCommonActionSetting(mLinkId))
            link = setting->link(mItemIndex == 0 ? 0 : 2);
    } else if (object) {
        link = object->getActionLink(mLinkId);
    }
    if (!link) {
        if (mItemId >= 0 && mLinkId >= 0)
            qWarning() << kSource << (mCommonAction ? "commonActionSetting not found" : "linkData not found") << mItemId
                       << mLinkId;
        return {};
    }
    QList<ObjActionLink *> result { link };
    for (int member : link->actionLinkIdList) {
        if (ObjActionLink *memberLink = object->getActionLink(member))
            result.append(memberLink);
    }
    return result;
}

QStandardItem *ObjectActionLinkInputConditionListModel::makeRow(const LinkInputCondition &condition) const
{
    auto *row = new QStandardItem(condition.getLabel());
    row->setData(condition.intField("id"), RoleId);
    row->setData(condition.boolField("useKey"), RoleUseKey);
    row->setData(condition.intField("operationKeyId"), RoleOperationKeyId);
    row->setData(condition.intField("triggerType"), RoleTriggerType);
    row->setData(condition.intField("directionInputType"), RoleDirectionInputType);
    row->setData(condition.intField("directionBit"), RoleDirectionBit);
    row->setData(condition.boolField("condAnd"), RoleCondAnd);
    return row;
}

void ObjectActionLinkInputConditionListModel::refresh()
{
    removeRows(0, rowCount());
    const QList<ObjActionLink *> found = links();
    if (found.isEmpty())
        return;
    for (const LinkInputCondition &condition : qAsConst(found.first()->inputConditionList))
        appendRow(makeRow(condition));
}

void ObjectActionLinkInputConditionListModel::setValues(int id, const QList<QPair<QString, QVariant>> &values)
{
    const QList<ObjActionLink *> found = links();
    for (int i = 0; i < found.size(); i++) {
        const int index = indexOf(*found.at(i), id);
        if (index < 0) {
            qWarning() << kSource << "inputCondition not found" << mItemId << mLinkId << id;
            continue;
        }
        // Member links are links of the action program, whatever the edited link is.
        const int settingId = i == 0 ? commonActionSettingId() : -1;
        for (const auto &value : values)
            found.at(i)->setItemArrayItemValue(mItemId, settingId, "inputConditionList", index, value.first, value.second);
    }
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() != id || found.isEmpty())
            continue;
        const int index = indexOf(*found.first(), id);
        if (index >= 0) {
            QStandardItem *fresh = makeRow(found.first()->inputConditionList.at(index));
            for (int role : roleNames().keys())
                item(row)->setData(fresh->data(role), role);
            delete fresh;
        }
    }
}

void ObjectActionLinkInputConditionListModel::applyTo(int id, bool useKey, int operationKeyId, int triggerType,
                                                      int directionInputType, int directionBit)
{
    setValues(id, { { "useKey", useKey }, { "operationKeyId", operationKeyId }, { "triggerType", triggerType },
                    { "directionInputType", directionInputType }, { "directionBit", directionBit } });
}

void ObjectActionLinkInputConditionListModel::applyCondAndTo(int id, bool condAnd)
{
    setValues(id, { { "condAnd", condAnd } });
}

void ObjectActionLinkInputConditionListModel::appendNew(bool useKey, int operationKeyId, int triggerType,
                                                        int directionInputType, int directionBit, bool condAnd)
{
    const QList<ObjActionLink *> found = links();
    if (found.isEmpty())
        return;
    // One id free in the link and in every link it stands for, so that later edits by id hit
    // the same condition everywhere and nothing else.
    QList<int> ids;
    for (const ObjActionLink *link : found) {
        for (const LinkInputCondition &condition : link->inputConditionList)
            ids.append(condition.intField("id"));
    }
    LinkInputCondition condition;
    condition.setField("id", DataSupport::allocateNewId(ids, 1));
    condition.setField("useKey", useKey);
    condition.setField("operationKeyId", operationKeyId);
    condition.setField("triggerType", triggerType);
    condition.setField("directionInputType", directionInputType);
    condition.setField("directionBit", directionBit);
    condition.setField("condAnd", condAnd);
    for (int i = 0; i < found.size(); i++)
        found.at(i)->addInputCondition(mItemId, i == 0 ? commonActionSettingId() : -1, condition);
    appendRow(makeRow(condition));
}

void ObjectActionLinkInputConditionListModel::deleteById(int id)
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id) {
            removeRow(row);
            break;
        }
    }
    const QList<ObjActionLink *> found = links();
    for (int i = 0; i < found.size(); i++) {
        const int index = indexOf(*found.at(i), id);
        if (index >= 0)
            found.at(i)->deleteInputCondition(mItemId, i == 0 ? commonActionSettingId() : -1, index);
    }
}
