// The texture a layer's tiles of one tileset are cut from.
#pragma once

#include "2d/CCSpriteBatchNode.h"
#include "animation/GifAnimation.h"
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
    // The texture of a GIF picture's first frame; false (with why in problem) when there is none.
    bool initWithGifFile(const std::string& file, std::string& problem);
    // That texture, made once for the file and kept in the texture cache; none when it cannot be.
    static cocos2d::Texture2D* gifTexture(const std::string& file, std::string& problem);

    SceneLayer* _sceneLayer = nullptr;
};

} // namespace vexa
