// The texture a layer's tiles of one tileset are cut from.
#pragma once

#include "2d/CCSpriteBatchNode.h"
#include "animation/GifAnimation.h"
#include "data/RecordMacros.h"
#include "data/TilesetData.h"

#include <string>

namespace vexa {

class SceneLayer;

class Tileset : public cocos2d::SpriteBatchNode {
public:
    // None when the tileset's image cannot be loaded.
    static Tileset* create(data::TilesetData* tilesetData, SceneLayer* layer);

    VEXA_RETAIN(data::TilesetData, TilesetData)

    // Plays a GIF tileset on: a new frame goes into the texture the tiles are cut from.
    void update(float seconds) override;

protected:
    Tileset() = default;
    ~Tileset() override;
    virtual bool init(data::TilesetData* tilesetData, SceneLayer* layer);

private:
    // The texture of a GIF picture, from its first frame; false (with why in problem) when there
    // is none. Every tile map that cuts tiles from the picture shares the texture and one play of
    // the animation (a picture whose frames would not fit in memory together stays still).
    bool initWithGifFile(const std::string& file, std::string& problem);

    SceneLayer* _sceneLayer = nullptr;
    std::string _gifKey; // the shared play of a GIF picture; empty for other pictures
};

} // namespace vexa
