// Action command: shows a scrolling text.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandScrollMessageShowData : public ObjectCommandData {
public:
    static ObjectCommandScrollMessageShowData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandScrollMessageShowData* create(const ScriptObject* object);

    VEXA_VALUE(int, TextId, -1)
    VEXA_VALUE(int, ColorA, 255)
    VEXA_VALUE(int, ColorR, 255)
    VEXA_VALUE(int, ColorG, 255)
    VEXA_VALUE(int, ColorB, 255)
    VEXA_VALUE(int, BackgroundType, 0)
    VEXA_VALUE(int, TemplateId, 1)
    VEXA_VALUE(int, ImageId, -1)
    VEXA_VALUE(int, BackgroundTransparency, 0)
    VEXA_VALUE(int, BackgroundWidth, 256)
    VEXA_VALUE(int, BackgroundHeight, 256)
    VEXA_VALUE(int, PositionType, 0)
    VEXA_VALUE(bool, UseConnect, false)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(int, HorzAlign, 0)
    VEXA_VALUE(int, TopBottomMargin, 0)
    VEXA_VALUE(int, LeftRightMargin, 0)
    VEXA_VALUE(double, ScrollSpeed, 1.0)
    VEXA_VALUE(bool, ScrollUp, true)
    VEXA_VALUE(bool, ActionChangeHide, false)
    VEXA_VALUE(bool, SpeedUpByKey, false)
    VEXA_VALUE(int, KeyId, -1)
    VEXA_VALUE(bool, ObjectStop, false)
    VEXA_VALUE(bool, GameStop, false)
    VEXA_VALUE(bool, PriorityMostFront, false)

protected:
    ObjectCommandScrollMessageShowData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
