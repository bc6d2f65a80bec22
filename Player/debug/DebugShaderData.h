#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

namespace vexa {

/** One debug screen effect of one layer (0 the scene background): a shader kind, on or off, and its value. */
class DebugShaderData : public cocos2d::Ref {
public:
    static DebugShaderData* create(int layerId, int kind, const char* name)
    {
        return data::createRecord<DebugShaderData>(layerId, kind, name);
    }

    VEXA_VALUE(int, LayerId, 0)
    VEXA_VALUE(int, Kind, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(bool, Enabled, false)
    VEXA_VALUE(float, Value, 0.0f)

protected:
    DebugShaderData() = default;
    virtual bool init(int layerId, int kind, const char* name)
    {
        if (!name)
            return false;
        setLayerId(layerId);
        setKind(kind);
        setName(cocos2d::__String::create(name));
        return true;
    }

private:
    VEXA_RECORD
};

} // namespace vexa
