/*
 * Lists the conditions of one link and carries each edit over to a whole set of links supplied by
 * the base class. The first link of that set is the one shown, and the others are matched to it by
 * condition id, since positions may differ from link to link. Field edits go through the
 * condition's setValue, while settings arrive as JSON text and take one of two paths, depending on
 * whether an undo transaction is open. Rows are copies of the data, so each edit also updates,
 * adds or removes the row concerned.
 */
#include "ObjectActionLinkConditionListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjActionLinkConditionAdd.h"
#include "ProjectData/ObjectData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/quick/ObjectActionLinkConditionListModel";

} // namespace

ObjectActionLinkConditionListModel::ObjectActionLinkConditionListModel(QObject *parent)
    : ObjectActionLinkListModel(parent)
{
    // During construction a virtual call reaches no further than the class being constructed, so a
    // call in the base constructor could not run this version.
    refresh();
}

QHash<int, QByteArray> ObjectActionLinkConditionListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleIgnored, "ignored" }, { RoleType, "type" },
             { RoleCondAnd, "condAnd" }, { RoleNotFlag, "notFlag" } };
}

QStandardItem *ObjectActionLinkConditionListModel::makeRow(const ObjActionLinkCondition &condition) const
{
    // The label is computed from the condition when the row is made, so it goes stale when the
    // settings change. updateRow() exists to renew it.
    auto *row = new QStandardItem(ObjectData::getActionLinkConditionLabel(condition));
    row->setData(condition.intField("id"), RoleId);
    row->setData(condition.boolField("ignored"), RoleIgnored);
    row->setData(condition.intField("type"), RoleType);
    row->setData(condition.boolField("condAnd"), RoleCondAnd);
    row->setData(condition.boolField("notFlag"), RoleNotFlag);
    return row;
}

void ObjectActionLinkConditionListModel::refresh()
{
    removeRows(0, rowCount());
    const QList<ObjActionLink *> found = linksToEdit();
    // The rows are already gone at this point, so having no link shows as an empty list.
    if (found.isEmpty())
        return;
    for (const ObjActionLinkCondition &condition : qAsConst(found.first()->linkConditionList))
        appendRow(makeRow(condition));
}

void ObjectActionLinkConditionListModel::updateRow(int id)
{
    const QList<ObjActionLink *> found = links();
    const int index = found.isEmpty() ? -1 : indexOfId(found.first()->linkConditionList, id);
    if (index < 0)
        return;
    // A scratch row that never enters the model, hence the unique_ptr to free it. Copying its
    // roles over keeps the existing row and its position, where removing and inserting would not.
    std::unique_ptr<QStandardItem> fresh(makeRow(found.first()->linkConditionList.at(index)));
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() != id)
            continue;
        for (int role : roleNames().keys())
            item(row)->setData(fresh->data(role), role);
    }
}

void ObjectActionLinkConditionListModel::setCommonField(int id, const char *key, int role, const QVariant &value,
                                                        bool stopAtMissingMember)
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id)
            item(row)->setData(value, role);
    }
    const QList<ObjActionLink *> found = linksToEdit();
    for (int i = 0; i < found.size(); i++) {
        const int index = indexOfId(found.at(i)->linkConditionList, id);
        if (index < 0) {
            qWarning() << kSource << "linkCondition not found" << itemId() << linkId() << id;
            // The first link is the one shown, so a condition missing there ends the edit at once.
            // If only the second of three links lacks it, setIgnored() and setNotFlag() change the
            // first and third, while applyCondAndTo() changes the first alone.
            if (i == 0 || stopAtMissingMember)
                return;
            continue;
        }
        // The position in the set goes along because settingIdOf() and linkIdOf() need it to name
        // the link being changed.
        found.at(i)->linkConditionList[index].setValue(itemId(), settingIdOf(i), linkIdOf(i, *found.at(i)), key,
                                                       value);
    }
}

void ObjectActionLinkConditionListModel::setIgnored(int id, bool ignored)
{
    setCommonField(id, "ignored", RoleIgnored, ignored, false);
}

void ObjectActionLinkConditionListModel::setNotFlag(int id, bool notFlag)
{
    setCommonField(id, "notFlag", RoleNotFlag, notFlag, false);
}

void ObjectActionLinkConditionListModel::applyCondAndTo(int id, bool condAnd)
{
    setCommonField(id, "condAnd", RoleCondAnd, condAnd, true);
}

void ObjectActionLinkConditionListModel::applySettings(ObjActionLink &link, int position, int id, const QString &jsonStr)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // With a transaction open, the link applies the JSON itself and receives the ids that locate
    // the condition.
    if (undoRedo && undoRedo->inTransaction()) {
        link.applyLinkConditionJson(itemId(), settingIdOf(position), id, jsonStr);
        return;
    }
    // Outside an edit step the settings are read in place.
    ObjActionLinkCondition *condition = link.getLinkCondition(id);
    ObjActionLinkConditionPayload *payload = condition ? condition->payload() : nullptr;
    // Covers both a missing condition, logged as -1, and a condition whose type has no payload.
    if (!payload) {
        qWarning() << kSource << "not implemented" << (condition ? condition->intField("type") : -1);
        return;
    }
    // The kind comes from the present payload, so the JSON text can replace the settings but not
    // turn them into another kind.
    std::unique_ptr<ObjActionLinkConditionPayload> read(
            ObjActionLinkConditionPayload::fromJson(payload->kind(), JsonWrapper(jsonStr)));
    // Assigns the contents and keeps the condition's payload object. A null result leaves the
    // settings as they were.
    if (read)
        *payload = *read;
}

