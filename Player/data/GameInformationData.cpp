/*
 * Reads a game's descriptive texts and its languages, and finds the place of the main language
 * among them. The texts go through readFields, while init reads the language list separately.
 */
#include "data/GameInformationData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

#include <cstring>

namespace vexa {
namespace data {

GameInformationData::GameInformationData()
{
    // Has to be set before reading: optional() keeps the present value, so a project without
    // "mainLanguage" stays at en_US.
    setMainLanguage(cocos2d::__String::create("en_US"));
}

template <class Fields>
void GameInformationData::readFields(Fields& in)
{
    in.field("title", mTitle);
    in.field("author", mAuthor);
    in.field("genre", mGenre);
    in.field("description", mDescription);
    in.optional("mainLanguage", mMainLanguage);
}

GameInformationData* GameInformationData::create(const rapidjson::Value& json)
{
    return createRecord<GameInformationData>(json);
}

bool GameInformationData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setLanguageList(readTexts(checked::findArray(json, "language")));
    return in.complete();
}

const char* GameInformationData::getLanguage(int index) const
{
    return textOf(elementAs<cocos2d::__String>(getLanguageList(), index));
}

int GameInformationData::getLanguageCount() const
{
    return elementCount(getLanguageList());
}

int GameInformationData::getMainLanguageId() const
{
    // Compares the text exactly, including letter case. With the list ja_JP, en_US and main
    // language en_US the result is 1; of duplicates the first counts, and an empty list gives -1.
    for (int i = 0; i < getLanguageCount(); ++i) {
        if (std::strcmp(getLanguage(i), getMainLanguage()) == 0)
            return i;
    }
    return -1;
}

} // namespace data
} // namespace vexa
