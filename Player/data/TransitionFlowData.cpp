/*
 * Loads the links and screens of the flow and finds them by id. init filters the links, so lookups
 * see only those that join screens. Both lookups share one linear search over the lists.
 */
#include "data/TransitionFlowData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/TypeIdPairs.h"

namespace vexa {
namespace data {

TransitionFlowData* TransitionFlowData::create(const rapidjson::Value& json)
{
    return createRecord<TransitionFlowData>(json);
}

bool TransitionFlowData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    auto* links = cocos2d::__Array::create();
    if (const rapidjson::Value* list = checked::findArray(json, "flowLinkList")) {
        for (const auto& element : list->GetArray()) {
            // Links drawn to anything but two screens are not part of the flow.
            if (!typeIdPairs::joinsKind(element, 0))
                continue;
            // A link that cannot be read is skipped without failing the flow.
            if (FlowLinkData* link = FlowLinkData::create(element))
                links->addObject(link);
        }
    }
    setFlowLinkList(links);
    setFlowScreenList(readArray<FlowScreenData>(checked::findArray(json, "flowScreenList")));
    // Any JSON object is accepted, even one with neither list.
    return true;
}

namespace {

// If an id occurs twice, the earlier record wins; an unknown id gives null. Entries that yield no
// T are passed over.
template <class T>
T* firstWithId(const cocos2d::__Array* list, int id)
{
    for (int i = 0; i < elementCount(list); ++i) {
        T* record = elementAs<T>(list, i);
        if (record && record->getId() == id)
            return record;
    }
    return nullptr;
}

} // namespace

FlowScreenData* TransitionFlowData::getFlowScreenData(int id) const
{
    return firstWithId<FlowScreenData>(getFlowScreenList(), id);
}

FlowLinkData* TransitionFlowData::getFlowLinkData(int id) const
{
    return firstWithId<FlowLinkData>(getFlowLinkList(), id);
}

} // namespace data
} // namespace vexa
