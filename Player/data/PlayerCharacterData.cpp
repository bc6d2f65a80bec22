#include "data/PlayerCharacterData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

PlayerCharacterData* PlayerCharacterData::create(const rapidjson::Value& json)
{
    return createRecord<PlayerCharacterData>(json);
}

bool PlayerCharacterData::init(const rapidjson::Value& json)
{
    // A player without a list in the JSON gets an empty one.
    auto listOf = [&json](rapidjson::SizeType player) {
        return readIntegers(json.IsArray() && player < json.Size() ? &json[player] : nullptr);
    };
    setPlayer1CharacterList(listOf(0));
    setPlayer2CharacterList(listOf(1));
    setPlayer3CharacterList(listOf(2));
    setPlayer4CharacterList(listOf(3));
    return true;
}

cocos2d::__Array* PlayerCharacterData::getPlayerCharacterList(int index) const
{
    switch (index) {
    case 0:
        return getPlayer1CharacterList();
    case 1:
        return getPlayer2CharacterList();
    case 2:
        return getPlayer3CharacterList();
    case 3:
        return getPlayer4CharacterList();
    default:
        return nullptr;
    }
}

cocos2d::__Array* PlayerCharacterData::getPlayerCharacterLine(int index) const
{
    auto* line = cocos2d::__Array::create();
    for (int player = 0; player < 4; ++player)
        line->addObject(cocos2d::__Integer::create(integerAt(getPlayerCharacterList(player), index, -1)));
    return line;
}

} // namespace data
} // namespace vexa
