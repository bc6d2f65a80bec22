/*
 * Gives one way to read, name and edit switches and variables, whichever owner they belong to.
 * Owner 0 is the project and a positive id is an object; for reading values, a negative id stands
 * for an object known only at run time. The shared lookups are templates over the record type,
 * with ownerList picking the collection, while switchValue and variableValue first answer some
 * properties of built-in items from other sources. Edits are passed on to the owning object or
 * record, and a rename first checks for a name clash within that owner.
 */
#include "SwitchVariableAccess.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "SwitchData.h"
#include "SystemSwitchVariable.h"
#include "VariableData.h"
#include "quick/Gui.h"

#include <QCoreApplication>
#include <QDebug>

#include <type_traits>

namespace {

const char *const kSource = "cpp/ProjectData/SwitchVariableAccess";

// Each text names its context where it is written: lupdate would file it under the class
// (or a template's parameter) around the call, not the context asked here.
QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectData", text);
}

// The position in the table is the id less one, so an entry must not be removed or moved: the text
// about quitting the game is the twelfth and answers for id 12.
const char *const kSystemSwitchMemos[] = {
    QT_TRANSLATE_NOOP("ProjectData", "During game play, you can initialize variables and switches used in this project."),
    "", "", "", "",
    QT_TRANSLATE_NOOP("ProjectData", "Save the data in the specified file slot."),
    QT_TRANSLATE_NOOP("ProjectData", "Load data from the specified file slot."),
    QT_TRANSLATE_NOOP("ProjectData", "Copies the data of the specified file slot to the copy destination file slot."),
    QT_TRANSLATE_NOOP("ProjectData", "Deletes the data in the specified file slot."),
    QT_TRANSLATE_NOOP("ProjectData", "Switch to enable the initial camera of the scene. The default is ON."),
    QT_TRANSLATE_NOOP("ProjectData", "Switch to show a loading scene specified in the project settings."),
    QT_TRANSLATE_NOOP("ProjectData", "Quit the game when this switch is ON."),
};

// Ordered by id like the switch table. The number of players is the sixth entry, the same id 6
// that variableValue and setVariableValue treat specially.
const char *const kSystemVariableMemos[] = {
    "", "", "",
    QT_TRANSLATE_NOOP("ProjectData", "It is a variable for attribute management. 1 to 8 are used as presets [fire, water, earth, wind, thunder, ice, light, darkness]."),
    "",
    QT_TRANSLATE_NOOP("ProjectData", "The number of players will be substituted during game play."),
    QT_TRANSLATE_NOOP("ProjectData", "An object ID of a 1P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "An object ID of a 2P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "An object ID of a 3P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "An object ID of a 4P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "It becomes the initial value of portal movement start time."),
    QT_TRANSLATE_NOOP("ProjectData", "You can set file slots for saving, loading and deleting game data."),
    QT_TRANSLATE_NOOP("ProjectData", "You can set the copy destination file slot when copying game data."),
    QT_TRANSLATE_NOOP("ProjectData", "An instance ID of a 1P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "An instance ID of a 2P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "An instance ID of a 3P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "An instance ID of a 4P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "A controller ID corresponding to a 1P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "A controller ID corresponding to a 2P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "A controller ID corresponding to a 3P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "A controller ID corresponding to a 4P character is assigned."),
    QT_TRANSLATE_NOOP("ProjectData", "When there is a mouse pointer on the game screen, 0 or more is assigned. -1 means out of screen."),
    QT_TRANSLATE_NOOP("ProjectData", "When there is a mouse pointer on the game screen, 0 or more is assigned. -1 means out of screen."),
};

// Ids below this belong to the built-in items.
const int kFirstNonSystemId = 1000;

// Makes one [translated name, id, initial value] row for each item. The items store the initial
// value as a number, so for switches it is turned into a bool: 1 becomes true.
QVariantList systemList(const QVector<SystemSwitchVariable> &items, bool switches)
{
    QVariantList list;
    for (const SystemSwitchVariable &item : items) {
        const QVariant initialValue = switches ? QVariant(item.initialValue != 0) : QVariant(item.initialValue);
        // The QVariant wrapper keeps each row nested. Appending a bare QVariantList would join its
        // three elements to the outer list instead.
        list.append(QVariant(QVariantList { tr(item.name), item.id, initialValue }));
    }
    return list;
}

// Memo of ids 1 to N.
template<std::size_t N>
QString memo(const char *const (&memos)[N], int id)
{
    // N is deduced from the table, so the upper bound follows its length: with twelve switch
    // memos, id 12 reads index 11 and id 13 gives an empty string.
    return id >= 1 && id <= int(N) ? tr(memos[id - 1]) : QString();
}

// Yields a pointer to the ObjectData member that holds records of type T, which lets one template
// reach either list as object->*localList<T>(). The general form has no body, so a further record
// type needs its own specialization.
template<class T> TreeDataTemplate<T> ObjectData::*localList();
template<> TreeDataTemplate<SwitchData> ObjectData::*localList<SwitchData>() { return &ObjectData::switchList; }
template<> TreeDataTemplate<VariableData> ObjectData::*localList<VariableData>() { return &ObjectData::variableList; }

// Searches depth first in tree order and stops at the first item that is no folder and has a
// record in the list. The caller must set found to -1, as any value from 0 up means that the
// search is over.
template<class T>
void collectFirstId(const TreeItem<T> &node, const TreeDataTemplate<T> &list, int *found)
{
    for (const TreeItem<T> &child : node.children) {
        // Ends the remaining siblings once an earlier child or its subtree has given a result.
        if (*found >= 0)
            return;
        if (!child.folder && list.getData(child.id))
            *found = child.id;
        else
            collectFirstId(child, list, found);
    }
}

// Returns the id of the node directly above the wanted one, or -1 when it is not below this node.
// An item at the top level yields the id of the root that was passed in.
template<class T>
int parentOf(const TreeItem<T> &node, int id)
{
    for (const TreeItem<T> &child : node.children) {
        if (child.id == id)
            return node.id;
        const int parent = parentOf(child, id);
        if (parent != -1)
            return parent;
    }
    return -1;
}

} // namespace

