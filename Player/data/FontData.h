// A font of the project: glyph cells cut from an image resource, or a TrueType font.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class FontData : public cocos2d::Ref {
public:
    static FontData* create(const rapidjson::Value& json);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(bool, ImageFontFlag, false)
    VEXA_VALUE(int, ImageId, 0)
    VEXA_TEXT(FontName)
    VEXA_TEXT(TTFName)
    VEXA_VALUE(int, FontSize, 0)
    VEXA_VALUE(bool, FixedWidth, false)
    VEXA_VALUE(int, HankakuWidth, 0)
    VEXA_VALUE(int, ZenkakuWidth, 0)
    VEXA_TEXT(LetterLayout)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)
    VEXA_VALUE(int, HorzDivCount, 1)
    VEXA_VALUE(int, VertDivCount, 1)
    VEXA_TEXT(LetterLayoutWithoutLF)

protected:
    FontData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    void applyLetterLayout();
};

} // namespace data
} // namespace vexa
