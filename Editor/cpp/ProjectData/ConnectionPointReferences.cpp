#include "ConnectionPointReferences.h"

#include "ObjCommand.h"
#include "ObjCommandSanitize.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "quick/Gui.h"
#include "quick/ReferenceEditWalk.h"
#include "tool/PropertyHash.h"

#include <functional>
#include <optional>

namespace {

using Guard = PropertyHashKeyGuard;

// What a connection point id becomes; none where the reference is left alone.
using Lookup = std::function<std::optional<int>(int id)>;

// One reset per connection field of the command that names a point.
ReferenceEditWalk::CommandVisit remapCommand(ReferenceEditWalk &walk, const Lookup &mapping)
{
    return [&walk, mapping](int, int, const ObjCommand &command) {
        for (const QString &field : ObjCommandSanitize::connectionFields(command.commandType())) {
            const int id = command.getValue(field).toInt();
            const std::optional<int> mapped = id >= 0 ? mapping(id) : std::nullopt;
            if (!mapped)
                continue;
            Guard flag(&walk.edit(), field, true);
            walk.push(*mapped);
        }
    };
}

// The settings that hold "connectionId": their area and id key.
template<class T>
void remapSettings(ReferenceEditWalk &walk, const QList<T> &settings, int subRegion, const char *idKey,
                   const Lookup &mapping)
{
    Guard region(&walk.edit(), "subRegion", subRegion);
    for (const T &setting : QList<T>(settings)) {
        const int id = setting.intField("connectionId");
        const std::optional<int> mapped = id >= 0 ? mapping(id) : std::nullopt;
        if (!mapped)
            continue;
        Guard entry(&walk.edit(), idKey, setting.intField("id"));
        Guard flag(&walk.edit(), "connectionId", true);
        walk.push(*mapped);
    }
}

void remapBy(int objectId, const char *logName, const Lookup &mapping)
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    // Without an animation the stored ids name no animation's points.
    if (!object || object->field("animationId").toInt() < 0)
        return;
    ReferenceEditWalk walk("connectionPointId");
    const ReferenceEditWalk::CommandVisit commands = remapCommand(walk, mapping);
    // The placed instances' copies first, as they hold the same connection ids.
    walk.placedObjects(objectId, logName, commands);
    Guard region(&walk.edit(), "region", Gui::RegionObject);
    Guard id(&walk.edit(), "objectId", objectId);
    walk.actionProgram(*object, commands, {});
    walk.disappear(*object, commands);
    remapSettings(walk, object->effectSettingList, Gui::SubRegionEffect, "effectSettingId", mapping);
    remapSettings(walk, object->connectSettingList, Gui::SubRegionConnect, "connectSettingId", mapping);
    remapSettings(walk, object->viewportLightSettingList, Gui::SubRegionViewportLight, "viewportLightId", mapping);
}

} // namespace

void ConnectionPointReferences::remap(int objectId, const QHash<int, int> &mapping)
{
    // A point of the old animation is written again even where it keeps its id; an id that
    // named none of them is left alone.
    remapBy(objectId, "ReferrerListModel::removeObjectConnectionPointReference", [&mapping](int id) {
        const auto found = mapping.constFind(id);
        return found != mapping.cend() ? std::optional<int>(*found) : std::nullopt;
    });
}

void ConnectionPointReferences::clearAll(int objectId)
{
    remapBy(objectId, "ReferrerListModel::removeAnimationReference", [](int) { return std::optional<int>(-1); });
}

void ConnectionPointReferences::clear(int animationId, int timelineId)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const char *const logName = "ReferrerListModel::removeAnimationConnectionPointReference";
    ReferenceEditWalk::reportMissingObjects(logName);
    TreeDataTemplate<ObjectData> &objects = project->collection<ObjectData>();
    for (int objectId : objects.getIdList()) {
        const ObjectData *object = objects.getData(objectId);
        if (object && object->field("animationId").toInt() == animationId)
            remapBy(objectId, logName,
                    [timelineId](int id) { return id == timelineId ? std::optional<int>(-1) : std::nullopt; });
    }
}