SwitchVariableAccess::SwitchVariableAccess(ProjectData &project)
    : mProject(project)
{
}

QVariantList SwitchVariableAccess::systemSwitchList()
{
    return systemList(SystemSwitchVariable::switches(), true);
}

QVariantList SwitchVariableAccess::systemVariableList()
{
    return systemList(SystemSwitchVariable::variables(), false);
}

QString SwitchVariableAccess::systemSwitchMemo(int id)
{
    return memo(kSystemSwitchMemos, id);
}

QString SwitchVariableAccess::systemVariableMemo(int id)
{
    return memo(kSystemVariableMemos, id);
}

// Owner 0 gives the project's collection, another id gives that object's own list, and an id
// without an object gives null, which callers must check. The const_cast lets the const readers
// share this lookup, so they must not change the list through the result.
template<class T>
TreeDataTemplate<T> *SwitchVariableAccess::ownerList(const ProjectData &project, int objectId)
{
    auto &editable = const_cast<ProjectData &>(project);
    if (objectId == 0)
        return &editable.collection<T>();
    ObjectData *object = editable.collection<ObjectData>().getData(objectId);
    return object ? &(object->*localList<T>()) : nullptr;
}

// Names are compared exactly and only within one owner, so two objects may each have an item of
// the same name. The item's own id is skipped; otherwise setting a name again unchanged would
// count as a clash.
template<class T>
bool SwitchVariableAccess::isNameBatting(int objectId, int id, const QString &name) const
{
    const TreeDataTemplate<T> *list = ownerList<T>(objectId);
    if (!list)
        return false;
    for (const T *record : list->items) {
        if (record->getId() != id && record->getName() == name)
            return true;
    }
    return false;
}

// The result follows the order of the tree, not of the ids, and stays -1 when the owner is missing
// or has no items.
template<class T>
int SwitchVariableAccess::firstId(int objectId) const
{
    const TreeDataTemplate<T> *list = ownerList<T>(objectId);
    int found = -1;
    if (list)
        collectFirstId(list->root, *list, &found);
    return found;
}

// Searches the project's own tree only; items of objects are not covered.
template<class T>
int SwitchVariableAccess::parentId(int id) const
{
    return parentOf(mProject.collection<T>().root, id);
}

// Lists [name, id] for the direct children of a node. Children without a record are left out and
// their contents are not searched; an unknown node gives an empty list.
template<class T>
QVariantList SwitchVariableAccess::listByNodeId(int id) const
{
    TreeDataTemplate<T> &list = mProject.collection<T>();
    QVariantList result;
    const TreeItem<T> *node = list.getTreeItem(id);
    if (!node)
        return result;
    for (const TreeItem<T> &child : node->children) {
        if (const T *record = list.getData(child.id))
            result.append(QVariant(QVariantList { record->getName(), child.id }));
    }
    return result;
}

// Without an owner there is nothing to collide with, so the base comes back unchanged and without
// a number.
template<class T>
QString SwitchVariableAccess::vacantName(int objectId, const QString &base, int minNumWidth) const
{
    const TreeDataTemplate<T> *list = ownerList<T>(objectId);
    return list ? list->getVacantName(base, minNumWidth) : base;
}

// Unlike vacantName, a missing owner gives an empty string here, not the candidate.
template<class T>
QString SwitchVariableAccess::validName(int objectId, const QString &candidate) const
{
    const TreeDataTemplate<T> *list = ownerList<T>(objectId);
    return list ? list->getValidName(candidate) : QString();
}

