#ifndef TEXTURECOLORSHADER_H
#define TEXTURECOLORSHADER_H

#include "TextureColorMaterial.h"

#include <QtGlobal>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QSGSimpleMaterialShader>

// The shader of the material that draws a texture multiplied by a tint and by the node's
// opacity, discarding every fragment that ends up fully transparent. Scene-graph textures hold
// premultiplied colours, so the tint is handed to the program premultiplied as well and the
// result blends as the scene graph blends everything else (one / one minus source alpha).
// All materials of this kind share one program per scene-graph context.
class TextureColorShader : public QSGSimpleMaterialShader<TextureColorMaterial>
{
    QSG_DECLARE_SIMPLE_SHADER(TextureColorShader, TextureColorMaterial)

public:
    TextureColorShader();

    void updateState(const TextureColorMaterial *newState, const TextureColorMaterial *oldState) override;
    void resolveUniforms() override;
    QList<QByteArray> attributes() const override;

    // The tint as the program receives it: normalised, the colour channels multiplied by alpha.
    static QVector4D premultiplied(const QColor &color);

private:
    int mColorId = -1;
    int mTextureId = -1;
    int mTextureSizeId = -1;
};

QT_WARNING_POP

#endif // TEXTURECOLORSHADER_H