void ObjectActionLinkConditionListModel::applyTo(int id, const QString &jsonStr)
{
    const QList<ObjActionLink *> found = linksToEdit();
    for (int i = 0; i < found.size(); i++) {
        if (indexOfId(found.at(i)->linkConditionList, id) < 0) {
            qWarning() << kSource << "linkCondition not found" << itemId() << linkId() << id;
            if (i == 0)
                return;
            continue;
        }
        applySettings(*found.at(i), i, id, jsonStr);
    }
    // Runs after the links have changed because the row is rebuilt from the first link, label
    // included.
    updateRow(id);
}

void ObjectActionLinkConditionListModel::appendNew(const QString &jsonStr, const QVariant &order, bool condAnd)
{
    const QList<ObjActionLink *> found = linksToEdit();
    if (found.isEmpty())
        return;
    try {
        const JsonWrapper entries(jsonStr);
        for (const QVariant &kind : order.toList()) {
            // Entries are keyed by the kind as decimal text, so kind 3 looks for "3". A kind
            // without an entry is skipped.
            const QString key = QString::number(kind.toInt());
            if (!entries.containsKey(key))
                continue;
            // One id free in the link and in every link it stands for.
            QList<int> ids;
            // Collected again for each kind, so the condition added in the previous round counts
            // as taken. If one link holds ids 1 and 2 and another 1 and 3, the new id must avoid
            // all three, since later edits match by id across the links.
            for (const ObjActionLink *link : found) {
                for (const ObjActionLinkCondition &condition : link->linkConditionList)
                    ids.append(condition.intField("id"));
            }
            ObjActionLinkCondition condition;
            condition.setField("id", DataSupport::allocateNewId(ids, 1));
            condition.setField("type", kind.toInt());
            condition.setField("condAnd", condAnd);
            const QString settings = entries[key].toString();
            for (int i = 0; i < found.size(); i++) {
                // The condition has to be in the link before its settings are applied, because
                // applySettings() finds it there by id.
                addLinkCondition(*found.at(i), itemId(), settingIdOf(i), condition);
                applySettings(*found.at(i), i, condition.intField("id"), settings);
            }
            // Built from the condition stored in the first link. The local one never receives the
            // settings, so its label could differ.
            appendRow(makeRow(*found.first()->getLinkCondition(condition.intField("id"))));
        }
    } catch (const JsonWrapperException &error) {
        // An exception ends the remaining kinds, while conditions added in earlier rounds stay
        // along with their rows.
        qWarning() << kSource << "ObjectActionLinkConditionListModel::appendNew" << error.toString();
    }
}

void ObjectActionLinkConditionListModel::deleteById(int id)
{
    removeFirstRowOf(id);
    const QList<ObjActionLink *> found = linksToDelete();
    for (int i = 0; i < found.size(); i++) {
        // The index is searched in each link separately, as the same id may sit at 0 in one and at
        // 2 in another. A link without the condition is passed over silently.
        const int index = indexOfId(found.at(i)->linkConditionList, id);
        if (index >= 0)
            found.at(i)->deleteLinkCondition(itemId(), settingIdOf(i), index);
    }
}

QString ObjectActionLinkConditionListModel::getJson(int id) const
{
    const QList<ObjActionLink *> found = linksToDelete();
    // Having no link returns empty text without a warning, unlike the two cases below, which are
    // logged.
    if (found.isEmpty())
        return QString();
    const ObjActionLinkCondition *condition = found.first()->getLinkCondition(id);
    if (!condition) {
        qWarning() << kSource << "condition id not found" << id;
        return QString();
    }
    const ObjActionLinkConditionPayload *payload = condition->payload();
    if (!payload) {
        qWarning() << kSource << "not implemented" << condition->intField("type");
        return QString();
    }
    return payload->toJson(QString());
}

QVariantList ObjectActionLinkConditionListModel::getFieldList(int conditionType)
{
    const int kind = ObjActionLinkConditionPayload::kindOfType(conditionType);
    // A negative kind marks a type without a payload and must be caught before the lookup. Being
    // static, this needs neither a link nor an existing condition.
    return kind < 0 ? QVariantList() : ObjActionLinkConditionPayload::fieldList(kind);
}

QString ObjectActionLinkConditionListModel::getNewJson(int conditionType)
{
    const int kind = ObjActionLinkConditionPayload::kindOfType(conditionType);
    return kind < 0 ? QString() : ObjActionLinkConditionPayload::newJson(kind);
}
