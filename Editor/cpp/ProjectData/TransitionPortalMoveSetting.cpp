/*
 * Describes the settings for one direction of a move as a table of named fields and hands that
 * table to the FieldRecord base, which construction and assignment by name go through. The table
 * joins two groups, one for what precedes the move and one for what follows it. List members enter
 * it as custom fields that convert through RecordListJson, and equality compares those lists one
 * by one after the base has made its own comparison.
 */
#include "TransitionPortalMoveSetting.h"

#include "RecordListJson.h"
#include "SceneChangeFields.h"

namespace {

using Table = FieldTable<TransitionPortalMoveSetting>;
using Record = TransitionPortalMoveSetting;

// Turns a list member into a custom field whose JSON key is the member's own name, taken from
// #member. Renaming a list in the class therefore also changes the key it is read and written
// under.
#define TESSAL_PORTAL_LIST(member, type)                                                                               \
    Table::custom(#member, [](Record &r, const QJsonObject &item) { r.member = RecordListJson::read<type>(item, #member); }, \
                  [](const Record &r, bool) { return RecordListJson::write(r.member); })

QVector<Table::Field> moveFields()
{
    QVector<Table::Field> fields = SceneChangeFields::effect<Record>("preMove", 3);
    fields += {
        Table::integer("preMoveConditionType", 0),
        Table::integer("preMoveConditionDuration300", 3),
        Table::boolean("preMoveSwitchVariableCondition", false),
        TESSAL_PORTAL_LIST(preMoveSwitchVariableConditionList, SwitchVariableCondition),
        Table::boolean("preMoveInvalidateTouchedPlayer", false),
        Table::boolean("preMoveKeepDisplay", false),
        Table::boolean("preMoveChangeSwitchVariable", false),
        TESSAL_PORTAL_LIST(preMoveSwitchVariableAssignList, SwitchVariableAssign),
        Table::boolean("preMoveKeyInput", false),
        Table::integer("preMoveOperationKeyId", -1).opt().older("preMoveInputMappingId"),
        Table::boolean("preMoveTouchedSwitchVariableCondition", false),
        TESSAL_PORTAL_LIST(preMoveTouchedSwitchVariableConditionList, SwitchVariableCondition),
    };
    fields += SceneChangeFields::effect<Record>("postMove", 3);
    fields += {
        Table::boolean("postMoveShowPlayersInTouchedOrder", false),
        Table::integer("postMoveShowDuration300", 3),
        Table::boolean("postMoveChangeSwitchVariable", false),
        TESSAL_PORTAL_LIST(postMoveSwitchVariableAssignList, SwitchVariableAssign),
        Table::boolean("postMoveExecuteObjectAction", false),
        TESSAL_PORTAL_LIST(postMoveObjectActionList, TransitionObjectAction),
    };
    return fields;
}

#undef TESSAL_PORTAL_LIST

} // namespace

TransitionPortalMoveSetting::TransitionPortalMoveSetting()
    : FieldRecord(fields())
{
}

const FieldTable<TransitionPortalMoveSetting> &TransitionPortalMoveSetting::fields()
{
    // Built on the first call and kept until the program ends, because the constructor gives the
    // base this same table for each new setting.
    static const Table table("TransitionPortalMoveSetting", moveFields());
    return table;
}

TransitionPortalMoveSetting *TransitionPortalMoveSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "TransitionPortalMoveSetting::fromJson");
}

bool TransitionPortalMoveSetting::assignValue(const QString &name, const QVariant &value)
{
    if (setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "TransitionPortalMoveSetting::setValue" << "unknown propertyName" << name << value;
    return false;
}

bool TransitionPortalMoveSetting::operator==(const TransitionPortalMoveSetting &other) const
{
    // QList equality checks size and then the elements in order, so the same conditions in a
    // different order make two settings unequal.
    return sameFields(other) && preMoveSwitchVariableConditionList == other.preMoveSwitchVariableConditionList
            && preMoveSwitchVariableAssignList == other.preMoveSwitchVariableAssignList
            && preMoveTouchedSwitchVariableConditionList == other.preMoveTouchedSwitchVariableConditionList
            && postMoveSwitchVariableAssignList == other.postMoveSwitchVariableAssignList
            && postMoveObjectActionList == other.postMoveObjectActionList;
}
