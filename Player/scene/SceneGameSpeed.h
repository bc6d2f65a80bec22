// Time scales of the scene for objects, effects, tiles and menus, which a command may change for
// a time and, for objects, for chosen objects only.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"

namespace vexa {

class Object;

class SceneGameSpeed : public cocos2d::Ref {
public:
    // How the objects that take the object time scale are chosen.
    enum EnumTargettingType { kTargetByObjectType = 0, kTargetInList = 1, kTargetSameIdInList = 2,
                              kTargetSameIdInList2 = 3 };

    static SceneGameSpeed* create(data::SceneData* sceneData);

    // A limited change runs out after duration300 (1/300 s) and every scale is 1 again.
    virtual void update(float seconds);
    // The object time scale when the object is a target of the change, otherwise 1.
    virtual float getObjectTimeScale(const Object* object) const;
    // Percentages of normal speed.
    void set(float objectPercent, float effectPercent, float tilePercent, float menuPercent, int duration300,
             bool unlimited);
    void setObjectTarget(bool targetObject, int targettingType, int targetObjectType, int targetObjectId);

    VEXA_RETAIN(data::SceneData, SecenData)
    VEXA_VALUE(float, ObjectTimeScale, 1.0f)
    VEXA_VALUE(float, EffectTimeScale, 1.0f)
    VEXA_VALUE(float, TileTimeScale, 1.0f)
    VEXA_VALUE(float, MenuTimeScale, 1.0f)
    VEXA_VALUE(int, Duration300, -1)
    VEXA_RETAIN(cocos2d::__Array, TargetObjectList)

public:
    bool getTargetObject() const { return _targetObject; }
    int getTargettingType() const { return _targettingType; }
    int getTargetObjectType() const { return _targetObjectType; }
    int getTargetObjectId() const { return _targetObjectId; }

protected:
    SceneGameSpeed() = default;
    virtual bool init(data::SceneData* sceneData);

private:
    void resetSpeeds();
    bool isTarget(const Object* object) const;

    int _elapsed300 = 0;
    bool _targetObject = false;
    int _targettingType = 0;
    int _targetObjectType = 0;
    int _targetObjectId = 0;
};

} // namespace vexa
