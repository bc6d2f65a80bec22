// A text, or a variable's value as text or gauge, shown beside an object.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Being a cocos2d::Ref, the record is reference counted: holders retain and release it rather than
// delete it.
class ObjectAdditionalDisplayData : public cocos2d::Ref {
public:
    static ObjectAdditionalDisplayData* create(const rapidjson::Value& json);

    // The third argument is the preset a member holds until readFields writes it. Colour channels
    // are unsigned char, so they span 0 to 255, alpha included. The scales start at 0.0, not 1.0,
    // so an unscaled display needs 1.0 from the JSON.
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(bool, ShowText, false)
    VEXA_VALUE(int, TextId, 0)
    VEXA_VALUE(unsigned char, TextColorR, 0)
    VEXA_VALUE(unsigned char, TextColorG, 0)
    VEXA_VALUE(unsigned char, TextColorB, 0)
    VEXA_VALUE(unsigned char, TextColorA, 0)
    VEXA_VALUE(int, ParamDisplayType, 0)
    VEXA_VALUE(int, VariableObjectId, 0)
    VEXA_VALUE(int, VariableId, 0)
    VEXA_VALUE(bool, UseParentVariable, false)
    VEXA_VALUE(unsigned char, ParamTextColorR, 0)
    VEXA_VALUE(unsigned char, ParamTextColorG, 0)
    VEXA_VALUE(unsigned char, ParamTextColorB, 0)
    VEXA_VALUE(unsigned char, ParamTextColorA, 0)
    VEXA_VALUE(int, ParamTextFontId, 0)
    VEXA_VALUE(unsigned char, ParamGaugeColorR, 0)
    VEXA_VALUE(unsigned char, ParamGaugeColorG, 0)
    VEXA_VALUE(unsigned char, ParamGaugeColorB, 0)
    VEXA_VALUE(unsigned char, ParamGaugeColorA, 0)
    VEXA_VALUE(unsigned char, ParamGaugeBgColorR, 0)
    VEXA_VALUE(unsigned char, ParamGaugeBgColorG, 0)
    VEXA_VALUE(unsigned char, ParamGaugeBgColorB, 0)
    VEXA_VALUE(unsigned char, ParamGaugeBgColorA, 0)
    VEXA_VALUE(double, AdjustX, 0.0)
    VEXA_VALUE(double, AdjustY, 0.0)
    VEXA_VALUE(double, ScaleX, 0.0)
    VEXA_VALUE(double, ScaleY, 0.0)
    VEXA_VALUE(double, Rotation, 0.0)
    VEXA_VALUE(bool, Hide, false)

protected:
    // Protected, so outside code cannot make a record that skipped init and holds nothing but
    // presets.
    ObjectAdditionalDisplayData() = default;
    // Introduced as virtual here because cocos2d::Ref has no init that takes JSON.
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
