/*
 * Draws a texture multiplied by a tint. resolveUniforms looks up the uniform locations once the
 * program exists, and updateState uses them for each draw.
 */
#include "TextureColorShader.h"

#include <QOpenGLShaderProgram>
#include <QSGTexture>
#include <QVector4D>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

TextureColorShader::TextureColorShader()
{
    setShaderSourceFile(QOpenGLShader::Vertex, ":/shaders/textureColor.vsh");
    setShaderSourceFile(QOpenGLShader::Fragment, ":/shaders/textureColor.fsh");
}

QList<QByteArray> TextureColorShader::attributes() const
{
    return { "aVertex", "aTexCoord" };
}

void TextureColorShader::resolveUniforms()
{
    mTextureId = program()->uniformLocation("texture");
    mTextureSizeId = program()->uniformLocation("textureSize");
    mColorId = program()->uniformLocation("color");
    // The sampler reads texture unit 0, so bind() in updateState must happen with that unit
    // active.
    program()->setUniformValue(mTextureId, 0);
}

QVector4D TextureColorShader::premultiplied(const QColor &color)
{
    // The scene graph blends premultiplied colours: pure red at alpha 0.5 becomes (0.5, 0, 0,
    // 0.5).
    const float a = float(color.alphaF());
    return QVector4D(float(color.redF()) * a, float(color.greenF()) * a, float(color.blueF()) * a, a);
}

// Every draw sets the tint and binds the texture; the previous state is not consulted.
void TextureColorShader::updateState(const TextureColorMaterial *newState, const TextureColorMaterial *)
{
    program()->setUniformValue(mColorId, premultiplied(newState->color));
    if (!newState->texture)
        return;
    newState->texture->bind();
    const QSize size = newState->texture->textureSize();
    // The uniform receives the size of one texel, 1/256 by 1/128 for a 256 by 128 texture; the
    // check avoids dividing by zero.
    if (!size.isEmpty())
        program()->setUniformValue(mTextureSizeId, QVector2D(1.0f / size.width(), 1.0f / size.height()));
}

QT_WARNING_POP
