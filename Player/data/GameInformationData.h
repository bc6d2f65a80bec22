// The game's title block and the language codes of its texts.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class GameInformationData : public cocos2d::Ref {
public:
    static GameInformationData* create(const rapidjson::Value& json);

    // The language code at index; an empty text outside the list.
    const char* getLanguage(int index) const;
    int getLanguageCount() const;
    // The position of the main language in the language list; -1 when it is not there.
    int getMainLanguageId() const;

    VEXA_TEXT(Title)
    VEXA_TEXT(Author)
    VEXA_TEXT(Genre)
    VEXA_TEXT(Description)
    VEXA_TEXT(MainLanguage)
    VEXA_RETAIN(cocos2d::__Array, LanguageList)

protected:
    GameInformationData();
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
