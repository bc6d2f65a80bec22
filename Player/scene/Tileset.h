// The texture a layer's tiles of one tileset are cut from.
#pragma once

#include "2d/CCSpriteBatchNode.h"
#include "data/RecordMacros.h"
#include "data/TilesetData.h"

namespace vexa {

class SceneLayer;

class Tileset : public cocos2d::SpriteBatchNode {
public:
    // None when the tileset's image cannot be loaded.
    static Tileset* create(data::TilesetData* tilesetData, SceneLayer* layer);

    VEXA_RETAIN(data::TilesetData, TilesetData)

protected:
    Tileset() = default;
    virtual bool init(data::TilesetData* tilesetData, SceneLayer* layer);

private:
    SceneLayer* _sceneLayer = nullptr;
};

} // namespace vexa
