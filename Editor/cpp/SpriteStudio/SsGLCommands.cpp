#include "SsGLCommands.h"

#include "SsImageRenderer.h"

#include <QOpenGLFunctions>
#include <QSGTexture>

void SsGLCommandBind::replay(QOpenGLFunctions *)
{
    // A texture that could not be had binds nothing.
    if (mTexture)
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
    mRenderer->replayDraw(gl, mMode, mState);
}
