/*
 * Builds, looks up, resets, saves and loads the play state of a project. init fills the common
 * lists from two built-in tables, then setup joins the project's definitions to them, adds a state
 * for each object kind and resets all values. Lookups go through an object id, where 0 means the
 * common lists. Saving writes the three lists as JSON, and loading checks the whole document
 * before it touches a list. A load replaces entries instead of updating them, so a pointer fetched
 * earlier no longer leads to the list's entry.
 */
#include "data/PlayData.h"

#include "data/JsonAccess.h"
#include "data/PlayEntries.h"


namespace vexa {
namespace data {
namespace {

// One row of a built-in table; T is bool for switches and double for variables. init hands the
// fields to the definition's create in this order.
template <class T>
struct SystemEntry {
    int id;
    const char* name;
    T initialValue;
    bool toBeSaved;
    const char* memo;
};

// Only the initial camera and loading scene switches start on, and only they are marked to be
// saved; the others act as commands and start off.
const SystemEntry<bool> commonSwitches[] = {
    { PlayData::InitId, "Init", false, false, "ゲームプレイ時に、このプロジェクトで使用されている変数、スイッチを初期化することができます。" },
    { PlayData::SaveFileId, "Save file", false, false, "指定されたファイルスロットにデータをセーブします。" },
    { PlayData::LoadFileId, "Load file", false, false, "指定されたファイルスロットからデータをロードします。" },
    { PlayData::CopyFileId, "Copy file", false, false, "指定されたファイルスロットのデータを、コピー先ファイルスロットへコピーします。" },
    { PlayData::DeleteFileId, "Delete file", false, false, "指定されたファイルスロットのデータを削除します。" },
    { PlayData::InitialCameraId, "Initial camera", true, true, "シーンの初期カメラを有効にするためのスイッチ。デフォルトはON。" },
    { PlayData::LoadingSceneId, "Loading scene", true, true, "プロジェクト設定で指定したロード画面を表示・非表示を切り替える。" },
    { PlayData::QuitTheGameId, "Quit the game", false, false, "このスイッチをONにするとゲームを終了します。" },
};

// The instance and controller rows are the only ones not marked to be saved, which matches the ids
// that keepsRunningValue holds back on a load.
const SystemEntry<double> commonVariables[] = {
    { PlayData::PlayerCountId, "Player count", 0, true, "ゲームプレイ時にプレイ人数が代入されます。" },
    { PlayData::_1PObjectId, "1P character", -1, true, "1PキャラクターのオブジェクトIDが代入されます。" },
    { PlayData::_2PObjectId, "2P character", -1, true, "2PキャラクターのオブジェクトIDが代入されます。" },
    { PlayData::_3PObjectId, "3P character", -1, true, "3PキャラクターのオブジェクトIDが代入されます。" },
    { PlayData::_4PObjectId, "4P character", -1, true, "4PキャラクターのオブジェクトIDが代入されます。" },
    { PlayData::_1PInstanceId, "1P instance", -1, false, "1PキャラクターのインスタンスIDが代入されます。" },
    { PlayData::_2PInstanceId, "2P instance", -1, false, "2PキャラクターのインスタンスIDが代入されます。" },
    { PlayData::_3PInstanceId, "3P instance", -1, false, "3PキャラクターのインスタンスIDが代入されます。" },
    { PlayData::_4PInstanceId, "4P instance", -1, false, "4PキャラクターのインスタンスIDが代入されます。" },
    { PlayData::_1PControllerId, "1P controller", -1, false, "1PキャラクターのコントローラーIDが代入されます。" },
    { PlayData::_2PControllerId, "2P controller", -1, false, "2PキャラクターのコントローラーIDが代入されます。" },
    { PlayData::_3PControllerId, "3P controller", -1, false, "3PキャラクターのコントローラーIDが代入されます。" },
    { PlayData::_4PControllerId, "4P controller", -1, false, "4PキャラクターのコントローラーIDが代入されます。" },
    { PlayData::PortalMoveStartTimeId, "Portal move start time", 0, true, "ポータル移動開始時間の初期値になります。" },
    { PlayData::FileSlotId, "File slot", 0, true, "ゲームデータをセーブ、ロード、削除する際のファイルスロットを設定できます。" },
    { PlayData::CopyDestinationFileSlotId, "Copy destination file slot", 0, true,
        "ゲームデータをコピーする際のコピー先のファイルスロットを設定できます。" },
    { PlayData::MouseXId, "Mouse X", -1, true, "プレイヤーのゲーム画面上にマウスがある場合0以上の値が代入される。-1で画面外" },
    { PlayData::MouseYId, "Mouse Y", -1, true, "プレイヤーのゲーム画面上にマウスがある場合0以上の値が代入される。-1で画面外" },
};

// The players' instances and controllers belong to the running game, not to a save.
bool keepsRunningValue(unsigned int variableId)
{
    // Relies on the instance and controller ids being one unbroken run, 14 to 21: 14 and 21 are
    // kept, 13 (copy destination slot) and 22 (mouse X) are loaded. A new id inside that run would
    // be kept as well.
    return variableId >= PlayData::_1PInstanceId && variableId <= PlayData::_4PControllerId;
}

// One bad object rejects the whole list, while an empty list passes. validEntries builds each
// entry just to see whether it can be read and then drops it.
bool validObjectEntries(const rapidjson::Value* objects)
{
    if (!objects || !objects->IsArray())
        return false;
    for (const auto& object : objects->GetArray()) {
        unsigned int id = 0;
        if (!checked::convert(checked::find(object, "id"), id) ||
            !validEntries<PlaySwitchData>(checked::find(object, "switchList")) ||
            !validEntries<PlayVariableData>(checked::find(object, "variableList")))
            return false;
    }
    return true;
}

} // namespace

PlayData* PlayData::create(ProjectData* project)
{
    return createRecord<PlayData>(project);
}

bool PlayData::init(ProjectData* project)
{
    if (!project)
        return false;
    // The lists have to exist before the loops below add to them.
    setCommonSwitchList(cocos2d::__Dictionary::create());
    setCommonVariableList(cocos2d::__Dictionary::create());
    setObjectList(cocos2d::__Dictionary::create());
    // The built-in entries go in before setup, so that a project definition with the same id finds
    // an entry to join.
    for (const auto& row : commonSwitches) {
        addEntry(getCommonSwitchList(),
            PlaySwitchData::create(SwitchData::create(row.id, row.name, row.initialValue, row.toBeSaved, row.memo)));
    }
    for (const auto& row : commonVariables) {
        addEntry(getCommonVariableList(),
            PlayVariableData::create(VariableData::create(row.id, row.name, row.initialValue, row.toBeSaved, row.memo)));
    }
    setup(project);
    return true;
}

// A project switch or variable with a built-in id takes the place of the built-in definition.
void PlayData::setup(ProjectData* project)
{
    // Attaching a definition leaves the entry's value alone; the reset at the end brings the new
    // initial value in.
    attachDefinitions<PlaySwitchData, SwitchData>(getCommonSwitchList(), project->getSwitchArray());
    attachDefinitions<PlayVariableData, VariableData>(getCommonVariableList(), project->getVariableArray());
    cocos2d::__Array* objects = project->getObjectArray();
    for (int i = 0; i < elementCount(objects); ++i) {
        auto* object = elementAs<ObjectData>(objects, i);
        // A kind that already has a state keeps it and only takes the definitions; otherwise a new
        // state is added under the object's id.
        if (PlayObjectData* existing = getObjectData(static_cast<int>(object->getId())))
            existing->setup(object);
        else if (PlayObjectData* state = PlayObjectData::create(object))
            addEntry(getObjectList(), state, state->getId());
    }
    // Has to come last. If the project defines variable 6 with an initial value of 2, the entry
    // still holds the built-in 0 until this call.
    reset();
}

PlaySwitchData* PlayData::getCommonSwitchData(int id) const
{
    return entryAs<PlaySwitchData>(getCommonSwitchList(), id);
}

PlayVariableData* PlayData::getCommonVariableData(int id) const
{
    return entryAs<PlayVariableData>(getCommonVariableList(), id);
}

PlayObjectData* PlayData::getObjectData(int id) const
{
    return entryAs<PlayObjectData>(getObjectList(), id);
}

// An object id of 0 never reaches the object list. An unknown object kind or an unknown id gives
// null.
PlaySwitchData* PlayData::getSwitchData(int objectId, int id) const
{
    if (objectId == COMMON_PLAY_DATA_ID)
        return getCommonSwitchData(id);
    PlayObjectData* object = getObjectData(objectId);
    return object ? object->getSwitchData(id) : nullptr;
}

PlayVariableData* PlayData::getVariableData(int objectId, int id) const
{
    if (objectId == COMMON_PLAY_DATA_ID)
        return getCommonVariableData(id);
    PlayObjectData* object = getObjectData(objectId);
    return object ? object->getVariableData(id) : nullptr;
}

std::optional<int> PlayData::singleInstanceId(int objectId) const
{
    const PlayObjectData* kind = getObjectData(objectId);
    return kind ? kind->getSingleInstanceId() : std::nullopt;
}

void PlayData::reset()
{
    resetEntries<PlaySwitchData>(getCommonSwitchList());
    resetEntries<PlayVariableData>(getCommonVariableList());
    resetEntries<PlayObjectData>(getObjectList());
}

// The returned value takes its memory from the allocator, which must outlive it.
rapidjson::Value PlayData::saveData(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const
{
    rapidjson::Value save(rapidjson::kObjectType);
    save.AddMember("switchList", entriesJson<PlaySwitchData>(getCommonSwitchList(), allocator), allocator);
    save.AddMember("variableList", entriesJson<PlayVariableData>(getCommonVariableList(), allocator), allocator);
    save.AddMember("objectList", entriesJson<PlayObjectData>(getObjectList(), allocator), allocator);
    return save;
}

// All three lists must be present, though each may be empty. The object check comes first because
// the members are looked up on it.
bool PlayData::isValidSaveData(const rapidjson::Value& json)
{
    return json.IsObject() && validEntries<PlaySwitchData>(checked::find(json, "switchList")) &&
        validEntries<PlayVariableData>(checked::find(json, "variableList")) &&
        validObjectEntries(checked::find(json, "objectList"));
}

bool PlayData::loadData(const rapidjson::Value& json)
{
    // Checking everything up front keeps a document with a bad last object from leaving the
    // switches already replaced.
    if (!isValidSaveData(json))
        return false;
    // Passed as the skip test: it answers false for each id, so no saved switch is left out.
    const auto always = [](unsigned int) { return false; };
    replaceEntries<PlaySwitchData>(getCommonSwitchList(), checked::find(json, "switchList"), always);
    replaceEntries<PlayVariableData>(getCommonVariableList(), checked::find(json, "variableList"), keepsRunningValue);
    // A saved kind replaces the running one, with only what the save holds and the definitions of
    // the object's own records; kinds the project no longer has are left out, kinds the save does
    // not name keep their state.
    for (const auto& saved : checked::find(json, "objectList")->GetArray()) {
        const int id = checked::get<int>(saved, "id");
        PlayObjectData* running = getObjectData(id);
        // A saved kind is used only if a running state with a definition exists, since the new
        // state takes its definitions from there.
        PlayObjectData* loaded = running && running->getObjectData() ? PlayObjectData::create(saved) : nullptr;
        if (!loaded)
            continue;
        // Needed because a state made from JSON has values but no definitions. It also adds an
        // entry for each of the object's own records that the save lacks.
        loaded->setup(running->getObjectData());
        putEntry(getObjectList(), loaded, id);
    }
    return true;
}

} // namespace data
} // namespace vexa