QVariantList SwitchVariableAccess::ownerObjectList() const
{
    // The project leads the list under id 0, the same id that ownerList takes for it.
    QVariantList result = { QVariant(QVariantList { mProject.getGlobalObjectName(), 0 }) };
    for (const ObjectData *object : mProject.collection<ObjectData>().items) {
        // Objects with ids from kReservedDataId upward are not offered as owners.
        if (object->getId() < kReservedDataId)
            result.append(QVariant(QVariantList { object->getName(), object->getId() }));
    }
    return result;
}

// Reads a property for any kind of owner. A negative owner starts a search through the objects,
// while the others are resolved by ownerList, with a fallback when the object does not exist.
template<class T>
QVariant SwitchVariableAccess::ownerValue(int objectId, int id, const QString &propertyName) const
{
    if (objectId < 0) {
        // The owner is an object chosen at run time: the first object's item of the id, else
        // the project's. Built-in ids of objects and of the project overlap, so objects come first.
        for (ObjectData *object : mProject.collection<ObjectData>().items) {
            // The first object in collection order that has a record of this id decides the
            // answer, even if later objects have the same id with other values.
            const TreeDataTemplate<T> &local = object->*localList<T>();
            if (local.getData(id))
                return local.getFolderOrDataValue(id, propertyName);
        }
        return mProject.collection<T>().getFolderOrDataValue(id, propertyName);
    }
    if (const TreeDataTemplate<T> *list = ownerList<T>(objectId))
        return list->getFolderOrDataValue(id, propertyName);
    // With no owner to ask, the item is reported as a folder and other properties take the value
    // of a freshly built record.
    return propertyName == QLatin1String("folder") ? QVariant(true) : T().getValue(propertyName);
}

// For the project's built-in ids, the folder and memo answers need no stored record; the remaining
// properties are read from the collection as usual.
QVariant SwitchVariableAccess::switchValue(int objectId, int id, const QString &propertyName) const
{
    if (objectId == 0 && id < kFirstNonSystemId) {
        if (propertyName == QLatin1String("folder"))
            return false;
        if (propertyName == QLatin1String("memo"))
            return systemSwitchMemo(id);
    }
    return ownerValue<SwitchData>(objectId, id, propertyName);
}

QVariant SwitchVariableAccess::variableValue(int objectId, int id, const QString &propertyName) const
{
    if (objectId == 0 && id < kFirstNonSystemId) {
        if (propertyName == QLatin1String("folder"))
            return false;
        if (propertyName == QLatin1String("memo"))
            return systemVariableMemo(id);
        // Answers with the project's count instead of the record's stored value, so a count
        // changed elsewhere shows here as well.
        if (propertyName == QLatin1String("initialValue") && id == 6)
            return mProject.getPlayerCount();
    }
    if (objectId > 0 && id < kFirstNonSystemId) {
        // An object's built-in variables answer from the object's own fields, so that its
        // settings pages and its variable page show one value, range and decimals.
        const ObjectData *object = mProject.collection<ObjectData>().getData(objectId);
        // The check on the object's own list matters: an id below 1000 that the object lacks falls
        // through to the general lookup.
        if (object && object->variableList.getData(id))
            return object->getVariableDataValue(id, propertyName);
    }
    return ownerValue<VariableData>(objectId, id, propertyName);
}

// Builds the label for a reference. An item "Key" gives "Project/Key" for owner 0, "Door 1/Key"
// for one placed instance, and "Door(Single)/Key" or "Door(Whole)/Key" for qualifier -1 or -2.
template<class T>
QString SwitchVariableAccess::referenceName(int sceneId, int objectId, int qualifierId, int id) const
{
    // Has to come before the branch for negative owners below, which would otherwise take -1 as an
    // object chosen at run time.
    if (objectId == -1)
        return tr(QT_TRANSLATE_NOOP("ProjectData", "(None)"));
    if (objectId == 0) {
        // The arg call with several strings replaces all places in one pass, so a name that itself
        // contains "%2" is not filled in again.
        return QString("%1/%2").arg(mProject.getGlobalObjectName(),
                                    mProject.collection<T>().getDataValue(id, "name").toString());
    }
    // One placed instance: its own name, and the item of the instance's object.
    if (qualifierId >= 0) {
        const SceneData *scene = mProject.collection<SceneData>().getData(sceneId);
        const ScenePartData *part = scene ? scene->scenePartList.getData(qualifierId) : nullptr;
        // A missing scene, part or object, or a part of another type, ends in the empty string
        // below; no partial label is built.
        const ObjectData *object = part && part->partType == Gui::PartTypeObject
                ? mProject.collection<ObjectData>().getData(part->sceneObject.objectId()) : nullptr;
        if (!object)
            return QString();
        return QString("%1/%2").arg(part->getName(), (object->*localList<T>()).getDataValue(id, "name").toString());
    }
    QString objectName;
    QString itemName;
    if (objectId < 0) {
        objectName = mProject.getObjectDataValue(objectId, "name").toString();
        // Passes -1 for whichever negative owner came in, as ownerValue only needs to know that
        // the object is chosen at run time.
        itemName = ownerValue<T>(-1, id, "name").toString();
    } else if (const ObjectData *object = mProject.collection<ObjectData>().getData(objectId)) {
        objectName = object->getName();
        itemName = (object->*localList<T>()).getDataValue(id, "name").toString();
    }
    // Any other negative qualifier leaves the brackets empty.
    const QString qualifier = qualifierId == -1 ? tr(QT_TRANSLATE_NOOP("ProjectData", "Single")) : qualifierId == -2 ? tr(QT_TRANSLATE_NOOP("ProjectData", "Whole")) : QString();
    return QString("%1(%2)/%3").arg(objectName, qualifier, itemName);
}

