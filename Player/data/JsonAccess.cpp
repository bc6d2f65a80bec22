/*
 * Holds the parts of the checked JSON access that need not be inline: filling the name index of an
 * object, reading texts, and writing a value back as compact JSON. Missing or unsuitable values
 * end in shared empty objects or a false answer.
 */
#include "data/JsonAccess.h"

#include "data/EngineTypes.h"
#include "data/SharedTexts.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstring>

namespace vexa {
namespace data {
namespace checked {

MemberIndex::MemberIndex(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return;
    const bool indexed = object.MemberCount() >= kFewest && object.MemberCount() <= kCapacity;
    if (indexed) {
        std::memset(_slots, 0, sizeof _slots);
        // Points into the object's own member array, so the object must outlive the index and keep
        // its members unchanged. While it is null, find searches linearly and never reads _slots.
        _members = &*object.MemberBegin();
    }
    unsigned char entry = 0;
    for (const auto& member : object.GetObject()) {
        unsigned slot = slotOf(member.name.GetString(), member.name.GetStringLength());
        // Marks the hashed slot before any probing, as mayHave tests just that bit. For "id" it is
        // (2 * 5 + 105 * 3 + 100) % 64 = 41.
        _hashes |= std::uint64_t(1) << slot;
        if (!indexed)
            continue;
        while (_slots[slot] != 0)
            slot = (slot + 1) % kSlots;
        // Entries count from 1 because 0 means a free slot. Filling in member order lets the first
        // of two equal names be met first.
        _slots[slot] = ++entry;
    }
}

bool convert(const rapidjson::Value* value, std::string& out)
{
    if (!value || !value->IsString())
        return false;
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

cocos2d::__String* emptyText()
{
    // Created with one reference that is never given back: it lives as long as the program.
    static cocos2d::__String* const empty = new cocos2d::__String();
    return empty;
}

cocos2d::__String* text(const rapidjson::Value* value)
{
    if (!value || !value->IsString() || value->GetStringLength() == 0)
        return emptyText();
    return SharedTexts::text(std::string_view(value->GetString(), value->GetStringLength()));
}

const rapidjson::Value& emptyObject()
{
    static const rapidjson::Value empty(rapidjson::kObjectType);
    return empty;
}

std::string compactText(const rapidjson::Value* value)
{
    if (!value)
        return "null";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value->Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace checked
} // namespace data
} // namespace vexa
