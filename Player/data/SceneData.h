// One scene (a playable map) with its layers of tiles, placed parts and filter effects; or a
// folder of scenes.
#pragma once

#include "data/LayerData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/ScenePartObjectData.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// init fills the record and the lookups read what it stored. The layer and part dictionaries hold
// references to their entries, so a pointer from a lookup is borrowed: retain it if it must
// outlive the scene. A folder returns from init before the layers and parts are read, so test
// getFolder before relying on scene fields.
class SceneData : public cocos2d::Ref {
public:
    static SceneData* create(const rapidjson::Value& json, cocos2d::Size size);

    // The field PlayBgmType starts at 0, which is neither of these values.
    enum EnumPlayBgmType { PlaySceneBgm = 1, KeepPlayingBgm = 2 };
    // Centered is 0 and so also the start value of BgImagePlacement.
    enum EnumBgImagePlacement { Centered = 0, Stretched = 1, Tiled = 2, KeepAspect = 3 };
    // The scene with this id is the one that readLayers gives a HUD layer.
    static constexpr int MENU_SCENE_ID = 99999999;
    // The key of the HUD layer in LayerList, far from the ordinary layers, which count up from 1.
    static constexpr int HUD_LAYER_ID = 9999;

    LayerData* getLayer(int id) const;
    // The scroll speed of layer number (from 1); 0 outside the list.
    double getLayerMoveSpeed(int layerNumber) const;
    // The scene part id recorded for an object's single instance; -1 when there is none.
    int getObjectSingleId(int objectId) const;
    // Searches placed objects only; physics and other parts have dictionaries of their own.
    ScenePartObjectData* getScenePartObjectData(int id) const;
    // New arrays of the placed objects, or the other parts, on layer index layerIndex.
    cocos2d::__Array* getScenePartObjectList(int layerIndex) const;
    cocos2d::__Array* getScenePartOthersList(int layerIndex) const;
    // The highest id among the placed objects, -1 when there are none.
    int getScenePartObjectDataMaxId() const;
    // Whether this very record, not just one with an equal id, is placed in the scene.
    bool isScenePartObject(const ScenePartObjectData* part) const;

    VEXA_VALUE(int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)
    VEXA_VALUE(int, HorzScreenCount, 0)
    VEXA_VALUE(int, VertScreenCount, 0)
    VEXA_RETAIN(cocos2d::__Array, Tileset)
    VEXA_TEXT(Memo)
    VEXA_VALUE(int, PlayBgmType, 0)
    VEXA_VALUE(int, BgmId, -1)
    VEXA_VALUE(bool, LoopBgmFlag, false)
    VEXA_VALUE(cocos2d::Color3B, BgColor, cocos2d::Color3B::BLACK)
    VEXA_VALUE(bool, SetBgImageFlag, false)
    VEXA_VALUE(int, BgImageId, 0)
    VEXA_VALUE(int, BgImagePlacement, 0)
    VEXA_VALUE(double, BgImageMoveSpeed, 0.0)
    VEXA_VALUE(double, BgImageMoveDirection, 0.0)
    VEXA_RETAIN(cocos2d::__Array, LayerMoveSpeed)
    VEXA_VALUE(double, GravityAccel, 0.0)
    VEXA_VALUE(double, AirResistance, 0.0)
    VEXA_VALUE(double, GravityDirection, 0.0)
    VEXA_VALUE(bool, ScreenAutoScroll, false)
    VEXA_VALUE(double, ScreenAutoScrollSpeed, 0.0)
    VEXA_VALUE(double, ScreenAutoScrollDirection, 0.0)
    VEXA_VALUE(bool, VerticalLoop, false)
    VEXA_VALUE(bool, HorizontalLoop, false)
    VEXA_VALUE(float, LimitAreaX, 0.0f)
    VEXA_VALUE(float, LimitAreaY, 0.0f)
    VEXA_VALUE(float, LimitAreaWidth, 0.0f)
    VEXA_VALUE(float, LimitAreaHeight, 0.0f)
    VEXA_VALUE(cocos2d::Rect, LimitCameraRect, cocos2d::Rect::ZERO)
    VEXA_VALUE(int, InitialMenuLayerId, -1)
    VEXA_RETAIN(cocos2d::__Array, PreloadMenuLayerIdList)
    VEXA_RETAIN(cocos2d::__Dictionary, LayerList)
    VEXA_RETAIN(cocos2d::__Dictionary, ScenePartObjectList)
    VEXA_RETAIN(cocos2d::__Dictionary, ScenePartPhysicsList)
    VEXA_RETAIN(cocos2d::__Dictionary, ScenePartOthersList)
    VEXA_RETAIN(cocos2d::__Dictionary, ScenePartPortalList)
    VEXA_RETAIN(cocos2d::__Dictionary, SceneFilterEffectList)
    VEXA_RETAIN(cocos2d::__Dictionary, ObjectSingleIdHash)

protected:
    SceneData() = default;
    // Answers false for JSON that is not an object and for a layer that cannot be created.
    virtual bool init(const rapidjson::Value& json, cocos2d::Size size);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool readLayers(const rapidjson::Value& json);
    // Has no result to check: unlike a bad layer, a part that cannot be created is left out and
    // the scene still loads.
    void readParts(const rapidjson::Value& json);
};

} // namespace data
} // namespace vexa
