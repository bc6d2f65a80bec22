/*
 * Defines the stored members of an object action, whose ids all start at -1, and lets each of them
 * be read and set by name. The constructor and fromJson both work from the one static table.
 */
#include "TransitionObjectAction.h"

namespace {

using Table = FieldTable<TransitionObjectAction>;

} // namespace

TransitionObjectAction::TransitionObjectAction()
    : FieldRecord(fields())
{
}

const FieldTable<TransitionObjectAction> &TransitionObjectAction::fields()
{
    static const Table table("TransitionObjectAction", {
        Table::integer("objectId", -1),
        Table::integer("qualifierId", -1).opt(),
        Table::boolean("actionBox", true),
        Table::integer("actionId", -1),
        Table::integer("commonActionId", -1),
    });
    return table;
}

TransitionObjectAction *TransitionObjectAction::fromJson(const JsonWrapper &json)
{
    return readNew(json, "TransitionObjectAction::fromJson", RecordJson::Report::Debug);
}

void TransitionObjectAction::setValue(const QString &name, const QVariant &value)
{
    // Unlike the flow records, this reports a failed assignment only in the log, since the caller
    // gets no result.
    if (!setField(name, value))
        qWarning() << "cpp/ProjectData" << "TransitionObjectAction::setValue" << "Unknown propertyName" << name;
}
