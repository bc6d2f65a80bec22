/*
 * Records GL calls as command objects and replays them later in the same order. In synchronize the
 * item clears the old commands and has its decoder draw, which fills the list through the
 * recording methods; render then clears the framebuffer, replays the list and puts the GL state
 * back. mCurrent holds the vertices and program type that draw commands copy when they are
 * recorded. The six shader programs are built once in the constructor and chosen by program type.
 * Textures are cached by filename until releaseTextures hands them over for deletion.
 */
#include "SsImageRenderer.h"

#include "SSTextureQt.h"
#include "SsImageItem.h"
#include "SsRenderQt.h"
#include "quick/DeleteResourceRunnable.h"

#include <QDebug>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QQuickWindow>
#include <QSGTexture>

namespace {

const char *const kSource = "cpp/SpriteStudio/SsImageRenderer";

// The constructor looks up these attribute and uniform names as strings, so a name changed here
// must change there too, or its location becomes -1.
const char *const kVertexShader = R"(
attribute highp vec4 vertex;
attribute highp vec2 texCoord;
attribute lowp vec4 color;
uniform highp mat4 matrix;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main()
{
    gl_Position = matrix * vertex;
    v_fragmentColor = color;
    v_texCoord = texCoord;
}
)";

// The six colour rules, c the vertex colour and p the pixel.
const char *const kFragmentBodies[SsImageRenderer::kProgramCount] = {
    "if (p.a <= u_rate) discard; gl_FragColor = c * p;",
    "gl_FragColor = vec4(c.rgb * u_rate + p.rgb * (1.0 - u_rate), p.a * c.a);",
    "gl_FragColor = vec4(c.rgb * c.a + p.rgb * (1.0 - c.a), p.a * u_rate);",
    "gl_FragColor = c * p;",
    "gl_FragColor = vec4(p.rgb + c.rgb, p.a * c.a);",
    "gl_FragColor = vec4(p.rgb - c.rgb, p.a * c.a);",
};

// Puts the rule for one program type into the common shader text. The type must be from 0 to
// kProgramCount - 1, as it indexes the table unchecked. Rule 1, for example, mixes by u_rate: with
// rate 0.25, vertex red 1.0 and pixel red 0.2 the result is 0.25 + 0.2 * 0.75 = 0.4.
QString fragmentShader(int type)
{
    return QString(R"(
#ifdef GL_ES
precision lowp float;
#endif
uniform sampler2D texture;
uniform float u_rate;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    vec4 c = v_fragmentColor;
    vec4 p = texture2D(texture, v_texCoord);
    %1
}
)").arg(kFragmentBodies[type]);
}

} // namespace

// Needs a current GL context. A shader that fails to compile or link is only logged; its program
// stays in the table, and replayDraw draws nothing with it because bind fails.
SsImageRenderer::SsImageRenderer()
{
    for (int type = 0; type < kProgramCount; ++type) {
        Program &entry = mPrograms[static_cast<size_t>(type)];
        entry.program = new QOpenGLShaderProgram;
        if (!entry.program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader)
                || !entry.program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader(type)))
            qWarning() << "SsImageRenderer::SsImageRenderer" << __LINE__ << "addShaderFromSourceCode error"
                       << entry.program->log();
        if (!entry.program->link())
            qWarning() << "SsImageRenderer::SsImageRenderer" << __LINE__ << "link error" << entry.program->log();
        entry.vertex = entry.program->attributeLocation("vertex");
        entry.texCoord = entry.program->attributeLocation("texCoord");
        entry.color = entry.program->attributeLocation("color");
        entry.matrix = entry.program->uniformLocation("matrix");
        entry.texture = entry.program->uniformLocation("texture");
        // Only the first three rules read u_rate. replayDraw sets the rate just where the location
        // is not negative.
        if (type <= 2)
            entry.rate = entry.program->uniformLocation("u_rate");
    }
}

SsImageRenderer::~SsImageRenderer()
{
    // The adaptor is told before anything is torn down, as it refers to this renderer.
    if (mAdaptor)
        mAdaptor->forgetRenderer(this);
    // Commands go first because they hold pointers to the textures and to this renderer.
    clearCommands();
    for (Program &entry : mPrograms)
        delete entry.program;
    qDeleteAll(mTextures);
    qDeleteAll(mReleasedTextures);
}

