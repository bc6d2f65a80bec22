// The project's input mapping: the physical inputs of every operation key, and the keys
// themselves, starting with the 22 built-in ones.
#pragma once

#include "data/InputMapping.h"
#include "data/OperationKey.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class InputMappingData : public cocos2d::Ref {
public:
    static InputMappingData* create(const rapidjson::Value& json);

    InputMapping* getInputMapping(int id) const;
    OperationKey* getOperationKey(int id) const;
    int getInputMappingCount() const;
    int getOperationKeyCount() const;

    VEXA_RETAIN(cocos2d::__Dictionary, InputMappingList)
    VEXA_RETAIN(cocos2d::__Dictionary, OperationKeyList)

protected:
    InputMappingData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
    static void addBuiltInKeys(cocos2d::__Dictionary* keys);
};

} // namespace data
} // namespace vexa
