// A parameter display that shows a variable as a bar: full at the variable's initial value.
#pragma once

#include "gui/ObjectParameterUi.h"

#include "base/ccTypes.h"
#include "data/Retained.h"

namespace cocos2d {
class DrawNode;
}

namespace vexa {

class ObjectParameterGaugeUi : public ObjectParameterUi {
public:
    static ObjectParameterGaugeUi* create(Object* object, data::ObjectAdditionalDisplayData* settings);

    void update(float dt) override;
    void remove() override;

    virtual cocos2d::DrawNode* getDrawNode() const { return _drawNode.get(); }
    float getGaugeWidth() const { return _width; }
    float getGaugeHeight() const { return _height; }

protected:
    ObjectParameterGaugeUi() = default;
    virtual bool init(Object* object, data::ObjectAdditionalDisplayData* settings);

private:
    float _width = 0.0f;
    float _height = 0.0f;
    cocos2d::Color4F _gaugeColor;
    cocos2d::Color4F _backgroundColor;
    data::Retained<cocos2d::DrawNode> _drawNode;
};

} // namespace vexa