// The masks need the stencil part of the attachment; without a stencil buffer the stencil test
// passes everywhere. Qt Quick owns the returned object and asks for a new one when the item's size
// changes.
QOpenGLFramebufferObject *SsImageRenderer::createFramebufferObject(const QSize &size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    return new QOpenGLFramebufferObject(size, format);
}

void SsImageRenderer::synchronize(QQuickFramebufferObject *item)
{
    // Textures released without a window wait for this moment, when the GL context is current.
    // Commands of the last frame may still point at them, but synchronizeRenderer clears those
    // before the next render.
    qDeleteAll(mReleasedTextures);
    mReleasedTextures.clear();
    if (auto *image = qobject_cast<SsImageItem *>(item))
        image->synchronizeRenderer(this);
}

void SsImageRenderer::render()
{
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    // Parts cover each other in the order they were recorded, not by depth.
    gl->glDisable(GL_DEPTH_TEST);
    // Parts blend with what is drawn before them, whatever the scene graph left.
    gl->glEnable(GL_BLEND);
    // Transparent, so that what lies behind the item shows where no part is drawn.
    gl->glClearColor(0, 0, 0, 0);
    // The masks start from an empty stencil.
    gl->glStencilMask(0xff);
    gl->glClearStencil(0);
    // glClear writes the stencil through the stencil mask, which is why the mask is opened first;
    // bits closed by an earlier mask would keep their old values.
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const auto &command : mCommands)
        command->replay(gl);
    // The scene graph's own state is not ours to leave changed.
    gl->glDisable(GL_STENCIL_TEST);
    gl->glStencilFunc(GL_ALWAYS, 0, 0xff);
    gl->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // A colour mask left closed by a command would also hold back the next frame's glClear.
    gl->glColorMask(true, true, true, true);
    gl->glBlendEquation(GL_FUNC_ADD);
    // The scene graph blends premultiplied colours, which this pair of factors fits.
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl->glDisable(GL_BLEND);
}

// This and the other recorders make no GL call themselves; the effect comes when render replays
// the list.
void SsImageRenderer::activeTexture(GLenum unit)
{
    mCommands.push_back(std::make_unique<SsGLCommandActiveTexture>(unit));
}

// The command is given a plain pointer, so the texture has to live until the replay. That is why
// releaseTextures puts deletion off instead of deleting at once.
void SsImageRenderer::bind(GLenum target, QSGTexture *texture, const SsGLSampling &sampling)
{
    mCommands.push_back(std::make_unique<SsGLCommandBind>(target, texture, sampling));
}

void SsImageRenderer::blendEquation(GLenum mode)
{
    mCommands.push_back(std::make_unique<SsGLCommandBlendEquation>(mode));
}

void SsImageRenderer::blendFunc(GLenum source, GLenum destination)
{
    mCommands.push_back(std::make_unique<SsGLCommandBlendFunc>(source, destination));
}

void SsImageRenderer::blendFuncSeparate(GLenum colorSource, GLenum colorDestination, GLenum alphaSource,
                                        GLenum alphaDestination)
{
    mCommands.push_back(
        std::make_unique<SsGLCommandBlendFuncSeparateEXT>(colorSource, colorDestination, alphaSource, alphaDestination));
}

void SsImageRenderer::clear(GLbitfield mask)
{
    mCommands.push_back(std::make_unique<SsGLCommandClear>(mask));
}

void SsImageRenderer::colorMask(bool r, bool g, bool b, bool a)
{
    mCommands.push_back(std::make_unique<SsGLCommandColorMask>(r, g, b, a));
}

// Enable and disable share one command type, told apart by the flag.
void SsImageRenderer::enable(GLenum capability)
{
    mCommands.push_back(std::make_unique<SsGLCommandEnable>(capability, true));
}

void SsImageRenderer::disable(GLenum capability)
{
    mCommands.push_back(std::make_unique<SsGLCommandEnable>(capability, false));
}

// A recorded stencil setting holds for the commands after it, until another one replaces it or
// render restores the defaults.
void SsImageRenderer::stencilFunc(GLenum function, GLint reference, GLuint mask)
{
    mCommands.push_back(std::make_unique<SsGLCommandStencilFunc>(function, reference, mask));
}

void SsImageRenderer::stencilOp(GLenum fail, GLenum depthFail, GLenum pass)
{
    mCommands.push_back(std::make_unique<SsGLCommandStencilOp>(fail, depthFail, pass));
}

