/*
 * Replays recorded OpenGL calls with the values stored at recording time. Simple commands pass
 * their values straight to the given functions, the bind command works through QSGTexture, and
 * draws hand their state to SsImageRenderer. Sprites and lines differ from plain array draws only
 * in how they are built: stateOf works out their vertices when they are recorded, and the
 * inherited replay draws them.
 */
#include "SsGLCommands.h"

#include "SsImageRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSGTexture>

void SsGLCommandBind::replay(QOpenGLFunctions *)
{
    // A texture that could not be had binds nothing.
    if (!mTexture)
        return;
    // Filtering and wrapping are set before bind(), because QSGTexture applies its options while
    // binding. They are set at each replay since another command may have left different ones on
    // the same texture.
    mTexture->setFiltering(mSampling.linear ? QSGTexture::Linear : QSGTexture::Nearest);
    if (!mSampling.keepWrapping) {
        const QSGTexture::WrapMode wrap = mSampling.repeat ? QSGTexture::Repeat : QSGTexture::ClampToEdge;
        mTexture->setHorizontalWrapMode(wrap);
        mTexture->setVerticalWrapMode(wrap);
    }
    mTexture->bind();
}

void SsGLCommandBlendEquation::replay(QOpenGLFunctions *gl)
{
    gl->glBlendEquation(mMode);
}

void SsGLCommandBlendFunc::replay(QOpenGLFunctions *gl)
{
    gl->glBlendFunc(mSource, mDestination);
}

void SsGLCommandBlendFuncSeparateEXT::replay(QOpenGLFunctions *gl)
{
    gl->glBlendFuncSeparate(mFactors[0], mFactors[1], mFactors[2], mFactors[3]);
}

void SsGLCommandClear::replay(QOpenGLFunctions *gl)
{
    gl->glClear(mMask);
}

void SsGLCommandColorMask::replay(QOpenGLFunctions *gl)
{
    gl->glColorMask(mMask[0], mMask[1], mMask[2], mMask[3]);
}

void SsGLCommandEnable::replay(QOpenGLFunctions *gl)
{
    if (mEnable)
        gl->glEnable(mCapability);
    else
        gl->glDisable(mCapability);
}

void SsGLCommandStencilFunc::replay(QOpenGLFunctions *gl)
{
    gl->glStencilFunc(mFunction, mReference, mMask);
}

void SsGLCommandStencilOp::replay(QOpenGLFunctions *gl)
{
    gl->glStencilOp(mOps[0], mOps[1], mOps[2]);
}

void SsGLCommandDrawArrays::replay(QOpenGLFunctions *gl)
{
    // The state is this command's own copy, but the renderer is a plain pointer and must still
    // exist at replay.
    mRenderer->replayDraw(gl, mMode, mState);
}

void SsGLCommandActiveTexture::replay(QOpenGLFunctions *gl)
{
    gl->glActiveTexture(mUnit);
}

void SsGLCommandLineWidth::replay(QOpenGLFunctions *gl)
{
    gl->glLineWidth(mWidth);
}

void SsGLCommandPointSize::replay(QOpenGLFunctions *)
{
    using PointSize = void (*)(GLfloat);
    // QOpenGLFunctions covers the OpenGL ES 2.0 set, which has no glPointSize, so it is looked up
    // by name. This needs a current context.
    const auto pointSize = reinterpret_cast<PointSize>(QOpenGLContext::currentContext()->getProcAddress("glPointSize"));
    if (pointSize)
        pointSize(mSize);
}

void SsGLCommandTexParameteri::replay(QOpenGLFunctions *gl)
{
    gl->glTexParameteri(mTarget, mName, mValue);
}

void SsGLCommandUniform1fv::replay(QOpenGLFunctions *gl)
{
    gl->glUniform1fv(mLocation, mCount, mValues);
}

void SsGLCommandUniform1i::replay(QOpenGLFunctions *gl)
{
    gl->glUniform1i(mLocation, mValue);
}

void SsGLCommandVertexAttribPointer::replay(QOpenGLFunctions *gl)
{
    gl->glVertexAttribPointer(mIndex, mSize, mType, mNormalized, mStride, mPointer);
}

void SsGLCommandAttributePoint::replay(QOpenGLFunctions *gl)
{
    mRenderer->replayAttributePoint(gl, mProgramType, mAttribute, mValues);
}

// stateOf is static because it runs before the base class is constructed.
SsGLCommandDrawSprite::SsGLCommandDrawSprite(SsImageRenderer *renderer, int programType, const Sprite &sprite)
    : SsGLCommandDrawArrays(renderer, GL_TRIANGLE_FAN, stateOf(programType, sprite))
{
}

SsGLDrawState SsGLCommandDrawSprite::stateOf(int programType, const Sprite &sprite)
{
    SsGLDrawState state;
    state.programType = programType;
    state.matrix = sprite.matrix;
    state.rate = 1.0f;
    // Width 100, height 40 and pivot (10, 5) give half sizes 50 and 20 and the corners (-60, 15),
    // (-60, -25), (40, -25), (40, 15). The triangle fan needs them in this order round the
    // rectangle.
    const float w = sprite.width / 2, h = sprite.height / 2, px = sprite.pivot.x(), py = sprite.pivot.y();
    state.positions = { QVector3D(-w - px, h - py, -0.05f), QVector3D(-w - px, -h - py, -0.05f),
                        QVector3D(w - px, -h - py, -0.05f), QVector3D(w - px, h - py, -0.05f) };
    // The texture corners follow the order of the positions. For a rotated cell each vertex takes
    // the corner of the next one: with uv1 (0, 0) and uv2 (0.5, 0.25) the first vertex reads (0,
    // 0.25) instead of (0, 0).
    const float ua = sprite.uv1.x(), va = sprite.uv1.y(), ub = sprite.uv2.x(), vb = sprite.uv2.y();
    // A cell turned in its image is read turned back.
    state.texCoords = sprite.rotated ? QVector<QVector2D> { { ua, vb }, { ub, vb }, { ub, va }, { ua, va } }
                                     : QVector<QVector2D> { { ua, va }, { ua, vb }, { ub, vb }, { ub, va } };
    // Colours are per vertex, so the one sprite colour is repeated for all four.
    state.colors = QVector<QVector4D>(4, sprite.color);
    return state;
}

SsGLCommandDrawLine::SsGLCommandDrawLine(SsImageRenderer *renderer, int programType, QVector2D from, QVector2D to)
    : SsGLCommandDrawArrays(renderer, GL_LINES, stateOf(programType, from, to))
{
}

SsGLDrawState SsGLCommandDrawLine::stateOf(int programType, QVector2D from, QVector2D to)
{
    // The matrix is not set and stays the identity, which is QMatrix4x4's default, so the points
    // are used as given. Each array holds two entries, one per end of the line.
    SsGLDrawState state;
    state.programType = programType;
    state.rate = 1.0f;
    state.positions = { QVector3D(from, -0.05f), QVector3D(to, -0.05f) };
    state.colors = QVector<QVector4D>(2, QVector4D(1, 1, 1, 1));
    state.texCoords = { QVector2D(0, 0), QVector2D(1, 1) };
    return state;
}
