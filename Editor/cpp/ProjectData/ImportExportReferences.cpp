#include "ImportExportReferences.h"

#include "AnimationData.h"
#include "FontData.h"
#include "ObjCommand.h"
#include "ObjectData.h"
#include "ObjectSwitchRule.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "TextData.h"
#include "TilesetData.h"
#include "quick/Gui.h"

#include <QJsonObject>

namespace ImportExportReferences {

namespace {

const int kFirstUserId = ObjectSwitchRule::kFirstUserSwitchId;

// A field of a FieldRecord that names an item of dataType; met when it names one.
template<class R>
void idField(R &record, const QString &key, int dataType, const Visit &visit)
{
    const QVariant value = record.field(key);
    if (value.isValid() && value.toInt() >= 0)
        visit(dataType, IdFieldRef::member(&record, key));
}

template<class R>
void idFieldIf(R &record, const char *flag, const char *key, int dataType, const Visit &visit)
{
    if (record.field(flag).toBool())
        idField(record, key, dataType, visit);
}

// An object chosen by the type field: 1 names one object, 0 picks by object type.
template<class R>
void objectChoice(R &record, const char *typeKey, const char *idKey, const Visit &visit)
{
    if (record.field(typeKey).toInt() == 1)
        idField(record, idKey, ProjectData::DataTypeObject, visit);
}

// A switch or variable named with its owner: the project's own user items (owner 0, id 1000
// or more), or an object's own one, which travels with that object.
template<class R>
void ownedReference(R &record, const QString &ownerKey, const QString &idKey, int dataType, const Visit &visit)
{
    const int owner = record.field(ownerKey).toInt();
    if (owner == 0 && record.field(idKey).toInt() >= kFirstUserId)
        visit(dataType, IdFieldRef::member(&record, idKey));
    else if (owner > 0)
        visit(ProjectData::DataTypeObject, IdFieldRef::member(&record, ownerKey));
}

template<class R>
void switchOrVariable(R &record, const Visit &visit)
{
    if (record.field("swtch").toBool())
        ownedReference(record, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
    else
        ownedReference(record, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
}

// A project switch that a setting uses when it does not use the object's own.
template<class R>
void systemSwitch(R &record, const Visit &visit)
{
    if (!record.field("objectSwitch").toBool() && record.field("systemSwitchId").toInt() >= kFirstUserId)
        visit(ProjectData::DataTypeSwitch, IdFieldRef::member(&record, "systemSwitchId"));
}

void filterEffect(FilterEffect &effect, const Visit &visit)
{
    if (effect.field("effectType").toInt() == 8)
        idField(effect, "imageId", ProjectData::DataTypeImage, visit);
}

void commands(QList<ObjCommand> &list, const Visit &visit)
{
    for (ObjCommand &command : list)
        walkCommand(command, visit);
}

void linkConditions(ObjActionLink &link, const Visit &visit)
{
    const int change = link.field("changeConditionType").toInt();
    if (change != 0 && change != 1)
        return;
    if (link.field("useInput").toBool()) {
        for (LinkInputCondition &input : link.inputConditionList)
            idFieldIf(input, "useKey", "operationKeyId", kOperationKey, visit);
    }
    for (ObjActionLinkCondition &condition : link.linkConditionList) {
        ObjActionLinkConditionPayload *payload = condition.payload();
        if (!payload)
            continue;
        const int type = condition.field("type").toInt();
        if ((type >= 4 && type <= 11) || type == 25) {
            objectChoice(*payload, "objectType", "objectId", visit);
        } else if (type == 12 || type == 13 || type == 20 || type == 22) {
            idField(*payload, "objectId", ProjectData::DataTypeObject, visit);
        } else if (type == 14) {
            idField(*payload, "lockingObjectId", ProjectData::DataTypeObject, visit);
            objectChoice(*payload, "lockedObjectType", "lockedObjectId", visit);
        } else if (type == 17) {
            switchOrVariable(*payload, visit);
            if (!payload->field("swtch").toBool() && payload->field("compareValueType").toInt() == 1)
                ownedReference(*payload, "comparedVariableObjectId", "comparedVariableId",
                               ProjectData::DataTypeVariable, visit);
        }
    }
}

// A member a record reads with getValue and assigns with a plain setter.
template<class R, class Set>
void valueField(R &record, const char *key, int dataType, Set set, const Visit &visit)
{
    if (record.getValue(key).toInt() < 0)
        return;
    visit(dataType, IdFieldRef([&record, key] { return record.getValue(key); },
                               [&record, set](const QVariant &value) {
                                   set(record, value.toInt());
                                   return true;
                               }));
}

void objectField(ObjectData &object, const char *key, int dataType, const Visit &visit)
{
    if (object.field(key).toInt() < 0)
        return;
    visit(dataType, IdFieldRef([&object, key] { return object.field(key); },
                               [&object, key](const QVariant &value) { return object.assignField(key, value); }));
}

void animationFrames(QList<AnimFrame> &frames, const Visit &visit)
{
    for (AnimFrame &frame : frames) {
        idFieldIf(frame, "playSe", "playSeId", ProjectData::DataTypeSe, visit);
        idFieldIf(frame, "playVoice", "playVoiceId", ProjectData::DataTypeVoice, visit);
    }
}

// The switches and keys that work a physics part, each only while its flag says it is used.
template<class R>
void switchesAndKeys(R &record, const QStringList &prefixes, const QStringList &keys, const Visit &visit)
{
    if (record.field("enableBySwitch").toBool()) {
        for (const QString &prefix : prefixes) {
            // A part with one switch names it plainly, "switchObjectId" and "switchId".
            const QString owner = prefix.isEmpty() ? QStringLiteral("switchObjectId") : prefix + "SwitchObjectId";
            const QString id = prefix.isEmpty() ? QStringLiteral("switchId") : prefix + "SwitchId";
            ownedReference(record, owner, id, ProjectData::DataTypeSwitch, visit);
        }
    }
    if (record.field("useVerificationKey").toBool()) {
        for (const QString &key : keys)
            idField(record, key, kOperationKey, visit);
    }
}

void physicsPart(PhysicsData &physics, const Visit &visit)
{
    if (physics.type >= 0 && physics.type <= 5 && !physics.fieldValue("coloring").toBool()
        && physics.fieldValue("imageId").toInt() >= 0)
        visit(ProjectData::DataTypeImage,
              IdFieldRef([&physics] { return physics.fieldValue("imageId"); },
                         [&physics](const QVariant &value) { return physics.assignField("imageId", value); }));
    switch (physics.type) {
    case 5:
        switchesAndKeys(physics.axis, { "rightRotation", "leftRotation", "brake" },
                        { "rightRotationKeyId", "leftRotationKeyId", "brakeKeyId" }, visit);
        break;
    case 6: switchesAndKeys(physics.explosion, { "" }, { "keyId" }, visit); break;
    case 7:
        switchesAndKeys(physics.force, { "attractiveForce", "repulsiveForce" },
                        { "attractiveForceKeyId", "repulsiveForceKeyId" }, visit);
        break;
    default: break;
    }
}

// A member of a record kept as JSON (the tiles' switch and variable lists).
IdFieldRef jsonField(QJsonObject &record, const QString &key)
{
    return IdFieldRef([&record, key] { return QVariant(record.value(key).toInt(-1)); },
                      [&record, key](const QVariant &value) {
                          record.insert(key, value.toInt());
                          return true;
                      });
}

void ownedReferenceJson(QJsonObject &record, const QString &ownerKey, const QString &idKey, int dataType,
                        const Visit &visit)
{
    const int owner = record.value(ownerKey).toInt(-1);
    if (owner == 0 && record.value(idKey).toInt(-1) >= kFirstUserId)
        visit(dataType, jsonField(record, idKey));
    else if (owner > 0)
        visit(ProjectData::DataTypeObject, jsonField(record, ownerKey));
}

// A switch or variable condition or assignment; a second variable when the value comes from one.
void switchOrVariableJson(QJsonObject &record, const char *valueTypeKey, const QString &secondPrefix,
                          const Visit &visit)
{
    if (record.value("swtch").toBool()) {
        ownedReferenceJson(record, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
        return;
    }
    ownedReferenceJson(record, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
    if (record.value(valueTypeKey).toInt() == 1)
        ownedReferenceJson(record, secondPrefix + "ObjectId", secondPrefix + "Id", ProjectData::DataTypeVariable,
                           visit);
}

} // namespace

void walkRecord(int dataType, QObject *record, const Visit &visit)
{
    switch (dataType) {
    case ProjectData::DataTypeScene: walkScene(*static_cast<SceneData *>(record), visit); break;
    case ProjectData::DataTypeTileset: walkTileset(*static_cast<TilesetData *>(record), visit); break;
    case ProjectData::DataTypeObject: walkObject(*static_cast<ObjectData *>(record), visit); break;
    case ProjectData::DataTypeAnimation: walkAnimation(*static_cast<AnimationData *>(record), visit); break;
    case ProjectData::DataTypeText: walkText(*static_cast<TextData *>(record), visit); break;
    case ProjectData::DataTypeFont: walkFont(*static_cast<FontData *>(record), visit); break;
    default: break;
    }
}

void walkScene(SceneData &scene, const Visit &visit)
{
    const QList<int> tilesets = scene.tilesetIdList();
    for (int i = 0; i < tilesets.size(); i++) {
        if (tilesets[i] < 0)
            continue;
        visit(ProjectData::DataTypeTileset, IdFieldRef([&scene, i] { return scene.tilesetIdList().value(i); },
                                                       [&scene, i](const QVariant &value) {
                                                           QList<int> ids = scene.tilesetIdList();
                                                           ids[i] = value.toInt();
                                                           scene.setTilesetIdList(ids);
                                                           return true;
                                                       }));
    }
    const auto assign = [](const char *key) {
        return [key](SceneData &record, int id) { record.setValue(key, id); };
    };
    if (scene.getValue("playBgmType").toInt() == 1)
        valueField(scene, "bgmId", ProjectData::DataTypeBgm, assign("bgmId"), visit);
    if (scene.getValue("setBgImageFlag").toBool())
        valueField(scene, "bgImageId", ProjectData::DataTypeImage, assign("bgImageId"), visit);
    for (SceneFilterEffect &effect : scene.sceneFilterEffectList)
        filterEffect(effect.filterEffect, visit);
    for (ScenePartData *part : qAsConst(scene.scenePartList.items))
        walkScenePart(*part, visit);
}

void walkScenePart(ScenePartData &part, const Visit &visit)
{
    switch (part.partType) {
    case Gui::PartTypeObject: {
        SceneObjectData &instance = part.sceneObject;
        if (instance.objectId() >= 0)
            visit(ProjectData::DataTypeObject, IdFieldRef::member(&instance, "objectId"));
        for (QList<ObjCommand> &list : instance.commonActionCommandListObject)
            commands(list, visit);
        for (QList<ObjCommand> &list : instance.actionCommandListObject)
            commands(list, visit);
        commands(instance.disappearActionCommandList, visit);
        break;
    }
    case Gui::PartTypePhysics:
        physicsPart(part.physics, visit);
        break;
    case Gui::PartTypeOthers:
        if (part.others.othersType == 0) {
            SceneCameraData &camera = part.others.camera;
            if (camera.field("followTargetType").toInt() == 1)
                idField(camera, "objectId", ProjectData::DataTypeObject, visit);
            ownedReference(camera, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
        } else if (part.others.othersType >= 1 && part.others.othersType <= 3) {
            for (SceneCourseData::CoursePointData &point : part.others.course.pointList) {
                for (SwitchVariableAssign &assign : point.switchVariableAssignList) {
                    switchOrVariable(assign, visit);
                    if (!assign.field("swtch").toBool() && assign.field("variableAssignValueType").toInt() == 1)
                        ownedReference(assign, "assignVariableObjectId", "assignVariableId",
                                       ProjectData::DataTypeVariable, visit);
                }
            }
        }
        break;
    default: break;
    }
}

void walkTileset(TilesetData &tileset, const Visit &visit)
{
    valueField(tileset, "imageId", ProjectData::DataTypeImage,
               [](TilesetData &record, int id) { record.assignProperty("imageId", id); }, visit);
    valueField(tileset, "pluginId", ProjectData::DataTypePlugin,
               [](TilesetData &record, int id) { record.assignProperty("pluginId", id); }, visit);
    for (TileData &tile : tileset.tileTable()) {
        if (tile.boolField("switchVariableCondition")) {
            for (QJsonObject &condition : tile.switchVariableConditionList)
                switchOrVariableJson(condition, "compareValueType", "comparedVariable", visit);
        }
        if (tile.boolField("switchVariableAssign")) {
            for (QJsonObject &assign : tile.switchVariableAssignList)
                switchOrVariableJson(assign, "variableAssignValueType", "assignVariable", visit);
        }
        idFieldIf(tile, "playSe", "playSeId", ProjectData::DataTypeSe, visit);
        idFieldIf(tile, "appearObject", "appearObjectId", ProjectData::DataTypeObject, visit);
        idFieldIf(tile, "showEffect", "showEffectId", ProjectData::DataTypeAnimation, visit);
        idFieldIf(tile, "showParticle", "showParticleId", ProjectData::DataTypeAnimation, visit);
    }
}

void walkObject(ObjectData &object, const Visit &visit)
{
    objectField(object, "animationId", ProjectData::DataTypeAnimation, visit);
    for (const char *key : { "forwardMoveKeyId", "backwardMoveKeyId", "leftTurnKeyId", "rightTurnKeyId",
                             "jumpInputOperationKeyId" })
        objectField(object, key, kOperationKey, visit);
    if (object.field("moveDispDirectionSettingFlag").toBool()) {
        for (const char *key : { "upOperationKeyId", "downOperationKeyId", "leftOperationKeyId", "rightOperationKeyId" })
            idField(object.moveDispDirectionSetting, key, kOperationKey, visit);
    }
    if (object.field("useAnimationAfterimage").toBool())
        objectField(object, "afterimageAnimationId", ProjectData::DataTypeAnimation, visit);
    for (ObjAction &action : object.actionList)
        commands(action.objCommandList, visit);
    for (ObjActionLink &link : object.actionLinkList)
        linkConditions(link, visit);
    for (ObjAdditionalDisplay &display : object.additionalDisplayList) {
        if (display.field("showText").toBool()) {
            idField(display, "textId", ProjectData::DataTypeText, visit);
        } else if (display.field("paramDisplayType").toInt() == 0) {
            ownedReference(display, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
            idField(display, "paramTextFontId", ProjectData::DataTypeFont, visit);
        }
    }
    const auto flag = [&object](const char *key) { return object.field(key).toBool(); };
    if (flag("disappearSettingFlag")) {
        ObjDisappearSetting &disappear = object.disappearSetting;
        if (disappear.field("otherObjectDecrementHp").toBool())
            objectChoice(disappear, "targetObjectType", "targetObjectId", visit);
        commands(disappear.objCommandList, visit);
    }
    if (flag("fireBulletSettingFlag")) {
        for (ObjFireBulletSetting &bullet : object.fireBulletSettingList)
            idField(bullet, "bulletObjectId", ProjectData::DataTypeObject, visit);
    }
    if (flag("effectSettingFlag")) {
        for (ObjEffectSetting &effect : object.effectSettingList) {
            const int type = effect.field("animationType").toInt();
            if (type == 0 || type == 1)
                idField(effect, type == 0 ? "effectId" : "particleId", ProjectData::DataTypeAnimation, visit);
            systemSwitch(effect, visit);
        }
    }
    if (flag("connectSettingFlag")) {
        for (ObjConnectSetting &connect : object.connectSettingList) {
            idField(connect, "objectId", ProjectData::DataTypeObject, visit);
            systemSwitch(connect, visit);
        }
    }
    for (ScenePartData *part : qAsConst(object.physicsPartList.items))
        physicsPart(part->physics, visit);
    if (flag("viewportLightSettingFlag")) {
        for (ObjViewportLightSetting &light : object.viewportLightSettingList)
            systemSwitch(light, visit);
    }
    if (flag("commonActionSettingFlag")) {
        for (ObjCommonActionSetting &common : object.commonActionSettingList) {
            linkConditions(common.objActionLink, visit);
            commands(common.objAction.objCommandList, visit);
            linkConditions(common.objActionLink2, visit);
        }
    }
    if (flag("invincibleSettingFlag")) {
        for (ObjInvincibleSetting &invincible : object.invincibleSettingList) {
            idFieldIf(invincible, "playBgm", "bgmId", ProjectData::DataTypeBgm, visit);
            if (invincible.field("filterEffectFlag").toBool())
                filterEffect(invincible.filterEffect, visit);
            systemSwitch(invincible, visit);
        }
    }
    if (flag("damagedSettingFlag")) {
        for (ObjDamagedSetting &damaged : object.damagedSettingList) {
            if (damaged.field("filterEffectFlag").toBool())
                filterEffect(damaged.filterEffect, visit);
            idFieldIf(damaged, "playSe", "seId", ProjectData::DataTypeSe, visit);
            systemSwitch(damaged, visit);
        }
    }
}

void walkCommand(ObjCommand &command, const Visit &visit)
{
    ObjCommandPayload *payload = command.payload();
    if (!payload)
        return;
    ObjCommandPayload &p = *payload;
    const auto is = [&p](const char *key, int value) { return p.field(key).toInt() == value; };
    const auto targetObject = [&] {
        if (is("targettingType", 1))
            idField(p, "targetObjectId", ProjectData::DataTypeObject, visit);
    };
    switch (command.commandType()) {
    case 1:
        objectChoice(p, "objectType", "objectId", visit);
        if (is("compareValueType", 1))
            ownedReference(p, "compareVariableObjectId", "compareVariableId", ProjectData::DataTypeVariable, visit);
        break;
    case 2: case 3: case 11: case 13: case 40:
        idField(p, "objectId", ProjectData::DataTypeObject, visit);
        break;
    case 4:
        if (is("moveType", 2))
            idField(p, "centerObjectId", ProjectData::DataTypeObject, visit);
        targetObject();
        break;
    case 5: case 33:
        targetObject();
        break;
    case 17: case 19:
        filterEffect(p.filterEffect, visit);
        break;
    case 25: {
        const int sound = p.field("soundType").toInt();
        if (sound == 0)
            idField(p, "seId", ProjectData::DataTypeSe, visit);
        else if (sound == 1)
            idField(p, "voiceId", ProjectData::DataTypeVoice, visit);
        else if (sound == 2)
            idField(p, "bgmId", ProjectData::DataTypeBgm, visit);
        break;
    }
    case 26:
        if (p.field("textFlag").toBool()) {
            idField(p, "textId", ProjectData::DataTypeText, visit);
        } else {
            ownedReference(p, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
            idField(p, "fontId", ProjectData::DataTypeFont, visit);
        }
        if (is("windowType", 1))
            idField(p, "imageId", ProjectData::DataTypeImage, visit);
        idFieldIf(p, "closeByKey", "keyId", kOperationKey, visit);
        break;
    case 27:
        idField(p, "textId", ProjectData::DataTypeText, visit);
        if (is("backgroundType", 1))
            idField(p, "imageId", ProjectData::DataTypeImage, visit);
        idFieldIf(p, "speedUpByKey", "keyId", kOperationKey, visit);
        break;
    case 28: idField(p, "effectId", ProjectData::DataTypeAnimation, visit); break;
    case 29: idField(p, "movieId", ProjectData::DataTypeMovie, visit); break;
    case 30: idField(p, "imageId", ProjectData::DataTypeImage, visit); break;
    case 31:
        switchOrVariable(p, visit);
        if (!p.field("swtch").toBool() && is("variableAssignValueType", 1))
            ownedReference(p, "assignVariableObjectId", "assignVariableId", ProjectData::DataTypeVariable, visit);
        break;
    case 32:
        for (ObjCommandPayload::ResetEntry &entry : p.resetList) {
            if (entry.objectId == 0 && entry.itemId >= kFirstUserId)
                visit(entry.swtch ? ProjectData::DataTypeSwitch : ProjectData::DataTypeVariable,
                      IdFieldRef::of(&entry.itemId));
            else if (entry.objectId > 0)
                visit(ProjectData::DataTypeObject, IdFieldRef::of(&entry.objectId));
        }
        break;
    case 41: idField(p, "particleId", ProjectData::DataTypeAnimation, visit); break;
    case 42:
        ownedReference(p, "timerVariableObjectId", "timerVariableId", ProjectData::DataTypeVariable, visit);
        if (is("secondType", 1))
            ownedReference(p, "secondVariableObjectId", "secondVariableId", ProjectData::DataTypeVariable, visit);
        break;
    case 44:
        idField(p, "effectId", ProjectData::DataTypeAnimation, visit);
        targetObject();
        break;
    case 45:
        idField(p, "particleId", ProjectData::DataTypeAnimation, visit);
        targetObject();
        break;
    default: break;
    }
}

void walkAnimation(AnimationData &animation, const Visit &visit)
{
    for (AnimResourceInfo &info : animation.resourceInfoList)
        idField(info, "imageId", info.field("image").toBool() ? ProjectData::DataTypeImage : ProjectData::DataTypeAnimOnly,
                visit);
    if (animation.type == 0) {
        for (AnimMotion &motion : animation.motionList) {
            for (AnimDirection &direction : motion.directionList)
                animationFrames(direction.frameList, visit);
        }
    } else if (animation.type == 1) {
        animationFrames(animation.frameList, visit);
    } else if (animation.type == 2) {
        for (AnimParticle &particle : animation.particleList) {
            idFieldIf(particle, "playSe", "playSeId", ProjectData::DataTypeSe, visit);
            idFieldIf(particle, "playVoice", "playVoiceId", ProjectData::DataTypeVoice, visit);
            idField(particle, "templateId", kParticleImage, visit);
        }
    }
}

void walkText(TextData &text, const Visit &visit)
{
    valueField(text, "fontId", ProjectData::DataTypeFont, [](TextData &record, int id) { record.setFontId(id); },
               visit);
}

void walkFont(FontData &font, const Visit &visit)
{
    if (font.getValue("imageFontFlag").toBool())
        valueField(font, "imageId", ProjectData::DataTypeImage, [](FontData &record, int id) { record.setImageId(id); },
                   visit);
}

} // namespace ImportExportReferences
