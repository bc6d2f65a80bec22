#include "ConnectionPointReferences.h"

#include "ObjCommand.h"
#include "ObjCommandSanitize.h"
#include "ObjectData.h"
#include "ObjectUpkeep.h"
#include "ProjectData.h"
#include "SceneInstanceUpkeep.h"
#include "tool/PropertyHash.h"

#include <functional>

namespace {

// One command field to change, found again by its ids when it is changed.
struct CommandEdit {
    int containerType;
    int containerId;
    int commandId;
    QString field;
    int value;
};

QList<ObjCommand> *commandsOf(ObjectData *object, int containerType, int containerId)
{
    if (containerType == ObjCommand::Disappear)
        return &object->disappearSetting.objCommandList;
    if (containerType == ObjCommand::CommonAction) {
        ObjCommonActionSetting *setting = object->getCommonActionSetting(containerId);
        return setting ? &setting->objAction.objCommandList : nullptr;
    }
    ObjAction *action = object->getAction(containerId);
    return action ? &action->objCommandList : nullptr;
}

// The new id of a connection point id; the same id where it stays.
using Lookup = std::function<int(int id)>;

void collect(const ObjCommand &command, int containerType, int containerId, const Lookup &mapping,
             QList<CommandEdit> *edits)
{
    for (const QString &field : ObjCommandSanitize::connectionFields(command.commandType())) {
        const int id = command.getValue(field).toInt();
        if (id >= 0 && mapping(id) != id)
            edits->append({ containerType, containerId, command.id(), field, mapping(id) });
    }
}

// The settings that hold "connectionId": their reference region and id key.
template<class T>
void remapSettings(ObjectData *object, QList<T> &settings, int subRegion, const char *idKey, const Lookup &mapping)
{
    QList<std::pair<int, int>> changes;
    for (const T &setting : settings) {
        const int id = setting.intField("connectionId");
        if (id >= 0 && mapping(id) != id)
            changes.append({ setting.intField("id"), mapping(id) });
    }
    for (const auto &change : changes) {
        PropertyHash target("target", "connectionPointId");
        target.insert("subRegion", subRegion);
        target.insert(idKey, change.first);
        target.insert("connectionId", true);
        object->modify(target, change.second);
    }
}

void remapBy(int objectId, const Lookup &mapping)
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    // Without an animation the stored ids name no animation's points.
    if (!object || object->field("animationId").toInt() < 0)
        return;
    // The placed instances' copies first, as they hold the same connection ids.
    SceneInstanceUpkeep::setCopyFields(objectId, "ReferrerListModel::removeObjectConnectionPointReference",
                                       [&](const ObjCommand &command) {
        QList<CommandEdit> found;
        collect(command, 0, 0, mapping, &found);
        QList<QPair<QString, int>> fields;
        for (const CommandEdit &edit : qAsConst(found))
            fields.append({ edit.field, edit.value });
        return fields;
    });
    QList<CommandEdit> edits;
    ObjectUpkeep::forEachCommand(*object, [&](ObjCommand &command, int containerType, int containerId) {
        collect(command, containerType, containerId, mapping, &edits);
    });
    for (const CommandEdit &edit : edits) {
        QList<ObjCommand> *commands = commandsOf(object, edit.containerType, edit.containerId);
        for (int i = 0; commands && i < commands->size(); i++) {
            if ((*commands)[i].id() == edit.commandId) {
                (*commands)[i].modify(false, objectId, edit.containerType, edit.containerId, edit.field, edit.value);
                break;
            }
        }
    }
    remapSettings(object, object->effectSettingList, 18, "effectSettingId", mapping);
    remapSettings(object, object->connectSettingList, 19, "connectSettingId", mapping);
    remapSettings(object, object->viewportLightSettingList, 22, "viewportLightId", mapping);
}

} // namespace

void ConnectionPointReferences::remap(int objectId, const QHash<int, int> &mapping)
{
    remapBy(objectId, [&mapping](int id) { return mapping.value(id, id); });
}

void ConnectionPointReferences::clearAll(int objectId)
{
    remapBy(objectId, [](int) { return -1; });
}

void ConnectionPointReferences::clear(int animationId, int timelineId)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const QHash<int, int> mapping { { timelineId, -1 } };
    TreeDataTemplate<ObjectData> &objects = project->collection<ObjectData>();
    for (int objectId : objects.getIdList()) {
        const ObjectData *object = objects.getData(objectId);
        if (object && object->field("animationId").toInt() == animationId)
            remap(objectId, mapping);
    }
}
