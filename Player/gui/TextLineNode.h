// One laid-out line of a text: a label per letter, side by side. Its content size is the line's
// width and height.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "data/Retained.h"

#include <string>

namespace vexa {

namespace data {
class FontData;
}

class TextLineNode : public cocos2d::Node {
public:
    static TextLineNode* create(const std::string& line, data::FontData* fontData, int letterSpace);

    // Every non-ASCII character, control character and DEL counts as full width.
    static bool isZenkaku(const std::string& character);

    virtual cocos2d::__Array* getNodeList() const { return _nodeList.get(); }
    virtual void setNodeList(cocos2d::__Array* list) { _nodeList.reset(list); }

protected:
    TextLineNode() = default;
    bool init(const std::string& line, data::FontData* fontData, int letterSpace);

private:
    // The horizontal scale of a letter: an image font that is not of fixed width draws letters
    // at its half- or full-width size.
    static float letterScale(data::FontData* fontData, const std::string& character);

    data::Retained<cocos2d::__Array> _nodeList;
};

} // namespace vexa
