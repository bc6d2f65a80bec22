#include "TextureColorShader.h"

#include <QOpenGLShaderProgram>
#include <QSGTexture>

const char *TextureColorShader::vertexShader() const
{
    return "attribute highp vec4 aVertex;\n"
           "attribute highp vec2 aTexCoord;\n"
           "uniform highp mat4 qt_Matrix;\n"
           "varying highp vec2 texCoord;\n"
           "void main() {\n"
           "    gl_Position = qt_Matrix * aVertex;\n"
           "    texCoord = aTexCoord;\n"
           "}\n";
}

const char *TextureColorShader::fragmentShader() const
{
    return "uniform lowp float qt_Opacity;\n"
           "uniform lowp vec4 color;\n"
           "uniform sampler2D source;\n"
           "varying highp vec2 texCoord;\n"
           "void main() {\n"
           "    gl_FragColor = texture2D(source, texCoord) * color * qt_Opacity;\n"
           "}\n";
}

QList<QByteArray> TextureColorShader::attributes() const
{
    return { "aVertex", "aTexCoord" };
}

void TextureColorShader::resolveUniforms()
{
    mColorLocation = program()->uniformLocation("color");
}

void TextureColorShader::updateState(const TextureColorMaterial *newState, const TextureColorMaterial *)
{
    const QColor &c = newState->color;
    // Textures hold premultiplied colours; so must the tint, or translucent tiles brighten.
    program()->setUniformValue(mColorLocation, float(c.redF() * c.alphaF()), float(c.greenF() * c.alphaF()),
                               float(c.blueF() * c.alphaF()), float(c.alphaF()));
    if (newState->texture)
        newState->texture->bind();
}
