// The objects each of the four players controls.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class PlayerCharacterData : public cocos2d::Ref {
public:
    static PlayerCharacterData* create(const rapidjson::Value& json);

    // The list of player index + 1 (index 0 to 3); null for another index.
    cocos2d::__Array* getPlayerCharacterList(int index) const;
    // A new array of four ids: entry index of each player's list, -1 where a list is shorter.
    cocos2d::__Array* getPlayerCharacterLine(int index) const;

    VEXA_RETAIN(cocos2d::__Array, Player1CharacterList)
    VEXA_RETAIN(cocos2d::__Array, Player2CharacterList)
    VEXA_RETAIN(cocos2d::__Array, Player3CharacterList)
    VEXA_RETAIN(cocos2d::__Array, Player4CharacterList)

protected:
    PlayerCharacterData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
