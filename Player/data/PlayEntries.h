// The operations PlayData and PlayObjectData share on their lists of switch and variable entries.
#pragma once

#include "data/JsonAccess.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/RecordLists.h"

#include <cstring>

namespace vexa {
namespace data {

inline void addEntry(cocos2d::__Dictionary* entries, cocos2d::Ref* entry, unsigned int id)
{
    putEntry(entries, entry, static_cast<int>(id));
}

inline void addEntry(cocos2d::__Dictionary* entries, PlaySwitchData* entry)
{
    PlaySwitchData::noteChange();
    addEntry(entries, entry, entry->getId());
}

inline void addEntry(cocos2d::__Dictionary* entries, PlayVariableData* entry)
{
    addEntry(entries, entry, entry->getId());
}

inline void attachDefinition(PlaySwitchData& entry, SwitchData* definition)
{
    entry.setSwitchData(definition);
}

inline void attachDefinition(PlayVariableData& entry, VariableData* definition)
{
    entry.setVariableData(definition);
}

// Each definition joins the entry of its id, or becomes a new entry; no value changes.
template <class Entry, class Definition>
void attachDefinitions(cocos2d::__Dictionary* entries, const cocos2d::__Array* definitions)
{
    for (int i = 0; i < elementCount(definitions); ++i) {
        auto* definition = elementAs<Definition>(definitions, i);
        if (!definition)
            continue;
        if (Entry* entry = entryAs<Entry>(entries, static_cast<int>(definition->getId())))
            attachDefinition(*entry, definition);
        else
            addEntry(entries, Entry::create(definition));
    }
}

template <class Entry, class NameOf>
Entry* entryByName(const cocos2d::__Dictionary* entries, const char* name, const NameOf& nameOf)
{
    Entry* found = nullptr;
    forEachEntry(entries, [&](cocos2d::Ref* ref, int) {
        auto* entry = dynamic_cast<Entry*>(ref);
        const char* entryName = entry ? nameOf(*entry) : nullptr;
        if (name && entryName && std::strcmp(entryName, name) == 0)
            found = entry;
        return found == nullptr;
    });
    return found;
}

template <class Entry>
void resetEntries(const cocos2d::__Dictionary* entries)
{
    forEachEntry(entries, [](cocos2d::Ref* ref, int) {
        if (auto* entry = dynamic_cast<Entry*>(ref))
            entry->reset();
        return true;
    });
}

template <class Entry>
rapidjson::Value entriesJson(const cocos2d::__Dictionary* entries, rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator)
{
    rapidjson::Value list(rapidjson::kArrayType);
    forEachEntry(entries, [&](cocos2d::Ref* ref, int) {
        if (auto* entry = dynamic_cast<Entry*>(ref))
            list.PushBack(entry->json(allocator), allocator);
        return true;
    });
    return list;
}

// Whether every element of a saved list is an entry that Entry can read.
template <class Entry>
bool validEntries(const rapidjson::Value* saved)
{
    if (!saved || !saved->IsArray())
        return false;
    for (const auto& element : saved->GetArray()) {
        if (!Entry::create(element))
            return false;
    }
    return true;
}

inline SwitchData* definitionOf(const PlaySwitchData& entry) { return entry.getSwitchData(); }
inline VariableData* definitionOf(const PlayVariableData& entry) { return entry.getVariableData(); }

// Each saved entry becomes a new plain entry that takes the definition of the running entry of
// its id and replaces it; a saved id without a running entry joins without a definition, so its
// value lives on into the next save. Ids that skip names are left out. Running entries the save
// does not name keep their values.
template <class Entry, class Skip>
void replaceEntries(cocos2d::__Dictionary* entries, const rapidjson::Value* saved, const Skip& skip)
{
    if (!entries || !saved || !saved->IsArray())
        return;
    for (const auto& element : saved->GetArray()) {
        Entry* loaded = Entry::create(element);
        if (!loaded || skip(loaded->getId()))
            continue;
        if (const Entry* running = entryAs<Entry>(entries, static_cast<int>(loaded->getId())))
            attachDefinition(*loaded, definitionOf(*running));
        addEntry(entries, loaded);
    }
}

} // namespace data
} // namespace vexa
