/*
 * Sets up two kinds of data: sizes copied once into the settings object, and player slots read
 * from the project again at each call. charactersGet makes a record that carries a slot index; the
 * record's slotCount and slotGet find their list through that index with slotOfThis.
 */
#include "plugin/VexaSettingsNatives.h"

#include "GameManager.h"
#include "data/PlayerCharacterData.h"
#include "data/ProjectData.h"
#include "data/RecordLists.h"
#include "plugin/VexaRecords.h"

#include "scripting/js_object_helpers.h"

namespace vexa {

namespace {

// Slots are numbered 0 to 3; getCount of playerCharacters answers this number, whatever the slots
// hold.
constexpr int kPlayerSlotCount = 4;

data::PlayerCharacterData* playerCharacters()
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    return project ? project->getPlayerCharacterData() : nullptr;
}

// The object ids of the slot named by this.index; false when there is none to read.
bool slotOfThis(JSContext* cx, const JS::CallArgs& args, cocos2d::__Array*& list)
{
    int index = 0;
    data::PlayerCharacterData* characters = playerCharacters();
    // The project is tested before this.index is read, so with no player data the call ends
    // without touching the record.
    if (!characters || !VexaRecords::thisInt(cx, args, "index", index))
        return false;
    list = characters->getPlayerCharacterList(index);
    return true;
}

bool slotCount(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    cocos2d::__Array* list = nullptr;
    if (!slotOfThis(cx, args, list))
        return VexaRecords::failNull(args);
    args.rval().setInt32(data::elementCount(list));
    return true;
}

bool slotGet(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    cocos2d::__Array* list = nullptr;
    if (args.length() < 1 || !args[0].isInt32() || !slotOfThis(cx, args, list))
        return VexaRecords::failNull(args);
    const int position = args[0].toInt32();
    // A position runs from 0 to the count less one: in a slot with three ids, 2 is the last and 3
    // fails.
    if (position < 0 || position >= data::elementCount(list))
        return VexaRecords::failNull(args);
    args.rval().setInt32(data::integerAt(list, position, -1));
    return true;
}

bool charactersCount(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (!playerCharacters())
        return VexaRecords::failNull(args);
    args.rval().setInt32(kPlayerSlotCount);
    return true;
}

bool charactersGet(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // The kind is tested first because toInt32 is valid just for an integer value.
    if (args.length() < 1 || !args[0].isInt32() || args[0].toInt32() < 0 || args[0].toInt32() >= kPlayerSlotCount ||
        !playerCharacters())
        return VexaRecords::failNull(args);
    JS::RootedObject record(cx, VexaRecords::create(cx, args, "playerCharacter"));
    if (!record || !cocos2d::defineNatives(cx, record, {{"getCount", &slotCount}, {"get", &slotGet}}))
        return VexaRecords::failNull(args);
    // slotOfThis reads this member back, so its name has to stay the one used there.
    VexaRecords::setMember(cx, record, "index", args[0].toInt32());
    args.rval().setObject(*record);
    return true;
}

} // namespace

bool VexaSettingsNatives::define(JSContext* cx, JS::HandleObject vexa)
{
    JS::RootedObject settings(cx, cocos2d::defineNamedObject(cx, vexa, "settings"));
    if (!settings)
        return false;
    data::ProjectData* p = GameManager::getInstance()->getProjectData();
    // With no project loaded the four sizes are still defined, as 0; a project loaded later does
    // not change them.
    VexaRecords::setMember(cx, settings, "tileWidth", p ? p->getTileWidth() : 0);
    VexaRecords::setMember(cx, settings, "tileHeight", p ? p->getTileHeight() : 0);
    VexaRecords::setMember(cx, settings, "screenWidth", p ? p->getScreenWidth() : 0);
    VexaRecords::setMember(cx, settings, "screenHeight", p ? p->getScreenHeight() : 0);
    JS::RootedObject characters(cx, cocos2d::defineNamedObject(cx, settings, "playerCharacters"));
    // False from either step tells the caller that settings is incomplete.
    return characters &&
           cocos2d::defineNatives(cx, characters, {{"getCount", &charactersCount}, {"get", &charactersGet}});
}

} // namespace vexa
