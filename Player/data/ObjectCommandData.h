// The base of every action command record: the command's id, kind and flags. Each kind is a
// subclass with the kind's settings; create picks the subclass from the command's "commandType".
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/RecordMemory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandData : public cocos2d::Ref, public RecordMemory {
public:
    enum EnumObjCommandType {
        TemplateMove = 0, ObjectLock = 1, ObjectCreate = 2, ObjectChange = 3, ObjectMove = 4, ObjectPushPull = 5,
        ParentChildChange = 6, LayerMove = 7, AttackSetting = 8, BulletFire = 9, Disappear = 10,
        DisappearObjectRecover = 11, Disable = 12, DisableObjectEnable = 13, ObjectFilterEffect = 17,
        ObjectFilterEffectRemove = 18, SceneEffect = 19, SceneEffectRemove = 20, SceneGravityChange = 21,
        SceneRotateFlip = 23, CameraAreaChange = 24, SoundPlay = 25, MessageShow = 26, ScrollMessageShow = 27,
        EffectShow = 28, MovieShow = 29, ImageShow = 30, SwitchVariableChange = 31, SwitchVariableReset = 32,
        GameSpeedChange = 33, Wait = 34, SceneTerminate = 35, DirectionMove = 38, ForthBackMoveTurn = 39,
        ActionExec = 40, ParticleShow = 41, Timer = 42, SceneShake = 43, EffectRemove = 44, ParticleRemove = 45,
        LayerHide = 46, LayerShow = 47, LayerDisable = 48, LayerEnable = 49, ScriptEvaluate = 50, SoundStop = 51,
        MenuShow = 52, MenuHide = 53, DisplayDirectionMove = 54,
        NoCommandType = 55,
        Custom = 1000
    };
    // Which instances of a referenced object a qualifier field means; other values are instance ids.
    enum EnumQualifierType { SingleInstance = -1, AllInstances = -2 };

    // The record of the kind that the command's "commandType" names; null for a number that names
    // no kind, or for a command that cannot be read.
    static ObjectCommandData* create(const rapidjson::Value& json);

    // The display name of a kind; an empty text for a number that names none.
    static const char* getCommandTypeName(int commandType);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(int, CommandType, NoCommandType)
    VEXA_VALUE(bool, Ignored, false)
    VEXA_VALUE(bool, InstanceConfigurable, false)

protected:
    ObjectCommandData() = default;
    // Reads the members every command has; a command that is not a JSON object is no command.
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
