#ifndef OBJECTDATA_H
#define OBJECTDATA_H

#include "ActionLinkGeometry.h"
#include "NameData.h"
#include "ObjAction.h"
#include "ObjActionGroup.h"
#include "ObjActionLink.h"
#include "ObjAdditionalDisplay.h"
#include "ObjAroundCharacterViewSetting.h"
#include "ObjCommonActionSetting.h"
#include "ObjConnectSetting.h"
#include "ObjDamagedSetting.h"
#include "ObjDisappearSetting.h"
#include "ObjEffectSetting.h"
#include "ObjFireBulletSetting.h"
#include "ObjInvincibleSetting.h"
#include "ObjMoveDispDirectionSetting.h"
#include "ObjPhysicsSetting.h"
#include "ObjViewportLightSetting.h"
#include "PhysicsLayoutGeometry.h"
#include "TreeItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>

class PropertyHash;
class QImage;
class PropertyNameTable;
class ScenePartData;
class SwitchData;
class VariableData;
template<class R> class FieldTable;

// One object of the game (a character, enemy, bullet ...): its basic parameters, its move and
// display settings, its settings records, its action program (actions, groups and the links
// between them) and its own variables, switches and physics layout. Every change of a
// recorded object goes through ModifyObjectDataCommand (setValue, modify); readers assign.
class ObjectData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    // The pseudo group of every object that holds its common actions.
    static constexpr int kCommonActionGroupId = 99999999;
    // The physics part that stands for the object itself in its own physics layout.
    static constexpr int kSelfPhysicsPartId = 99999998;

    explicit ObjectData(QObject *parent = nullptr);
    ~ObjectData() override;

    // Properties by index (the order of the property index) and by name.
    static int indexOf(const QString &name);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &name) const;
    // The stored scalar members (no id, name or preview operations), for the edit command.
    static const FieldTable<ObjectData> &fields();
    QVariant field(const QString &key) const { return fields().value(mValues, key); }
    bool assignField(const QString &key, const QVariant &value) { return fields().assign(&mValues, key, value); }

    // Undoable edits. setValue sets one property by index or name, with the built-in variable
    // or switch that mirrors it; modify pushes any edit the object's command knows. Both do
    // nothing for an unchanged value. Outside the open project they assign directly.
    void setValue(int index, const QVariant &value);
    void setValue(const QString &name, const QVariant &value);
    void setName(const QString &name) override;
    // The actions' motions follow to the motions of the same names, the connection points to
    // the new ones of the same names; then the animation changes.
    void setAnimationId(int animationId);
    void setInitialActionId(int actionId);
    // Replaces the link with that id by a copy of link; its end points follow.
    void setLink(int linkId, const ObjActionLink &link);
    // One field of a settings record, by the record's id in its list; a missing record is
    // reported and changes nothing.
    void setCommonActionValue(int settingId, const QString &name, const QVariant &value);
    void setConnectValue(int settingId, const QString &name, const QVariant &value);
    void setDamagedValue(int settingId, const QString &name, const QVariant &value);
    void setEffectValue(int settingId, const QString &name, const QVariant &value);
    void setFireBulletValue(int settingId, const QString &name, const QVariant &value);
    void setInvincibleValue(int settingId, const QString &name, const QVariant &value);
    void setViewportLightValue(int settingId, const QString &name, const QVariant &value);
    void setAdditionalDisplayValue(int displayId, const QString &name, const QVariant &value);
    QVariant getDisappearValue(const QString &name) const { return disappearSetting.getValue(name); }
    // One field of the object's single settings records; a physics flag sets its switch twin too.
    void setAroundCharacterViewValue(const QString &name, const QVariant &value);
    void setDisappearValue(const QString &name, const QVariant &value);
    void setMoveDispDirectionValue(const QString &name, const QVariant &value);
    void setPhysicsValue(const QString &name, const QVariant &value);
    // A part of the object's own physics layout; a missing part changes nothing.
    void setScenePartDataValue(int partId, const QString &name, const QVariant &value);
    void modify(const PropertyHash &target, const QVariant &value, const QVariantMap &linkExtras = QVariantMap());

    // Finders; null when nothing has the id.
    ObjAction *getAction(int actionId);
    const ObjAction *getAction(int actionId) const { return const_cast<ObjectData *>(this)->getAction(actionId); }
    // The name a new action gets: the translated "action" and the next three-digit number after
    // the highest one such a name in the action list carries.
    QString vacantActionName() const;
    ObjActionLink *getActionLink(int linkId);
    ObjActionGroup *getActionGroup(int groupId);
    const ObjActionGroup *getActionGroup(int groupId) const;
    ObjCommonActionSetting *getCommonActionSetting(int id);
    const ObjCommonActionSetting *getCommonActionSetting(int id) const
    {
        return const_cast<ObjectData *>(this)->getCommonActionSetting(id);
    }
    ObjAdditionalDisplay *getAdditionalDisplay(int id);
    ObjFireBulletSetting *getFireBullet(int id);
    ObjEffectSetting *getEffect(int id);
    ObjConnectSetting *getConnect(int id);
    ObjViewportLightSetting *getViewportLight(int id);
    ObjInvincibleSetting *getInvincible(int id);
    ObjDamagedSetting *getDamaged(int id);
    int getVisibleLinkId(int linkId) const;

    // One field of a settings record by its id; a missing record is reported and answers the
    // default record's value.
    QVariant getCommonActionValue(int id, const QString &name) const;
    QVariant getFireBulletValue(int id, const QString &name) const;
    QVariant getEffectValue(int id, const QString &name) const;
    QVariant getConnectValue(int id, const QString &name) const;
    QVariant getViewportLightValue(int id, const QString &name) const;
    QVariant getInvincibleValue(int id, const QString &name) const;
    QVariant getDamagedValue(int id, const QString &name) const;
    // The actions that show the motion in the action program, those inside collapsed groups
    // left out; none for another animation than the object's.
    QList<const ObjAction *> getActionListByMotion(int animationId, int motionId) const;
    // The picture of the initial action (kind 3) with its origin; none without one.
    QImage getObjectImage(int *kind = nullptr, double *originX = nullptr, double *originY = nullptr) const;

    // The object of the open project whose edits go through commands; null for none.
    static ObjectData *recordedObject(int objectId);

    // Geometry of the action graph (see ActionLinkGeometry); reads only.
    ActionLinkGeometry::Box getActionGroupCoord(int type, int id, int shortcutIndex);
    QList<ObjActionLink *> getLinkListByEnds(int sourceType, int sourceId, int sourceShortcutIndex,
                                             int destinationType, int destinationId, int destinationShortcutIndex,
                                             int linkType);
    QVector3D getCrossPoint(int linkId, bool destination, int position);
    QVector2D getEndPointNormal(int linkId, bool destination);
    bool getMutualFacingInfo(const ObjActionLink &link, ActionLinkGeometry::Facing *facing);
    // Whether a visible link joins box a and box b, either way round.
    static bool isLinkedVisibly(int typeA, int idA, int typeB, int idB, const QList<ObjActionLink> &links);

    // The plane position of local point (u, v) of the instance's own copy of a layout part.
    // Whether the point of the object's plane lies on the rope part (the layout canvas's hit test).
    bool isPointOnRope(int partId, double x, double y);
    QPointF getScenePosWithSceneObject(const SceneObjectData &instance, int partId, double u, double v,
                                       double *rotation = nullptr);
    // The parts of the physics layout under a plane point that a dragged end of a part of the
    // attaching type may attach to; physicsObjectsOnly leaves out objects without physics.
    void findConnectTarget(int attachingType, int layerIndex, double x, double y,
                           PhysicsLayoutGeometry::ConnectHit *first, PhysicsLayoutGeometry::ConnectHit *second,
                           int excludedId1, bool physicsObjectsOnly, int excludedId2, int draggedPoint);

    // The command lists: container 0 a common action's action (by the setting's id), 2 the
    // disappear setting, any other an action. Undoable for an object of the open project.
    void addCommand(int containerType, int id, const ObjCommand &command);
    void deleteCommand(int containerType, int id, int index);
    // Replaces the payload of the command held in the object by the one read from json.
    static void applyJson(int objectId, int containerType, int actionId, ObjCommand &command, const JsonWrapper &json);
    // Moves the plug-in kinds of the commands and conditions to the places their custom ids have
    // now in their plug-ins; pluginId -1 for every plug-in.
    void adjustPluginReference(int pluginId);

    // Remove the settings record at the index of its list after the references to it, in one
    // step; an index outside the list changes nothing. Undoable for an object of the open project.
    void deleteCommonAction(int index);
    void deleteConnect(int index);
    void deleteDamaged(int index);
    void deleteEffect(int index);
    void deleteFireBullet(int index);
    void deleteInvincible(int index);
    void deleteViewportLight(int index);
    void deleteAdditionalDisplay(int index);

    // Deletes one link record; undoable for an object of the open project.
    void removeLinkSub(int linkId);

    // Jump links: "region" 3, "objectId" and "refresh" true over the caller's members.
    QString getLinkJson(const QVariantMap &extras = QVariantMap()) const;
    static QString getObjectLinkJson(int objectId, const QVariantMap &extras);

    // The own switches and variables, with the built-in ones answering the object's values.
    QVariant getSwitchDataValue(int switchId, const QString &key) const;
    QVariant getVariableDataValue(int variableId, const QString &key) const;
    // Sets a property of an own switch; the built-in switches 7 to 10 set the setting they show.
    void setSwitchDataValue(int switchId, const QString &key, const QVariant &value);
    // The same for an own variable; the built-in variables that show a property set it.
    void setVariableDataValue(int variableId, const QString &key, const QVariant &value);
    // Renames an own switch (variable): the id the rename ends with, or the given id when the
    // record is missing. The name is not checked here.
    int setSwitchName(int switchId, const QString &name);
    int setVariableName(int variableId, const QString &name);
    void setupSystemSwitchList();
    void setupSystemVariableList();

    // Moves the switch (or variable) references that this object holds (settings records, link
    // conditions) to ids of owner's collection: 0 the project's, a positive id that object's
    // own. move is called for each such reference, in a fixed order, and answers its new id.
    // Direct: the rename command that calls it is the undoable step.
    void rewriteSwitchIds(int owner, const std::function<int(int id)> &move);
    void rewriteVariableIds(int owner, const std::function<int(int id)> &move);

    // None, with a warning, for an element that cannot be read.
    static ObjectData *fromJson(const JsonWrapper &json);
    static ObjectData *fromJson(const QString &text);
    // The object document; nameOnly writes the id and name of a folder.
    QString toJson(const QString &indent, const QString &extra, bool nameOnly, bool withPreviewData,
                   bool excludeUnused) const;

    // One-line texts of the editor's lists. A command's details need its owner and the motion of
    // its action (-1 for none); with no owner the text is the kind name alone.
    static QString getActionCommandLabel(const ObjCommand &command, int objectId, int motionId);
    static QString getActionLinkConditionLabel(const ObjActionLinkCondition &condition);
    static QString getAdditionalDisplayLabel(const ObjAdditionalDisplay &display);

    // Whether the player can operate the object; folders are never operatable.
    bool operatable() const { return field("operatable").toBool(); }

    QList<ObjAction> actionList;
    QList<ObjActionLink> actionLinkList;
    QList<ObjActionGroup> actionGroupList;
    QList<ObjAdditionalDisplay> additionalDisplayList;
    ObjDisappearSetting disappearSetting;
    QList<ObjFireBulletSetting> fireBulletSettingList;
    QList<ObjEffectSetting> effectSettingList;
    QList<ObjConnectSetting> connectSettingList;
    ObjMoveDispDirectionSetting moveDispDirectionSetting;
    ObjPhysicsSetting physicsSetting;
    QList<ObjViewportLightSetting> viewportLightSettingList;
    QList<ObjCommonActionSetting> commonActionSettingList;
    ObjActionGroup commonActionGroup;
    ObjAroundCharacterViewSetting aroundCharacterViewSetting;
    QList<ObjInvincibleSetting> invincibleSettingList;
    QList<ObjDamagedSetting> damagedSettingList;

    // The object's own variables, switches and physics layout.
    TreeDataTemplate<VariableData> variableList;
    TreeDataTemplate<SwitchData> switchList;
    TreeDataTemplate<ScenePartData> physicsPartList;

    // Set only while the graph view lays the boxes apart in its "applyApart" step; never saved.
    bool applyingApart = false;

    // Preview state for a running test play; never saved.
    // The command the picker previews, sent once to the running game as an action of its own.
    mutable QString previewCommand;
    // Reset by every document written: the simulation is asked for once.
    mutable bool previewObjectSimulation = false;
    // Display texts a dialog shows, by display id; the next document with preview data takes them.
    mutable QHash<int, QString> previewAdditionalDisplays;

