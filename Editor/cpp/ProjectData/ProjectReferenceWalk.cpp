/*
 * Walks the project's records that can refer to other items and reports the id fields they hold.
 * forEachRecord lists records as type and id pairs, walkWith turns such a pair back into a record
 * and passes it to the matching ImportExportReferences walk, and the searches combine the two.
 * Since records travel as ids and are looked up again for each walk, no record pointer is kept
 * between visits.
 */
#include "ProjectReferenceWalk.h"

#include "AnimationData.h"
#include "FontData.h"
#include "ObjectData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "TextData.h"
#include "TilesetData.h"
#include "TransitionFlowData.h"
#include "TransitionPortalData.h"

#include <type_traits>

namespace ProjectReferenceWalk {

namespace {

// The record kinds that hold references, each with its record type, in walking order.
template<class F>
void forEachKind(F f)
{
    // The null pointers only carry a type: the generic callbacks recover it with decltype and
    // never dereference them.
    f(static_cast<ObjectData *>(nullptr), ProjectData::DataTypeObject);
    f(static_cast<SceneData *>(nullptr), ProjectData::DataTypeScene);
    f(static_cast<TilesetData *>(nullptr), ProjectData::DataTypeTileset);
    f(static_cast<AnimationData *>(nullptr), ProjectData::DataTypeAnimation);
    f(static_cast<TextData *>(nullptr), ProjectData::DataTypeText);
    f(static_cast<FontData *>(nullptr), ProjectData::DataTypeFont);
    f(static_cast<TransitionPortalData *>(nullptr), ProjectData::DataTypeTransitionPortal);
    f(static_cast<PluginData *>(nullptr), ProjectData::DataTypePlugin);
}

template<class T>
T *recordOf(int id)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<T>().getData(id) : nullptr;
}

template<class T>
void forEach(int recordType, const RecordVisit &visit)
{
    ProjectData *project = ProjectData::instance();
    // The ids are collected first so that a visit may add or remove records without disturbing
    // this iteration. An id whose record has gone by its turn is still visited.
    QList<int> ids;
    for (const T *record : qAsConst(project->collection<T>().items))
        ids.append(record->getId());
    for (int id : qAsConst(ids))
        visit(recordType, id);
}

// One record walked with the visit.
bool walkWith(int recordType, int recordId, const ImportExportReferences::Visit &visit)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return false;
    // The flow exists once per project and is no collection record, so recordId plays no part
    // here.
    if (recordType == kTransitionFlow) {
        ImportExportReferences::walkTransitionFlow(project->transitionFlowData(), visit);
        return true;
    }
    bool found = false;
    forEachKind([&](auto *kind, int type) {
        using T = std::remove_pointer_t<decltype(kind)>;
        // The callback runs for every kind, but only the one with the requested type looks up the
        // id; a type outside the list leaves found false.
        T *record = type == recordType ? recordOf<T>(recordId) : nullptr;
        if (!record)
            return;
        found = true;
        // The choice is made at compile time, so each walk function is only instantiated with a
        // record type it takes.
        if constexpr (std::is_same_v<T, TransitionPortalData>)
            ImportExportReferences::walkPortal(*record, visit);
        else if constexpr (std::is_same_v<T, PluginData>)
            ImportExportReferences::walkPlugin(*record, visit);
        else
            ImportExportReferences::walkRecord(type, record, visit);
    });
    return found;
}

} // namespace

void forEachRecord(const RecordVisit &visit)
{
    // forEach uses the project without testing it and depends on this check.
    if (!ProjectData::instance())
        return;
    // The flow's links come before the portals, as the used-by lists show them.
    forEachKind([&](auto *kind, int type) {
        if (type == ProjectData::DataTypeTransitionPortal)
            visit(kTransitionFlow, 0);
        forEach<std::remove_pointer_t<decltype(kind)>>(type, visit);
    });
}

bool walkRecord(int recordType, int recordId, const ImportExportReferences::Visit::Function &function)
{
    return walkWith(recordType, recordId,
                    ImportExportReferences::Visit::everyStoredField(function).withoutPluginParameters());
}

void forEachPluginParameter(const ImportExportReferences::Visit::Function &function,
                            const std::function<bool(int pluginId)> &wanted)
{
    ImportExportReferences::Visit visit = ImportExportReferences::Visit::pluginParametersOnly(function);
    if (wanted) {
        // Plug-in parameters also sit in commands of other records, where the record's id says
        // nothing about the plug-in. An unwanted plug-in is therefore given an empty definition
        // text, while the test in the loop below skips its own record.
        visit = visit.withPluginDefinitions([wanted](int pluginId, int index, bool command) {
            return wanted(pluginId) ? ImportExportReferences::projectPluginDefinitions(pluginId, index, command)
                                    : QString();
        });
    }
    forEachRecord([&](int recordType, int recordId) {
        if (!wanted || recordType != ProjectData::DataTypePlugin || wanted(recordId))
            walkWith(recordType, recordId, visit);
    });
}

void forEachReference(int dataType, int owner, int id, const ReferenceVisit &visit)
{
    // Without this, a search for -1 would report the fields that hold -1 because they name
    // nothing.
    if (id < 0)
        return;
    forEachRecord([&](int recordType, int recordId) {
        int ordinal = 0;
        walkRecord(recordType, recordId, [&](int kind, const IdFieldRef &field) {
            // The counter advances for every field met, matching or not: if only the third field
            // matches, its ordinal is 2. A caller can find the field again by counting through
            // walkRecord, as long as the record's fields have not changed.
            const int at = ordinal++;
            if (namesItem(kind, field, dataType, owner, id))
                visit(recordType, recordId, at, field);
        });
    });
}

bool namesItem(int kind, const IdFieldRef &field, int dataType, int owner, int id)
{
    // Switch and variable ids are unique only within their owner: switch 3 of the project and
    // switch 3 of object 7 are different items. For other types the owner is ignored.
    const bool owned = dataType == ProjectData::DataTypeSwitch || dataType == ProjectData::DataTypeVariable;
    return kind == dataType && field.isValid() && field.value().toInt() == id && (!owned || field.isOwnedBy(owner));
}

void recordChanged(int recordType, int recordId)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    switch (recordType) {
    case kTransitionFlow:
        emit project->transitionFlowData().changed(recordId);
        break;
    case ProjectData::DataTypeObject:
        // The mark is set before the lookup and does not depend on it; only the signal needs an
        // existing object.
        project->setPlayerObjectDataDirty(recordId);
        if (ObjectData *object = recordOf<ObjectData>(recordId))
            emit object->changed(recordId);
        break;
    case ProjectData::DataTypeAnimation:
        if (AnimationData *animation = recordOf<AnimationData>(recordId))
            emit animation->changed(recordId);
        break;
    case ProjectData::DataTypeScene:
        project->setPlayerSceneDataDirty(recordId);
        break;
    default:
        break;
    }
}

} // namespace ProjectReferenceWalk
