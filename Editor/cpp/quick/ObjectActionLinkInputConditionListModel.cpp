/*
 * Shows the key-input conditions of one link as rows and carries each edit over to that link and
 * the links it stands for. The base class picks the links: position 0 is the edited link, whose
 * conditions the rows show, and the others follow. Conditions are looked up by id in each link,
 * because the same condition may sit at a different index in each. Changing and deleting touch the
 * rows first and the links afterwards, while adding writes the links first and then appends the
 * row.
 */
#include "ObjectActionLinkInputConditionListModel.h"

#include "ProjectData.h"
#include "ProjectData/LinkInputCondition.h"
#include "ProjectData/ObjectData.h"
#include "TransitionFlowLinkInputConditionListModel.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectActionLinkInputConditionListModel";

// The rows come from the flow link list's row builder: both lists name their roles alike.
static_assert(int(ObjectActionLinkInputConditionListModel::RoleId)
                      == int(TransitionFlowLinkInputConditionListModel::RoleIdValue)
                      && int(ObjectActionLinkInputConditionListModel::RoleCondAnd)
                                 == int(TransitionFlowLinkInputConditionListModel::RoleCondAndValue),
              "the two input-condition lists share their roles");

} // namespace

ObjectActionLinkInputConditionListModel::ObjectActionLinkInputConditionListModel(QObject *parent)
    : ObjectActionLinkListModel(parent)
{
}

ObjectActionLinkInputConditionListModel::~ObjectActionLinkInputConditionListModel()
{
    qDebug() << kSource << "ObjectActionLinkInputConditionListModel::~ObjectActionLinkInputConditionListModel";
}

QHash<int, QByteArray> ObjectActionLinkInputConditionListModel::roleNames() const
{
    // setValues also uses these keys as the list of roles to copy when it brings a row up to date,
    // so a role left out here would keep its old value there.
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleUseKey, "useKey" }, { RoleOperationKeyId, "operationKeyId" },
             { RoleTriggerType, "triggerType" }, { RoleDirectionInputType, "directionInputType" },
             { RoleDirectionBit, "directionBit" }, { RoleCondAnd, "condAnd" } };
}

// The caller owns the new row: appendRow passes it on to the model, while setValues uses it as a
// temporary and deletes it.
QStandardItem *ObjectActionLinkInputConditionListModel::makeRow(const LinkInputCondition &condition) const
{
    auto *row = new QStandardItem;
    TransitionFlowLinkInputConditionListModel::fillRow(row, condition);
    return row;
}

void ObjectActionLinkInputConditionListModel::refresh()
{
    removeRows(0, rowCount());
    const QList<ObjActionLink *> found = links();
    if (found.isEmpty())
        return;
    // The rows come from the edited link alone; conditions that exist just in the links behind it
    // are not shown.
    for (const LinkInputCondition &condition : qAsConst(found.first()->inputConditionList))
        appendRow(makeRow(condition));
}

int ObjectActionLinkInputConditionListModel::roleOf(const QString &key)
{
    // Built once, on the first call. The keys double as the condition's field names, since
    // setValues uses the same string to set the row and to write the link.
    static const QHash<QString, int> roles { { "useKey", RoleUseKey },
                                             { "operationKeyId", RoleOperationKeyId },
                                             { "triggerType", RoleTriggerType },
                                             { "directionInputType", RoleDirectionInputType },
                                             { "directionBit", RoleDirectionBit },
                                             { "condAnd", RoleCondAnd } };
    return roles.value(key, -1);
}

void ObjectActionLinkInputConditionListModel::setValues(int id, const QList<QPair<QString, QVariant>> &values,
                                                       bool everyRow)
{
    // The rows show the values first, also when the link turns out not to hold the condition.
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() != id)
            continue;
        for (const auto &value : values)
            item(row)->setData(value.second, roleOf(value.first));
        // Without everyRow the search ends at the first row with this id. The last loop of this
        // method still brings the other rows with the same id up to date.
        if (!everyRow)
            break;
    }
    const QList<ObjActionLink *> found = linksToEdit();
    for (int i = 0; i < found.size(); i++) {
        // The index has to be looked up anew for each link: condition 3 may be at index 0 in the
        // edited link and at index 2 in another.
        const int index = indexOfId(found.at(i)->inputConditionList, id);
        if (index < 0) {
            qWarning() << kSource << "inputCondition not found" << itemId() << linkId() << id;
            // Without it in the edited link, the links it stands for are left alone.
            if (i == 0)
                return;
            // A link behind the edited one may lack the condition; it is skipped and the remaining
            // ones still get the values.
            continue;
        }
        // settingIdOf gives the common action setting for position 0 and -1 for the rest. With
        // commonAction set, linkId 5 and two more links, the calls get 5, -1 and -1.
        for (const auto &value : values)
            found.at(i)->setItemArrayItemValue(itemId(), settingIdOf(i), "inputConditionList", index, value.first,
                                               value.second);
    }
    // Reads the condition back from the edited link, so the rows end up with what the link holds
    // now. This also renews roles that the values did not name, such as the display text.
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() != id || found.isEmpty())
            continue;
        const int index = indexOfId(found.first()->inputConditionList, id);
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
    // condAnd is left out of the list on purpose of the split: it changes through applyCondAndTo,
    // which also updates every row with the id at once.
    setValues(id, { { "useKey", useKey }, { "operationKeyId", operationKeyId }, { "triggerType", triggerType },
                    { "directionInputType", directionInputType }, { "directionBit", directionBit } },
              false);
}

void ObjectActionLinkInputConditionListModel::applyCondAndTo(int id, bool condAnd)
{
    qDebug() << kSource << "ObjectActionLinkInputConditionListModel::applyCondAndTo" << id << condAnd;
    setValues(id, { { "condAnd", condAnd } }, true);
}

void ObjectActionLinkInputConditionListModel::appendNew(bool useKey, int operationKeyId, int triggerType,
                                                        int directionInputType, int directionBit, bool condAnd)
{
    const QList<ObjActionLink *> found = linksToEdit();
    if (found.isEmpty())
        return;
    // One id free in the link and in every link it stands for, so that later edits by id hit
    // the same condition everywhere and nothing else.
    QList<int> ids;
    // Collects the ids across the links, duplicates included. With 1 and 2 in the edited link and
    // 1 and 3 in another, the new id must be none of 1, 2 and 3.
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
    // Each link gets the same condition with the same id, which is what lets setValues and
    // deleteById find it again in each of them.
    for (int i = 0; i < found.size(); i++)
        found.at(i)->addInputCondition(itemId(), settingIdOf(i), condition);
    appendRow(makeRow(condition));
}

// The row goes even if no link is found. Unlike in setValues, an edited link without the condition
// does not end the work: the other links are still searched and lose theirs.
void ObjectActionLinkInputConditionListModel::deleteById(int id)
{
    removeFirstRowOf(id);
    const QList<ObjActionLink *> found = linksToDelete();
    for (int i = 0; i < found.size(); i++) {
        const int index = indexOfId(found.at(i)->inputConditionList, id);
        if (index >= 0)
            found.at(i)->deleteInputCondition(itemId(), settingIdOf(i), index);
    }
}
