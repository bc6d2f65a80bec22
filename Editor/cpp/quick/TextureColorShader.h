#ifndef TEXTURECOLORSHADER_H
#define TEXTURECOLORSHADER_H

#include <QColor>
#include <QSGSimpleMaterialShader>

class QSGTexture;

// A texture tinted by one colour: each texel is multiplied by the colour (premultiplied,
// as the scene graph's textures are) and the node opacity.
struct TextureColorMaterial {
    QSGTexture *texture = nullptr;
    QColor color = Qt::white;
};

class TextureColorShader : public QSGSimpleMaterialShader<TextureColorMaterial>
{
    QSG_DECLARE_SIMPLE_SHADER(TextureColorShader, TextureColorMaterial)

public:
    const char *vertexShader() const override;
    const char *fragmentShader() const override;
    QList<QByteArray> attributes() const override;
    void updateState(const TextureColorMaterial *newState, const TextureColorMaterial *oldState) override;
    void resolveUniforms() override;

private:
    int mColorLocation = -1;
};

#endif // TEXTURECOLORSHADER_H
