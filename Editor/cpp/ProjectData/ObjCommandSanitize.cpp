/*
 * Resets to -1 the references of an action command that point at nothing in the project or in the
 * object receiving the command. The command type picks one of three paths: the reset list for type
 * 32, the plug-in parameters from type 1000 on, and the rows of a static rule table for the other
 * types. All three decide through Sanitizer::exists, so a new sort of reference needs both a Test
 * value and a case there. The command is changed in place.
 */
#include "ObjCommandSanitize.h"

#include "ObjCommand.h"
#include "ObjectData.h"
#include "ObjectUpkeep.h"
#include "OperationKey.h"
#include "PluginData.h"
#include "ProjectData.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const kSource = "cpp/ProjectData/ObjCommandSanitize";

// The two Any tests look up with -1 as the owner, while SwitchOf, VariableOf and ActionOf use an
// owner id read from the command. Connection and FireBullet look in the target object itself.
enum Test { Object, Connection, FireBullet, SwitchAny, VariableAny, SwitchOf, VariableOf, OperationKey, ActionOf };

// One reference field: tested when at least 0 (an owner field: above 0); "also" is reset with it,
// "owner" names the field that holds the owner (or the object of an action).
struct Rule {
    const char *field;
    Test test;
    const char *also = nullptr;
    const char *owner = nullptr;
    bool ownerField = false;
};

// An owner field: it names an object from 1 on, and resets the switch or variable it owns.
Rule ownerRule(const char *field, const char *owned)
{
    return { field, Object, owned, nullptr, true };
}

// Rows run in order, and an owner row stands before the row of what it owns. For type 31 with a
// switchObjectId of 7 that does not exist, the first row sets switchObjectId and switchId to -1,
// and the later switchId row skips the negative id. In the reverse order the switch would first be
// looked up under the missing owner. A type without an entry yields an empty list, so its command
// stays as it is.
const QHash<int, QList<Rule>> &rules()
{
    static const QHash<int, QList<Rule>> table {
        { 1, { { "objectId", Object }, ownerRule("compareVariableObjectId", "compareVariableId"),
               { "compareVariableId", VariableOf, nullptr, "compareVariableObjectId" }, { "switchId", SwitchAny },
               { "variableId", VariableAny } } },
        { 2, { { "connectId", Connection }, { "objectId", Object } } },
        { 3, { { "connectId", Connection }, { "objectId", Object } } },
        { 4, { { "centerObjectId", Object }, { "targetObjectId", Object } } },
        { 5, { { "effectRangeBaseConnectId", Connection }, { "connectId", Connection }, { "targetObjectId", Object } } },
        { 9, { { "connectId", Connection }, { "bulletId", FireBullet } } },
        { 11, { { "objectId", Object } } },
        { 13, { { "objectId", Object } } },
        { 26, { { "connectId", Connection }, ownerRule("variableObjectId", "variableId"),
                { "variableId", VariableAny }, { "keyId", OperationKey } } },
        { 27, { { "connectId", Connection }, { "keyId", OperationKey } } },
        { 28, { { "connectId", Connection } } },
        { 29, { { "connectId", Connection } } },
        { 30, { { "connectId", Connection } } },
        { 31, { ownerRule("switchObjectId", "switchId"), ownerRule("variableObjectId", "variableId"),
                ownerRule("assignVariableObjectId", "assignVariableId"),
                { "switchId", SwitchOf, nullptr, "switchObjectId" },
                { "variableId", VariableOf, nullptr, "variableObjectId" },
                { "assignVariableId", VariableOf, nullptr, "assignVariableObjectId" } } },
        { 33, { { "targetObjectId", Object } } },
        { 40, { { "objectId", Object, "actionId" }, { "actionId", ActionOf, nullptr, "objectId" } } },
        { 41, { { "connectId", Connection } } },
        { 42, { ownerRule("timerVariableObjectId", "timerVariableId"),
                ownerRule("secondVariableObjectId", "secondVariableId"), { "timerVariableId", VariableAny },
                { "secondVariableId", VariableAny } } },
        { 44, { { "targetObjectId", Object } } },
        { 45, { { "targetObjectId", Object } } },
    };
    return table;
}

class Sanitizer
{
public:
    Sanitizer(const ObjectData &target, ProjectData &project) : mTarget(target), mProject(project) {}

    // The owner matters only to SwitchOf, VariableOf and ActionOf. For switches, variables and
    // operation keys the id that the lookup returns is the answer: a negative number means not
    // found, and 0 counts as found.
    bool exists(Test test, int id, int owner) const
    {
        switch (test) {
        case Object:
            return mProject.collection<ObjectData>().getData(id) != nullptr;
        case Connection:
            return ObjectUpkeep::hasConnectTimeline(mTarget.getId(), mTarget.getId(), id);
        case FireBullet:
            return const_cast<ObjectData &>(mTarget).getFireBullet(id) != nullptr;
        case SwitchAny:
            return mProject.getSwitchDataValue(-1, id, "id").toInt() >= 0;
        case VariableAny:
            return mProject.getVariableDataValue(-1, id, "id").toInt() >= 0;
        case SwitchOf:
            // The owner id passes through sanitizeOwnerId together with the target's id, so the
            // lookup runs on the adjusted owner and not on the raw field.
            return mProject.getSwitchDataValue(ObjectUpkeep::sanitizeOwnerId(owner, mTarget.getId()), id, "id").toInt() >= 0;
        case VariableOf:
            return mProject.getVariableDataValue(ObjectUpkeep::sanitizeOwnerId(owner, mTarget.getId()), id, "id").toInt() >= 0;
        case OperationKey:
            return mProject.getOperationKeyValue(id, "id").toInt() >= 0;
        case ActionOf: {
            ObjectData *object = mProject.collection<ObjectData>().getData(owner);
            // An owner that names no object leaves the action id alone; only an object that is
            // found can show that the action is missing.
            return !object || object->getAction(id);
        }
        }
        return true;
    }

