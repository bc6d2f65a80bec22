// A text resource with one text per language of the game.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class TextData : public cocos2d::Ref {
public:
    static TextData* create(const rapidjson::Value& json, cocos2d::__Array* languages);
    // A text with no text list, for texts the runtime builds itself.
    static TextData* create();

    // The text in the running project's main language; empty when there is none.
    const char* getText() const;
    const char* getText(const char* language) const;

    VEXA_VALUE(unsigned int, Id, 4294967295u)
    VEXA_TEXT(Name)
    VEXA_VALUE(unsigned int, FontId, 4294967295u)
    VEXA_VALUE(int, LetterSpacing, 0)
    VEXA_VALUE(int, LineSpacing, 0)
    VEXA_RETAIN(cocos2d::__Dictionary, TextList)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    TextData() = default;
    virtual bool init(const rapidjson::Value& json, cocos2d::__Array* languages);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init();
};

} // namespace data
} // namespace vexa
