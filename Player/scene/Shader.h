// One live screen effect from the fixed catalogue of kinds shared by layers, the background,
// objects, effects and particles: its own compiled program, the program state nodes draw with,
// and a timed intensity.
#pragma once

#include "base/CCRef.h"
#include "base/ccTypes.h"
#include "math/CCGeometry.h"

namespace cocos2d {
class GLProgram;
class GLProgramState;
class Node;
class Texture2D;
} // namespace cocos2d

namespace vexa {

class ShaderValue;

class Shader : public cocos2d::Ref {
public:
    enum ShaderKind {
        kCRTMonitor = 0,
        kBlur = 1,
        kNoisy = 2,
        kMosaic = 3,
        kColorGray = 4,
        kColorSepia = 5,
        kColorNega = 6,
        kColorGameBoy = 7,
        kColorDark = 8,
        kColorDarkMask = 9,
        kColorChromaticAberration = 10,
        kColorSolidColor = 11,
        kColorRgba = 12,
        kParticleAfterimage = 13,
        kColorShilhouetteimage = 14,
        kTextureRepeat = 15,
        kAlphaMask = 16,
        kDefault = 17,
        kKindCount = 18,
    };

    // A shader of the kind whose effect size is the size (the view's size where it is empty). It
    // starts ignored, at intensity 0. A kind outside the catalogue builds no program.
    static Shader* create(const cocos2d::Size& size, int kind);
    // The same, with its program set on the node and its children down to maxDepth (negative: all).
    static Shader* createShaderKind(cocos2d::Node* node, const cocos2d::Size& size, int kind, int maxDepth);
    // A shader that is not ignored and already moves from 0 to the value over the seconds.
    static Shader* create(int kind, float value, float seconds);
    // The after-image program on its own, for particle groups.
    static cocos2d::GLProgramState* createShaderParticleAfterimage();
    ~Shader() override;

    void setShaderProgram(cocos2d::Node* node, int maxDepth);
    static void setShaderProgramRecursive(cocos2d::Node* node, cocos2d::GLProgramState* state, int depth,
                                          int maxDepth);

    // Starts a move of the intensity; returns the intensity before it.
    float setIntensity(float target, float seconds);
    // 0 while ignored.
    float getIntensity() const;
    // Returns the previous flag; a change writes the intensity again.
    bool setIgnored(bool ignored);
    bool getIgnored() const;
    // The once-a-frame step of whoever carries the shader: pause and resume requests, running
    // time, the intensity and the uniforms.
    virtual void update(float seconds);
    void pause();
    void resume();
    bool isRunning() const { return _running; }
    // Advances the intensity alone by the seconds and writes it; true when it moved.
    bool updateIntensity(float seconds);

    void setShaderSolidColor(const cocos2d::Color3B& color);
    // The colour of kinds 12 to 14.
    void setShaderRgbaColor(const cocos2d::Color4B& color);
    // Kind 12 gives its colour scaled by the intensity; every other kind opaque white.
    cocos2d::Color4B getShaderRgbaColor() const;
    // The colour as set, whatever the intensity.
    const cocos2d::Color4B& getShaderRgbaColorSet() const { return _rgbaColor; }
    void setShaderAlpha(float alpha);
    void setShaderTextureRepeat(const cocos2d::Size& texSize, const cocos2d::Size& resolution);
    void setMaskTexture(cocos2d::Texture2D* texture);

    int getKind() const { return _kind; }
    ShaderValue* getValue() const { return _value; }
    void setValue(ShaderValue* value);
    cocos2d::Node* getTargetNode() const { return _targetNode; }
    void setTargetNode(cocos2d::Node* node);
    cocos2d::GLProgramState* getProgramState() const { return _programState; }
    void setProgramState(cocos2d::GLProgramState* state);
    cocos2d::GLProgram* getGLProgram() const { return _glProgram; }
    void setGLProgram(cocos2d::GLProgram* program);
    const cocos2d::Size& getShaderSize() const { return _shaderSize; }
    void setShaderSize(const cocos2d::Size& size) { _shaderSize = size; }
    float getTime() const { return _time; }

protected:
    Shader() = default;
    virtual bool init(const cocos2d::Size& size, int kind);
    virtual bool initShaderKind(cocos2d::Node* node, const cocos2d::Size& size, int kind, int maxDepth);

private:
    void createShader(int kind);
    cocos2d::Size effectSize() const;
    // Writes the intensity while the value moves; a shader at rest keeps what it last wrote.
    void writeIntensity();
    // Writes one uniform into the program (or, for the mask kinds, into the program state).
    void writeFloat(const char* name, float value);
    void writeVec2(const char* name, float x, float y);
    void writeVec3(const char* name, float x, float y, float z);
    void writeVec4(const char* name, float x, float y, float z, float w);
    bool writesThroughState() const { return _kind == kColorDarkMask || _kind == kAlphaMask; }

    cocos2d::Node* _targetNode = nullptr;
    cocos2d::GLProgramState* _programState = nullptr;
    cocos2d::GLProgram* _glProgram = nullptr;
    int _kind = kDefault;
    ShaderValue* _value = nullptr;
    cocos2d::Size _shaderSize;
    float _time = 0.0f;
    cocos2d::Color4B _rgbaColor = cocos2d::Color4B(0, 0, 0, 0);
    cocos2d::Texture2D* _maskTexture = nullptr;
    bool _pauseRequested = false;
    bool _resumeRequested = false;
    bool _running = true;
};

} // namespace vexa
