// Action command: shows a text or a variable's value in a text area.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// A new setting needs a VEXA_VALUE line here and a line in readFields; with the first alone it
// would keep its preset whatever the JSON or the script says.
class ObjectCommandMessageShowData : public ObjectCommandData {
public:
    // Expects the whole command, not its settings member: init passes it to the base class first
    // and then looks up messageShow in it.
    static ObjectCommandMessageShowData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandMessageShowData* create(const ScriptObject* object);

    // The last argument is the preset, which holds until a reader or a setter replaces it.
    VEXA_VALUE(bool, TextFlag, true)
    VEXA_VALUE(int, TextId, -1)
    VEXA_VALUE(int, VariableObjectId, -1)
    VEXA_VALUE(int, VariableQualifierId, -1)
    VEXA_VALUE(int, VariableId, -1)
    VEXA_VALUE(int, FontId, -1)
    VEXA_VALUE(bool, DigitFlag, false)
    VEXA_VALUE(int, Digits, 0)
    VEXA_VALUE(bool, ZeroPadding, false)
    VEXA_VALUE(bool, Comma, false)
    VEXA_VALUE(bool, WithoutDecimalPlaces, false)
    VEXA_VALUE(int, ColorA, 255)
    VEXA_VALUE(int, ColorR, 255)
    VEXA_VALUE(int, ColorG, 255)
    VEXA_VALUE(int, ColorB, 255)
    VEXA_VALUE(int, WindowType, 0)
    VEXA_VALUE(int, TemplateId, 0)
    VEXA_VALUE(int, ImageId, -1)
    VEXA_VALUE(int, WindowTransparency, 0)
    VEXA_VALUE(int, WindowWidth, 256)
    VEXA_VALUE(int, WindowHeight, 256)
    VEXA_VALUE(int, PositionType, 0)
    VEXA_VALUE(bool, UseConnect, false)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(int, TopBottomMargin, 0)
    VEXA_VALUE(int, LeftRightMargin, 0)
    VEXA_VALUE(int, HorzAlign, 0)
    VEXA_VALUE(int, VertAlign, 0)
    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(bool, DurationUnlimited, false)
    VEXA_VALUE(bool, ActionChangeHide, false)
    VEXA_VALUE(bool, CloseByKey, false)
    VEXA_VALUE(int, KeyId, -1)
    VEXA_VALUE(bool, ObjectStop, false)
    VEXA_VALUE(bool, GameStop, false)
    VEXA_VALUE(bool, PriorityMostFront, false)

protected:
    // Protected, so outside code has to go through create; a bare object would hold presets and no
    // kind.
    ObjectCommandMessageShowData() = default;
    bool init(const rapidjson::Value& json) override;

    // The body is in the .cpp file, so only code there can instantiate it; a call from another
    // source file would not link.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
