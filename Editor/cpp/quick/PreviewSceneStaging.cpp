#include "PreviewSceneStaging.h"

#include <utility>

namespace {

QString setJsonMessage(const char *group, const char *idKey, const PreviewSceneStaging::Record &record)
{
    return QString("{\"%1\":[{\"setJson\":{\"%2\":%3,\"json\":").arg(group, idKey).arg(record.id) + record.json
        + "}}]}";
}

} // namespace

PreviewSceneStaging::PreviewSceneStaging(Record image, Record tileset, Record scene)
    : mImage(std::move(image))
    , mTileset(std::move(tileset))
    , mScene(std::move(scene))
{
}

QString PreviewSceneStaging::imageMessage() const
{
    return setJsonMessage("image", "imageId", mImage);
}

QString PreviewSceneStaging::onImageEcho(int imageId)
{
    if (mStep != Step::ImageSent || imageId != mImage.id)
        return QString();
    mStep = Step::TilesetSent;
    return setJsonMessage("tileset", "tilesetId", mTileset);
}

QString PreviewSceneStaging::onTilesetEcho(int tilesetId)
{
    if (mStep != Step::TilesetSent || tilesetId != mTileset.id)
        return QString();
    mStep = Step::SceneSent;
    return setJsonMessage("scene", "sceneId", mScene);
}

bool PreviewSceneStaging::onSceneEcho(int sceneId) const
{
    return mStep == Step::SceneSent && sceneId == mScene.id;
}

bool PreviewSceneStaging::tick(int limit)
{
    return ++mTicks >= limit;
}