// Copies the current state, so later changes to mCurrent do not reach a draw already recorded. The
// range is cut to the positions present: with 10 vertices, first 4 and count 8, end is 10 and 6
// vertices remain.
void SsImageRenderer::drawArrays(GLenum mode, int first, int count)
{
    SsGLDrawState state = mCurrent;
    const int end = qMin(first + count, state.positions.size());
    state.positions = state.positions.mid(first, end - first);
    state.colors = state.colors.mid(first, end - first);
    state.texCoords = state.texCoords.mid(first, end - first);
    mCommands.push_back(std::make_unique<SsGLCommandDrawArrays>(this, mode, std::move(state)));
}

// Resolves the indices while recording and stores a plain vertex list, so the index array is not
// needed at replay. Indices 0, 1, 2, 2, 1, 3 turn 4 vertices into 6, two of them repeated. Only
// byte indices are taken, which can reach vertices 0 to 255; another type is logged and nothing is
// recorded.
void SsImageRenderer::drawElements(GLenum mode, int count, GLenum type, const void *indices)
{
    if (type != GL_UNSIGNED_BYTE) {
        qWarning() << "SsGLCommandDrawElements::SsGLCommandDrawElements" << __LINE__ << "Unsuppoted type" << type;
        return;
    }
    const auto *bytes = static_cast<const GLubyte *>(indices);
    SsGLDrawState state = mCurrent;
    state.positions.clear();
    state.colors.clear();
    state.texCoords.clear();
    for (int i = 0; i < count; ++i) {
        const int index = bytes[i];
        // An index past the vertices handed over draws nothing at all.
        if (index >= mCurrent.positions.size() || index >= mCurrent.colors.size() || index >= mCurrent.texCoords.size())
            return;
        state.positions.append(mCurrent.positions[index]);
        state.colors.append(mCurrent.colors[index]);
        state.texCoords.append(mCurrent.texCoords[index]);
    }
    mCommands.push_back(std::make_unique<SsGLCommandDrawArrays>(this, mode, std::move(state)));
}

// Takes only the program type from mCurrent, fixed at this call; the sprite brings its own data.
// Lines and points below take the type in the same way.
void SsImageRenderer::drawSprite(const SsGLCommandDrawSprite::Sprite &sprite)
{
    mCommands.push_back(std::make_unique<SsGLCommandDrawSprite>(this, mCurrent.programType, sprite));
}

void SsImageRenderer::drawLine(QVector2D from, QVector2D to)
{
    mCommands.push_back(std::make_unique<SsGLCommandDrawLine>(this, mCurrent.programType, from, to));
}

void SsImageRenderer::drawPoint(QVector2D point)
{
    mCommands.push_back(std::make_unique<SsGLCommandDrawPoint>(this, mCurrent.programType, point));
}

void SsImageRenderer::lineWidth(GLfloat width)
{
    mCommands.push_back(std::make_unique<SsGLCommandLineWidth>(width));
}

void SsImageRenderer::pointSize(GLfloat size)
{
    mCommands.push_back(std::make_unique<SsGLCommandPointSize>(size));
}

// The vectors are taken by value and moved on, so the caller's arrays need not last until the
// replay.
void SsImageRenderer::setColorBlend(QVector<GLfloat> vertexIds, QVector<GLfloat> blendValues)
{
    mCommands.push_back(std::make_unique<SsGLCommandSetColorBlend>(this, mCurrent.programType, std::move(vertexIds),
                                                                   std::move(blendValues)));
}

void SsImageRenderer::unsetColorBlend()
{
    mCommands.push_back(std::make_unique<SsGLCommandUnsetColorBlend>(mCurrent.programType));
}

void SsImageRenderer::texParameteri(GLenum target, GLenum name, GLint value)
{
    mCommands.push_back(std::make_unique<SsGLCommandTexParameteri>(target, name, value));
}

void SsImageRenderer::uniform1fv(GLint location, GLsizei count, const GLfloat *values)
{
    mCommands.push_back(std::make_unique<SsGLCommandUniform1fv>(location, count, values));
}

void SsImageRenderer::uniform1i(GLint location, GLint value)
{
    mCommands.push_back(std::make_unique<SsGLCommandUniform1i>(location, value));
}

void SsImageRenderer::vertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                          const void *pointer)
{
    mCommands.push_back(std::make_unique<SsGLCommandVertexAttribPointer>(index, size, type, normalized, stride, pointer));
}

// Drops the commands only; mCurrent and the cached textures stay.
void SsImageRenderer::clearCommands()
{
    mCommands.clear();
}

