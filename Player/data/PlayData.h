// The whole play state: the project-wide ("common") switches and variables, built-in ones
// included, and the play state of every object kind; with the JSON form of save files.
#pragma once

#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

#include <optional>

namespace vexa {
namespace data {

class PlayData : public cocos2d::Ref {
public:
    // The object id that names the common lists.
    static constexpr int COMMON_PLAY_DATA_ID = 0;

    // Ids of the built-in common switches.
    enum SystemSwitchId {
        InitId = 1, SaveFileId = 6, LoadFileId = 7, CopyFileId = 8, DeleteFileId = 9, InitialCameraId = 10,
        LoadingSceneId = 11, QuitTheGameId = 12
    };
    // Ids of the built-in common variables.
    enum SystemVariableId {
        PlayerCountId = 6, _1PObjectId = 7, _2PObjectId = 8, _3PObjectId = 9, _4PObjectId = 10,
        PortalMoveStartTimeId = 11, FileSlotId = 12, CopyDestinationFileSlotId = 13, _1PInstanceId = 14,
        _2PInstanceId = 15, _3PInstanceId = 16, _4PInstanceId = 17, _1PControllerId = 18, _2PControllerId = 19,
        _3PControllerId = 20, _4PControllerId = 21, MouseXId = 22, MouseYId = 23
    };

    static PlayData* create(ProjectData* project);

    PlaySwitchData* getCommonSwitchData(int id) const;
    PlayVariableData* getCommonVariableData(int id) const;
    PlayObjectData* getObjectData(int id) const;
    // objectId COMMON_PLAY_DATA_ID looks in the common lists, another one in that object kind's.
    PlaySwitchData* getSwitchData(int objectId, int id) const;
    PlayVariableData* getVariableData(int objectId, int id) const;
    // The instance id that names an object kind's single instance; none for a kind without play
    // data or whose variable holds no usable id (PlayObjectData::getSingleInstanceId).
    std::optional<int> singleInstanceId(int objectId) const;

    // Every value back to its definition's initial value.
    void reset();

    // {"switchList", "variableList", "objectList"}.
    rapidjson::Value saveData(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const;
    // Takes the values of a save document. A document that is not a valid one changes nothing
    // and answers false; ids the project lacks are skipped, and the players' instance and
    // controller variables keep their running values.
    bool loadData(const rapidjson::Value& json);
    static bool isValidSaveData(const rapidjson::Value& json);

    VEXA_RETAIN(cocos2d::__Dictionary, CommonSwitchList)
    VEXA_RETAIN(cocos2d::__Dictionary, CommonVariableList)
    VEXA_RETAIN(cocos2d::__Dictionary, ObjectList)
    VEXA_RETAIN(ProjectData, ProjectData)

protected:
    PlayData() = default;
    virtual bool init(ProjectData* project);

private:
    VEXA_RECORD
    void setup(ProjectData* project);
};

} // namespace data
} // namespace vexa
