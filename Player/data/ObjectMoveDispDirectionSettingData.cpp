/*
 * Reads the four direction keys and the list of actions, and answers whether an action is on that
 * list. There is no field reader here, so once the value is a JSON object init() succeeds, and
 * keys that were not read stay at 0.
 */
#include "data/ObjectMoveDispDirectionSettingData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/ObjectActionInfoList.h"

namespace vexa {
namespace data {

ObjectMoveDispDirectionSettingData* ObjectMoveDispDirectionSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectMoveDispDirectionSettingData>(json);
}

bool ObjectMoveDispDirectionSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    // The four keys come together: without the up key none of them is read.
    if (checked::has(json, "upOperationKeyId")) {
        setUpOperationKeyId(checked::get<int>(json, "upOperationKeyId"));
        setDownOperationKeyId(checked::get<int>(json, "downOperationKeyId"));
        setLeftOperationKeyId(checked::get<int>(json, "leftOperationKeyId"));
        setRightOperationKeyId(checked::get<int>(json, "rightOperationKeyId"));
    }
    readList<ObjectActionInfoList>(mActionInfoList, checked::findArray(json, "actionInfoList"));
    return true;
}

bool ObjectMoveDispDirectionSettingData::checkExistsActionInfo(int actionId) const
{
    // The callback returns false on a match, which ends the walk, and the negation turns that into
    // true. With entries for actions 3 and 5 and actionId 5, entry 3 gives true and the walk goes
    // on, then entry 5 gives false and the result is true. If entry 5 is disabled, the result is
    // false.
    return !forEachEntry(getActionInfoList(), [actionId](cocos2d::Ref* entry, int) {
        auto* info = dynamic_cast<ObjectActionInfoList*>(entry);
        return !(info && info->getActionId() == actionId && !info->getDisabled());
    });
}

} // namespace data
} // namespace vexa
