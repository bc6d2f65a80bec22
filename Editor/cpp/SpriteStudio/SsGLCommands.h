#ifndef SSGLCOMMANDS_H
#define SSGLCOMMANDS_H

#include <QMatrix4x4>
#include <QVector>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <QtGui/qopengl.h>

class QOpenGLFunctions;
class QSGTexture;
class SsImageRenderer;

// One recorded OpenGL call of the SpriteStudio preview, replayed on the render thread into the
// item's framebuffer. Draws carry copies of everything they draw with.
class SsGLCommandBase
{
public:
    virtual ~SsGLCommandBase() = default;
    virtual void replay(QOpenGLFunctions *gl) = 0;
};

// The vertices, matrix and rate a draw captured when it was recorded.
struct SsGLDrawState {
    int programType = 1;
    QVector<QVector3D> positions;
    QVector<QVector4D> colors;
    QVector<QVector2D> texCoords;
    QMatrix4x4 matrix;
    float rate = 1.0f;
};

class SsGLCommandBind : public SsGLCommandBase
{
public:
    SsGLCommandBind(GLenum target, QSGTexture *texture) : mTarget(target), mTexture(texture) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mTarget;
    QSGTexture *mTexture;
};

class SsGLCommandBlendEquation : public SsGLCommandBase
{
public:
    explicit SsGLCommandBlendEquation(GLenum mode) : mMode(mode) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mMode;
};

class SsGLCommandBlendFunc : public SsGLCommandBase
{
public:
    SsGLCommandBlendFunc(GLenum source, GLenum destination) : mSource(source), mDestination(destination) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mSource;
    GLenum mDestination;
};

class SsGLCommandBlendFuncSeparateEXT : public SsGLCommandBase
{
public:
    SsGLCommandBlendFuncSeparateEXT(GLenum colorSource, GLenum colorDestination, GLenum alphaSource,
                                    GLenum alphaDestination)
        : mFactors { colorSource, colorDestination, alphaSource, alphaDestination } {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mFactors[4];
};

class SsGLCommandClear : public SsGLCommandBase
{
public:
    explicit SsGLCommandClear(GLbitfield mask) : mMask(mask) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLbitfield mMask;
};

class SsGLCommandColorMask : public SsGLCommandBase
{
public:
    SsGLCommandColorMask(bool r, bool g, bool b, bool a) : mMask { r, g, b, a } {}
    void replay(QOpenGLFunctions *gl) override;

private:
    bool mMask[4];
};

// Enable and disable of a capability.
class SsGLCommandEnable : public SsGLCommandBase
{
public:
    SsGLCommandEnable(GLenum capability, bool enable) : mCapability(capability), mEnable(enable) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mCapability;
    bool mEnable;
};

class SsGLCommandStencilFunc : public SsGLCommandBase
{
public:
    SsGLCommandStencilFunc(GLenum function, GLint reference, GLuint mask)
        : mFunction(function), mReference(reference), mMask(mask) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mFunction;
    GLint mReference;
    GLuint mMask;
};

class SsGLCommandStencilOp : public SsGLCommandBase
{
public:
    SsGLCommandStencilOp(GLenum fail, GLenum depthFail, GLenum pass) : mOps { fail, depthFail, pass } {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mOps[3];
};

// Array draws, and element draws with byte indices, whose vertices are copied in index order.
class SsGLCommandDrawArrays : public SsGLCommandBase
{
public:
    SsGLCommandDrawArrays(SsImageRenderer *renderer, GLenum mode, SsGLDrawState state)
        : mRenderer(renderer), mMode(mode), mState(std::move(state)) {}
    void replay(QOpenGLFunctions *gl) override;
    const SsGLDrawState &state() const { return mState; }

private:
    SsImageRenderer *mRenderer;
    GLenum mMode;
    SsGLDrawState mState;
};

#endif // SSGLCOMMANDS_H
