#ifndef PREVIEWSCENESTAGING_H
#define PREVIEWSCENESTAGING_H

#include <QString>

// One preview scene on its way into the runtime: its image, then its tileset, then the scene
// itself, each sent when the runtime has echoed the one before. Only an echo of the record
// just sent moves it on.
class PreviewSceneStaging
{
public:
    struct Record {
        int id = -1;
        QString json;
    };

    PreviewSceneStaging(Record image, Record tileset, Record scene);

    // The first message: the image.
    QString imageMessage() const;
    // The next message when the echo is of the record last sent, else an empty text.
    QString onImageEcho(int imageId);
    QString onTilesetEcho(int tilesetId);
    // Whether the echo completes the staging (the scene sent was echoed).
    bool onSceneEcho(int sceneId) const;
    // One tick of the give-up clock; true once the staging has run out of time.
    bool tick(int limit);

private:
    enum class Step { ImageSent, TilesetSent, SceneSent };

    Record mImage;
    Record mTileset;
    Record mScene;
    Step mStep = Step::ImageSent;
    int mTicks = 0;
};

#endif // PREVIEWSCENESTAGING_H
