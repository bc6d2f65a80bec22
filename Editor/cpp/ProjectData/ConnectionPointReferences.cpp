#include "ConnectionPointReferences.h"

#include "ObjCommand.h"
#include "ObjCommandSanitize.h"
#include "ObjectData.h"
#include "ObjectUpkeep.h"
#include "ProjectData.h"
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

void collect(const ObjCommand &command, int containerType, int containerId, const QHash<int, int> &mapping,
             QList<CommandEdit> *edits)
{
    for (const QString &field : ObjCommandSanitize::connectionFields(command.commandType())) {
        const int id = command.getValue(field).toInt();
        if (id >= 0 && mapping.contains(id) && mapping.value(id) != id)
            edits->append({ containerType, containerId, command.id(), field, mapping.value(id) });
    }
}

// The settings that hold "connectionId": their reference region and id key.
template<class T>
void remapSettings(ObjectData *object, QList<T> &settings, int subRegion, const char *idKey,
                   const QHash<int, int> &mapping)
{
    QList<std::pair<int, int>> changes;
    for (const T &setting : settings) {
        const int id = setting.intField("connectionId");
        if (id >= 0 && mapping.contains(id) && mapping.value(id) != id)
            changes.append({ setting.intField("id"), mapping.value(id) });
    }
    for (const auto &change : changes) {
        PropertyHash target("target", "connectionPointId");
        target.insert("subRegion", subRegion);
        target.insert(idKey, change.first);
        target.insert("connectionId", true);
        object->modify(target, change.second);
    }
}

} // namespace

void ConnectionPointReferences::remap(int objectId, const QHash<int, int> &mapping)
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    if (!object)
        return;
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