// Gives the cached texture for the file or makes one, so textures with the same filename share one
// upload. The result belongs to this renderer and must not be deleted by the caller. Null comes
// back for an empty filename, an unreadable image or a missing window. Failures are not cached, so
// the next call tries the file again.
QSGTexture *SsImageRenderer::getTexture(const SSTextureQt *texture, QQuickWindow *window)
{
    if (!texture || texture->filename().isEmpty()) {
        qWarning() << kSource << "SsImageRenderer::getTexture" << __LINE__ << "texture is empty" << texture;
        return nullptr;
    }
    const QString file = texture->filename();
    // A filename not in the cache gives null here and falls through to loading.
    if (QSGTexture *cached = mTextures.value(file))
        return cached;
    const QImage image(file);
    if (image.isNull()) {
        qDebug() << kSource << "SsImageRenderer::getTexture" << __LINE__ << "failed to load" << file;
        return nullptr;
    }
    if (!window) {
        qWarning() << kSource << "SsImageRenderer::getTexture" << __LINE__ << "window is null";
        return nullptr;
    }
    QSGTexture *made = window->createTextureFromImage(image);
    made->setFiltering(QSGTexture::Linear);
    made->setMipmapFiltering(QSGTexture::Linear);
    mTextures.insert(file, made);
    return made;
}

// The item calls this outside the render thread, while scene graph textures have to be deleted on
// it. With a window the deletion becomes a render job that runs before the next synchronizing;
// without one the textures wait in mReleasedTextures for synchronize or the destructor. The cache
// is emptied at once, so the next getTexture loads the files anew.
void SsImageRenderer::releaseTextures(QQuickWindow *window)
{
    if (window)
        window->scheduleRenderJob(new DeleteResourceRunnable(mTextures.values()), QQuickWindow::BeforeSynchronizingStage);
    else
        mReleasedTextures.append(mTextures.values());
    mTextures.clear();
}

// Draws one recorded state with the program of its type. A type outside the table, or a program
// that cannot be bound, draws nothing.
void SsImageRenderer::replayDraw(QOpenGLFunctions *gl, GLenum mode, const SsGLDrawState &state)
{
    if (state.programType < 0 || state.programType >= kProgramCount)
        return;
    const Program &entry = mPrograms[static_cast<size_t>(state.programType)];
    QOpenGLShaderProgram *program = entry.program;
    if (!program->bind())
        return;
    if (entry.rate >= 0)
        program->setUniformValue(entry.rate, state.rate);
    program->setUniformValue(entry.matrix, state.matrix);
    // The sampler reads texture unit 0, so the picture has to be bound there.
    program->setUniformValue(entry.texture, 0);
    program->enableAttributeArray(entry.vertex);
    program->enableAttributeArray(entry.texCoord);
    program->enableAttributeArray(entry.color);
    // The arrays are not copied: GL reads them from state during glDrawArrays, so state must stay
    // unchanged until then.
    program->setAttributeArray(entry.vertex, state.positions.constData());
    program->setAttributeArray(entry.texCoord, state.texCoords.constData());
    program->setAttributeArray(entry.color, state.colors.constData());
    // The count comes from the positions alone, so colours and texture coordinates must have at
    // least as many entries.
    gl->glDrawArrays(mode, 0, state.positions.size());
    // Enabled arrays are context state and would otherwise stay on for whatever draws next.
    program->disableAttributeArray(entry.vertex);
    program->disableAttributeArray(entry.texCoord);
    program->disableAttributeArray(entry.color);
    program->release();
}

// Draws a single point with the first two values fed to the named attribute: from 10, 20, 30, 40
// it reads 10 and 20. The location is looked up by name, as the attribute may be one the program
// table does not keep.
void SsImageRenderer::replayAttributePoint(QOpenGLFunctions *gl, int programType, const char *attribute,
                                           const QVector<GLfloat> &values)
{
    if (programType < 0 || programType >= kProgramCount)
        return;
    QOpenGLShaderProgram *program = mPrograms[static_cast<size_t>(programType)].program;
    if (!program->bind())
        return;
    const int location = program->attributeLocation(attribute);
    // With an unknown attribute or fewer than two values the array is left off, and the point is
    // still drawn.
    if (location >= 0 && values.size() >= 2) {
        program->enableAttributeArray(location);
        program->setAttributeArray(location, values.constData(), 2);
    }
    gl->glDrawArrays(GL_POINTS, 0, 1);
    if (location >= 0 && values.size() >= 2)
        program->disableAttributeArray(location);
    program->release();
}
