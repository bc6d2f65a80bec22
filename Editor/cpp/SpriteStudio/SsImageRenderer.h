#ifndef SSIMAGERENDERER_H
#define SSIMAGERENDERER_H

#include "SsGLCommands.h"

#include <QHash>
#include <QQuickFramebufferObject>

#include <array>
#include <memory>
#include <vector>

class QOpenGLShaderProgram;
class QQuickWindow;
class SSTextureQt;
class SsRenderQt;

// The SpriteStudio preview's renderer: the render adaptor records the kit's drawing as commands
// while the item synchronises; render replays them into the item's framebuffer. It owns the six
// programs that draw with vertex colours and the scene-graph textures made from the kit's images.
class SsImageRenderer : public QQuickFramebufferObject::Renderer
{
public:
    static constexpr int kProgramCount = 6;

    SsImageRenderer();
    ~SsImageRenderer() override;

    void render() override;
    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
    void synchronize(QQuickFramebufferObject *item) override;

    // Recording (render thread, inside synchronize).
    void activeTexture(GLenum unit);
    void bind(GLenum target, QSGTexture *texture, const SsGLSampling &sampling = {});
    void blendEquation(GLenum mode);
    void blendFunc(GLenum source, GLenum destination);
    void blendFuncSeparate(GLenum colorSource, GLenum colorDestination, GLenum alphaSource, GLenum alphaDestination);
    void clear(GLbitfield mask);
    void colorMask(bool r, bool g, bool b, bool a);
    void enable(GLenum capability);
    void disable(GLenum capability);
    void stencilFunc(GLenum function, GLint reference, GLuint mask);
    void stencilOp(GLenum fail, GLenum depthFail, GLenum pass);
    void drawArrays(GLenum mode, int first, int count);
    // Byte indices only; another type is refused with a warning and draws nothing.
    void drawElements(GLenum mode, int count, GLenum type, const void *indices);
    void drawSprite(const SsGLCommandDrawSprite::Sprite &sprite);
    void drawLine(QVector2D from, QVector2D to);
    void drawPoint(QVector2D point);
    void lineWidth(GLfloat width);
    void pointSize(GLfloat size);
    void setColorBlend(QVector<GLfloat> vertexIds, QVector<GLfloat> blendValues);
    void unsetColorBlend();
    void texParameteri(GLenum target, GLenum name, GLint value);
    // The values and the pointer are not copied: they must outlive the frame's replay.
    void uniform1fv(GLint location, GLsizei count, const GLfloat *values);
    void uniform1i(GLint location, GLint value);
    void vertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                             const void *pointer);
    void clearCommands();
    const std::vector<std::unique_ptr<SsGLCommandBase>> &commands() const { return mCommands; }

    // The current state the next draw captures.
    void setPositions(const QVector<QVector3D> &positions) { mCurrent.positions = positions; }
    void setColors(const QVector<QVector4D> &colors) { mCurrent.colors = colors; }
    void setTexCoords(const QVector<QVector2D> &texCoords) { mCurrent.texCoords = texCoords; }
    void setMatrix(const QMatrix4x4 &matrix) { mCurrent.matrix = matrix; }
    void setProgramType(int type) { mCurrent.programType = type; }
    int programType() const { return mCurrent.programType; }
    void setRate(float rate) { mCurrent.rate = rate; }

    // The scene-graph texture of a kit texture's image, made once per file for the window.
    QSGTexture *getTexture(const SSTextureQt *texture, QQuickWindow *window);
    // From the user interface thread: the cached textures are deleted by a render job of the
    // window; without one, on the render thread at the next synchronisation or with the renderer.
    void releaseTextures(QQuickWindow *window);

    // The render adaptor that records into this renderer, told when the renderer is deleted.
    void setAdaptor(SsRenderQt *adaptor) { mAdaptor = adaptor; }

    // Draw replay: binds the draw's program and hands it the captured vertices.
    void replayDraw(QOpenGLFunctions *gl, GLenum mode, const SsGLDrawState &state);
    // Binds the program of the type and draws one point with the values in the named attribute
    // (two floats a vertex); a program without that attribute draws it without.
    void replayAttributePoint(QOpenGLFunctions *gl, int programType, const char *attribute,
                              const QVector<GLfloat> &values);

private:
    struct Program {
        QOpenGLShaderProgram *program = nullptr;
        int vertex = -1, texCoord = -1, color = -1, matrix = -1, texture = -1, rate = -1;
    };

    std::vector<std::unique_ptr<SsGLCommandBase>> mCommands;
    QHash<QString, QSGTexture *> mTextures;
    QList<QSGTexture *> mReleasedTextures; // released while the item had no window
    SsRenderQt *mAdaptor = nullptr;
    std::array<Program, kProgramCount> mPrograms;
    SsGLDrawState mCurrent;
};

#endif // SSIMAGERENDERER_H