    void apply(ObjCommand &command, const Rule &rule) const
    {
        const QVariant value = command.getValue(rule.field);
        // An invalid value means there is no field to test, so nothing is assigned.
        if (!value.isValid())
            return;
        const int id = value.toInt();
        // Owner fields name an object from 1 on: the project's own lists (0) are always there.
        if (id < (rule.ownerField ? 1 : 0))
            return;
        // Read only now, so that a reset made by an earlier row of the same command counts.
        const int owner = rule.owner ? command.getValue(rule.owner).toInt() : -1;
        if (exists(rule.test, id, owner))
            return;
        command.assignValue(rule.field, -1);
        if (rule.also)
            command.assignValue(rule.also, -1);
    }

    void resetList(ObjCommand &command) const
    {
        ObjCommandPayload *payload = command.payload();
        if (!payload)
            return;
        // Entries are changed by reference and none is removed, so the list keeps its length and
        // order.
        for (ObjCommandPayload::ResetEntry &entry : payload->resetList) {
            // The owner comes first because the item is then looked up under it. An entry with
            // objectId 5 and itemId 2 becomes -1 and -1 when object 5 is missing, and the second
            // test is skipped. Owner ids of 0 and below are not tested as objects.
            if (entry.objectId > 0 && !exists(Object, entry.objectId, -1)) {
                entry.objectId = -1;
                entry.itemId = -1;
            }
            if (entry.itemId >= 0 && !exists(entry.swtch ? SwitchOf : VariableOf, entry.itemId, entry.objectId))
                entry.itemId = -1;
        }
    }

    // The plug-in's parameters that name a variable, a switch or an object, as its declaration of
    // the command types them.
    void pluginParameters(ObjCommand &command) const
    {
        const int type = command.commandType();
        // Type 1203 gives plug-in id (1203 - 1000) / 100 = 2. The command within the plug-in is
        // found by the payload's customId, not by the remainder 3.
        const PluginData *plugin = mProject.collection<PluginData>().getData(
                ObjCommandPayload::pluginIdOf(type));
        if (!plugin)
            return;
        ObjCommandPayload *payload = command.payload();
        const PluginData::Entry *entry = plugin->findPluginActionCommandById(payload->intField("customId"));
        // The fallback is a JSON array, so object() gives an empty object, "parameter" is
        // undefined, and the isArray check below returns with the payload unchanged.
        const QString definition = entry ? entry->json : QStringLiteral("[]");
        qDebug() << kSource << "ObjectData::sanitize" << definition << plugin->paramValueJson;
        const QJsonValue parameters = QJsonDocument::fromJson(definition.toUtf8()).object().value("parameter");
        const QJsonDocument values = QJsonDocument::fromJson(payload->textField("valueJson").toUtf8());
        if (!parameters.isArray() || !values.isArray())
            return;
        // A parameter of a type not listed here is still matched by id, but its value is never
        // reset.
        static const QHash<QString, Test> tests = { { "VariableId", VariableAny }, { "SwitchId", SwitchAny },
                                                    { "ObjectId", Object } };
        QJsonArray entries = values.array();
        bool changed = false;
        for (const QJsonValue &parameter : parameters.toArray()) {
            const QJsonObject definitionItem = parameter.toObject();
            if (!definitionItem.contains("id") || !definitionItem.contains("type"))
                continue;
            const auto test = tests.constFind(definitionItem.value("type").toString());
            for (int i = 0; i < entries.size(); i++) {
                // This is a copy, so a change reaches the array only through replace.
                QJsonObject value = entries.at(i).toObject();
                if (!value.contains("id") || value.value("id") != definitionItem.value("id"))
                    continue;
                // An entry without a value names nothing to test.
                const int id = value.value("value").toInt(-1);
                if (id >= 0 && test != tests.constEnd() && !exists(*test, id, -1)) {
                    value.insert("value", -1);
                    entries.replace(i, value);
                    changed = true;
                }
                // Only the first entry with the parameter's id is looked at; a later duplicate
                // stays as it is.
                break;
            }
        }
        // Without a reset the stored text is kept character for character, since writing it back
        // would reformat it as compact JSON.
        if (changed)
            payload->setField("valueJson", QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
    }

private:
    // Both members are references, so a Sanitizer must not outlive the target or the project;
    // sanitize creates one on the stack for each call.
    const ObjectData &mTarget;
    ProjectData &mProject;
};

} // namespace

// Reads the same rule table as sanitize, so a Connection row added there appears here too. Type 5
// gives effectRangeBaseConnectId and connectId, in table order; type 32 and the plug-in types have
// no rows and give an empty list.
QStringList ObjCommandSanitize::connectionFields(int commandType)
{
    QStringList fields;
    for (const Rule &rule : rules().value(commandType)) {
        if (rule.test == Connection)
            fields.append(QString::fromLatin1(rule.field));
    }
    return fields;
}

void ObjCommandSanitize::sanitize(const ObjectData &target, ObjCommand &command)
{
    // Without a project there is nothing to check against, and the command is left untouched.
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const Sanitizer sanitizer(target, *project);
    // Type 32 keeps its references in a list of entries and not in named fields, so the rule table
    // cannot describe it.
    if (command.commandType() == 32) {
        sanitizer.resetList(command);
        return;
    }
    if (command.commandType() >= ObjCommandPayload::kFirstPluginType) {
        sanitizer.pluginParameters(command);
        return;
    }
    for (const Rule &rule : rules().value(command.commandType()))
        sanitizer.apply(command, rule);
}
