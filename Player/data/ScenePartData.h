// What every part placed in a scene shares; a folder of parts holds its children by kind.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/RecordMemory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ScenePartData : public cocos2d::Ref, public RecordMemory {
public:

    enum EnumPartType { ObjectPart = 0, PhysicsPart = 1, OthersPart = 2, PortalPart = 3 };

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, PartType, 0)
    VEXA_VALUE(int, LayerIndex, 0)
    VEXA_VALUE(bool, Visible, false)
    VEXA_VALUE(bool, Locked, false)
    VEXA_VALUE(int, Priority, 0)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, ObjectChildren)
    VEXA_RETAIN(cocos2d::__Dictionary, PhysicsChildren)
    VEXA_RETAIN(cocos2d::__Dictionary, OthersChildren)
    VEXA_RETAIN(cocos2d::__Dictionary, PortalChildren)

protected:
    ScenePartData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
