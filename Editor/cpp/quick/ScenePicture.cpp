#include "ScenePicture.h"

#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "QuickItem.h"
#include "TintedTextureCache.h"

#include <QSGImageNode>
#include <QSGTransformNode>

namespace {

class PicturesNode : public QSGNode
{
public:
    ~PicturesNode() override { QuickItem::removeAllChildNodes(this); }
    TintedTextureCache textures;
};

} // namespace

QSGNode *ScenePicture::buildNodes(const QVector<ScenePicture> &pictures, const QuickNodeFactory &factory)
{
    auto *root = new PicturesNode;
    for (int i = 0; i < pictures.size(); i++) {
        const ScenePicture &picture = pictures[i];
        QSGTexture *texture = root->textures.texture(factory, i, picture.image, QColor(255, 255, 255, 255));
        if (!texture)
            continue;
        auto *place = new QSGTransformNode;
        place->setMatrix(QMatrix4x4(picture.transform));
        const QRectF whole(QPointF(), QSizeF(picture.image.size()));
        place->appendChildNode(factory.imageNode(texture, whole, whole));
        root->appendChildNode(place);
    }
    return root;
}

QVector<ScenePicture> ScenePicture::inSceneOrder(const SceneData *scene, const QHash<int, QVector<ScenePicture>> &byPart)
{
    QVector<ScenePicture> pictures;
    if (!scene)
        return pictures;
    for (const ScenePartData *part : scene->scenePartList.items) {
        if (part)
            pictures << byPart.value(part->getId());
    }
    return pictures;
}
