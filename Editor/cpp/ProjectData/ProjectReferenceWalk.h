#ifndef PROJECTREFERENCEWALK_H
#define PROJECTREFERENCEWALK_H

#include "ImportExportReferences.h"

#include <functional>

// Every record of the open project that can name another item, walked over every id field
// it stores (see ImportExportReferences::Visit::everyStoredField). A record is named by its
// kind (a ProjectData data type, or kTransitionFlow for the screen flow) and its id.
namespace ProjectReferenceWalk {

const int kTransitionFlow = -1;

using RecordVisit = std::function<void(int recordType, int recordId)>;

// Objects (their own places before their placed instances'), scenes, tilesets, animations,
// texts, fonts, the screen flow, portals and plug-ins, each kind in collection order.
void forEachRecord(const RecordVisit &visit);
// False when the open project holds no such record. The plug-in parameters' values are not
// met: their clean-up is ReferrerListModel::removePluginParameterReference.
bool walkRecord(int recordType, int recordId, const ImportExportReferences::Visit::Function &visit);
// Every id field of the project that a plug-in parameter holds.
// Only the plug-ins that wanted accepts, when it is given.
void forEachPluginParameter(const ImportExportReferences::Visit::Function &visit,
                            const std::function<bool(int pluginId)> &wanted = {});
// Every field of the project of dataType that holds id (for a switch or variable, of that
// owner: 0 the project, else the object), with its record and its place in the record's walk
// (plug-in parameters not among them, as in walkRecord).
using ReferenceVisit = std::function<void(int recordType, int recordId, int ordinal, const IdFieldRef &field)>;
void forEachReference(int dataType, int owner, int id, const ReferenceVisit &visit);
// Whether a field a walk met as of kind names that item, in the sense of forEachReference.
bool namesItem(int kind, const IdFieldRef &field, int dataType, int owner, int id);
// Tells the views and a running test play that the record changed.
void recordChanged(int recordType, int recordId);

} // namespace ProjectReferenceWalk

#endif // PROJECTREFERENCEWALK_H
