/*
 * Builds the JSON texts that hand over an image, a tileset and a scene, and keeps the step the
 * exchange has reached. Messages are returned, not sent: the caller delivers them and feeds back
 * echoes and ticks. A stale or foreign echo leaves the step unchanged.
 */
#include "PreviewSceneStaging.h"

#include <QDebug>

#include <utility>

namespace {

const char *const kSource = "cpp/quick/PreviewSceneStaging";

// A later echo of a record that went out already: the record is no longer at hand to send again.
void warnAlreadySent(const char *function, int id)
{
    qWarning() << kSource << function << "tilesetData already deleted" << id;
}

QString setJsonMessage(const char *group, const char *idKey, const PreviewSceneStaging::Record &record)
{
    // The record's JSON is appended after arg() has run, so a %1 inside it stays as it is.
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
    if (mStep != Step::ImageSent)
        warnAlreadySent("PreviewSceneStaging::onImageEcho", imageId);
    if (mStep != Step::ImageSent || imageId != mImage.id)
        return QString();
    mStep = Step::TilesetSent;
    return setJsonMessage("tileset", "tilesetId", mTileset);
}

QString PreviewSceneStaging::onTilesetEcho(int tilesetId)
{
    if (mStep == Step::SceneSent)
        warnAlreadySent("PreviewSceneStaging::onTilesetEcho", tilesetId);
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
    // Counts first, then compares: with a limit of 3 the third call returns true, and so does each
    // later one.
    return ++mTicks >= limit;
}
