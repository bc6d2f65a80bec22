#ifndef TEXTURECOLORMATERIAL_H
#define TEXTURECOLORMATERIAL_H

#include <QColor>

class QSGTexture;

// What one tinted texture draw needs: the tint every texel is multiplied by and the texture
// sampled. The texture is not owned; the item that made it keeps and frees it.
struct TextureColorMaterial {
    QColor color;
    QSGTexture *texture = nullptr;
};

#endif // TEXTURECOLORMATERIAL_H