signals:
    void changed(int id);

public:
    // The part that stands for the object in its own physics layout: an instance of the object
    // at (0, 0) with every other field at its default. The caller owns it.
    ScenePartData *newSelfPhysicsPart(int priority) const;
    // The commands of a container; none for a switched-off disappear or common action setting.
    QList<ObjCommand> *commandList(int containerType, int id);

private:
    static const PropertyNameTable &properties();
    int previewActionId() const;
    const ObjAction *previewSourceAction(const JsonWrapper &preview) const;
    QString previewActionText() const;
    void readMembers(const QJsonObject &item);
    void readOwnTrees(const QJsonObject &item);
    QString memberText(const QString &key, bool withPreviewData, bool excludeUnused) const;
    QString additionalDisplayText(bool withPreviewData, bool excludeUnused) const;
    QString actionListText(bool withPreviewData, bool excludeUnused) const;
    template<class T>
    QString treeLine(const QString &indent, const QString &key, const TreeDataTemplate<T> &tree,
                     QVariantMap options = {}) const;
    // How an edit names a settings record: the target's locating key, the tab an undo shows
    // (none: null), and the warning for a name the record does not know (none: null).
    struct SettingKeys {
        const char *locating;
        const char *panel;
        const char *unknown;
    };
    template<class Record>
    void setSettingValue(QList<Record> &list, int settingId, const char *function, const char *missing,
                         const SettingKeys &keys, const QString &name, const QVariant &value);
    template<class Record>
    void setSingleSettingValue(const Record &record, const SettingKeys &keys, const QString &name,
                               const QVariant &value);
    template<class Record>
    void setRecordValue(const Record &record, const PropertyHash &target, const SettingKeys &keys,
                        const QString &name, const QVariant &value);
    void markForPlayer() const;
    void setPreviewAdditionalDisplay(const QString &text);
    static QString listLine(const QString &indent, const QString &key, const QStringList &items);
    // The list member "key": [ ... ] around items already joined.
    static QString listText(const QString &indent, const QString &key, const QString &joinedItems);
    int priorityInPhysics() const;
    void numberPhysicsParts() const;
    void sortPhysicsParts();
    template<class Visit>
    void visitSwitchVariableReferences(Visit visit);

    QVector<QVariant> mValues;
};


#endif // OBJECTDATA_H
