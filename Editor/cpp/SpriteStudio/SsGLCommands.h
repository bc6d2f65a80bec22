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

// How a bound texture is sampled. Textures are shared by the cell maps of one image, so the
// options go with each bind and are applied when it is replayed.
struct SsGLSampling {
    bool linear = true;
    bool keepWrapping = false; // the texture's wrapping is left as it is
    bool repeat = false;       // otherwise repeat, or clamp to the edge
};

class SsGLCommandBind : public SsGLCommandBase
{
public:
    SsGLCommandBind(GLenum target, QSGTexture *texture, const SsGLSampling &sampling)
        : mTarget(target), mTexture(texture), mSampling(sampling) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mTarget;
    QSGTexture *mTexture;
    SsGLSampling mSampling;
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

class SsGLCommandActiveTexture : public SsGLCommandBase
{
public:
    explicit SsGLCommandActiveTexture(GLenum unit) : mUnit(unit) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mUnit;
};

class SsGLCommandLineWidth : public SsGLCommandBase
{
public:
    explicit SsGLCommandLineWidth(GLfloat width) : mWidth(width) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLfloat mWidth;
};

// Where the context has no point size of its own (OpenGL ES sets it in the shader) it is left.
class SsGLCommandPointSize : public SsGLCommandBase
{
public:
    explicit SsGLCommandPointSize(GLfloat size) : mSize(size) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLfloat mSize;
};

class SsGLCommandTexParameteri : public SsGLCommandBase
{
public:
    SsGLCommandTexParameteri(GLenum target, GLenum name, GLint value) : mTarget(target), mName(name), mValue(value) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLenum mTarget;
    GLenum mName;
    GLint mValue;
};

// The values are the caller's: they must outlive the replay.
class SsGLCommandUniform1fv : public SsGLCommandBase
{
public:
    SsGLCommandUniform1fv(GLint location, GLsizei count, const GLfloat *values)
        : mLocation(location), mCount(count), mValues(values) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLint mLocation;
    GLsizei mCount;
    const GLfloat *mValues;
};

class SsGLCommandUniform1i : public SsGLCommandBase
{
public:
    SsGLCommandUniform1i(GLint location, GLint value) : mLocation(location), mValue(value) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLint mLocation;
    GLint mValue;
};

// The pointer is the caller's: it must outlive the replay.
class SsGLCommandVertexAttribPointer : public SsGLCommandBase
{
public:
    SsGLCommandVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                   const void *pointer)
        : mIndex(index), mSize(size), mType(type), mNormalized(normalized), mStride(stride), mPointer(pointer) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    GLuint mIndex;
    GLint mSize;
    GLenum mType;
    GLboolean mNormalized;
    GLsizei mStride;
    const void *mPointer;
};

// Points handed to one attribute of a program, drawn as one point.
class SsGLCommandAttributePoint : public SsGLCommandBase
{
public:
    SsGLCommandAttributePoint(SsImageRenderer *renderer, int programType, const char *attribute, QVector<GLfloat> values)
        : mRenderer(renderer), mProgramType(programType), mAttribute(attribute), mValues(std::move(values)) {}
    void replay(QOpenGLFunctions *gl) override;

private:
    SsImageRenderer *mRenderer;
    int mProgramType;
    const char *mAttribute;
    QVector<GLfloat> mValues;
};

// A point drawn by the program of its type through its "a_position" attribute.
class SsGLCommandDrawPoint : public SsGLCommandAttributePoint
{
public:
    SsGLCommandDrawPoint(SsImageRenderer *renderer, int programType, QVector2D point)
        : SsGLCommandAttributePoint(renderer, programType, "a_position", { point.x(), point.y() }) {}
};

// A colour blend handed to the program of its type through its "vertexID" attribute.
class SsGLCommandSetColorBlend : public SsGLCommandAttributePoint
{
public:
    SsGLCommandSetColorBlend(SsImageRenderer *renderer, int programType, QVector<GLfloat> vertexIds,
                             QVector<GLfloat> blendValues)
        : SsGLCommandAttributePoint(renderer, programType, "vertexID", std::move(vertexIds)),
          mBlendValues(std::move(blendValues)) {}

private:
    QVector<GLfloat> mBlendValues;
};

class SsGLCommandUnsetColorBlend : public SsGLCommandBase
{
public:
    explicit SsGLCommandUnsetColorBlend(int programType) : mProgramType(programType) {}
    void replay(QOpenGLFunctions *) override {}
    int programType() const { return mProgramType; }

private:
    int mProgramType;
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

// The effects' sprite: the cell at its size about its pivot, (-w/2 - px, h/2 - py) first and
// round the rectangle, with its own matrix and rate 1.
class SsGLCommandDrawSprite : public SsGLCommandDrawArrays
{
public:
    struct Sprite {
        QMatrix4x4 matrix;
        float width = 0, height = 0;
        QVector2D pivot;
        QVector2D uv1, uv2; // the cell's top-left and bottom-right
        bool rotated = false;
        QVector4D color;
    };
    SsGLCommandDrawSprite(SsImageRenderer *renderer, int programType, const Sprite &sprite);

private:
    static SsGLDrawState stateOf(int programType, const Sprite &sprite);
};

// A white line between two points, drawn untransformed.
class SsGLCommandDrawLine : public SsGLCommandDrawArrays
{
public:
    SsGLCommandDrawLine(SsImageRenderer *renderer, int programType, QVector2D from, QVector2D to);

private:
    static SsGLDrawState stateOf(int programType, QVector2D from, QVector2D to);
};

#endif // SSGLCOMMANDS_H