// Returns the id the item has afterwards, which a rename may change, so callers should continue
// with the result. A refused rename or a missing target returns the id that was passed in.
template<class T>
int SwitchVariableAccess::setName(int objectId, int id, const QString &name)
{
    // Ids are shared by name, so two items of one owner with one name would share an id.
    if (isNameBatting<T>(objectId, id, name)) {
        qWarning() << kSource << "SwitchVariableAccess::setName" << __LINE__ << "name in use" << objectId << id << name;
        return id;
    }
    if (objectId != 0) {
        ObjectData *object = mProject.collection<ObjectData>().getData(objectId);
        if (!object)
            return id;
        // Both branches are compiled for either type, which works because ObjectData has both
        // methods.
        return std::is_same<T, SwitchData>::value ? object->setSwitchName(id, name) : object->setVariableName(id, name);
    }
    T *record = mProject.collection<T>().getData(id);
    return record ? record->setName(0, name) : id;
}

int SwitchVariableAccess::setSwitchName(int objectId, int id, const QString &name)
{
    return setName<SwitchData>(objectId, id, name);
}

int SwitchVariableAccess::setVariableName(int objectId, int id, const QString &name)
{
    return setName<VariableData>(objectId, id, name);
}

// An edit to a missing object or record is dropped silently. A negative owner is not searched for
// as in ownerValue, since an edit needs one definite target.
void SwitchVariableAccess::setSwitchValue(int objectId, int id, const QString &propertyName, const QVariant &value)
{
    if (objectId != 0) {
        if (ObjectData *object = mProject.collection<ObjectData>().getData(objectId))
            object->setSwitchDataValue(id, propertyName, value);
        return;
    }
    if (SwitchData *record = mProject.collection<SwitchData>().getData(id))
        record->setValue(0, propertyName, value);
}

void SwitchVariableAccess::setVariableValue(int objectId, int id, const QString &propertyName, const QVariant &value)
{
    if (objectId != 0) {
        // The object's built-in variables set the property they show.
        if (ObjectData *object = mProject.collection<ObjectData>().getData(objectId))
            object->setVariableDataValue(id, propertyName, value);
        return;
    }
    // Looked up before the player count is touched, so that the count does not change when the
    // variable is absent.
    VariableData *record = mProject.collection<VariableData>().getData(id);
    if (!record)
        return;
    // The player count and the "Player count" variable move together.
    if (id == 6 && propertyName == QLatin1String("initialValue"))
        mProject.setPlayerCount(value.toInt());
    record->setValue(0, propertyName, value);
}

// The template bodies are visible only here, so other sources can link only to the instances made
// by this macro. A new template method that they call has to be added to it; ownerValue and
// setName are instantiated by their callers above.
#define INSTANTIATE_SWITCH_VARIABLE_ACCESS(T)                                                                        \
    template TreeDataTemplate<T> *SwitchVariableAccess::ownerList<T>(const ProjectData &, int);                     \
    template bool SwitchVariableAccess::isNameBatting<T>(int, int, const QString &) const;                          \
    template int SwitchVariableAccess::firstId<T>(int) const;                                                        \
    template int SwitchVariableAccess::parentId<T>(int) const;                                                       \
    template QVariantList SwitchVariableAccess::listByNodeId<T>(int) const;                                          \
    template QString SwitchVariableAccess::vacantName<T>(int, const QString &, int) const;                           \
    template QString SwitchVariableAccess::validName<T>(int, const QString &) const;                                 \
    template QString SwitchVariableAccess::referenceName<T>(int, int, int, int) const;

// Another record type would need a line here as well as its localList specialization.
INSTANTIATE_SWITCH_VARIABLE_ACCESS(SwitchData)
INSTANTIATE_SWITCH_VARIABLE_ACCESS(VariableData)
