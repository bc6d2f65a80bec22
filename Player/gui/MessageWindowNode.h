// The background of a message window: a template rectangle or a picture, centred on the node's
// position. Its content size is the window size.
#pragma once

#include "2d/CCNode.h"

namespace vexa {

namespace data {
class ObjectCommandMessageShowData;
class ObjectCommandScrollMessageShowData;
} // namespace data

class MessageWindowNode : public cocos2d::Node {
public:
    enum EnumTemplate { kTemplateWhiteFrame = 0, kTemplateBlack = 1, kTemplateWhite = 2 };

    static MessageWindowNode* create(data::ObjectCommandMessageShowData* settings);
    static MessageWindowNode* create(data::ObjectCommandScrollMessageShowData* settings);

protected:
    MessageWindowNode() = default;
    bool init(data::ObjectCommandMessageShowData* settings);
    bool init(data::ObjectCommandScrollMessageShowData* settings);

private:
    // Background -1 is none, 0 a template, 1 a picture; the window has the size of any of them.
    void build(int type, int templateId, int imageId, int transparency, float width, float height);
    // A rectangle of w by h, black for templates 0 and 1 (0 with a white outline), else white;
    // transparency in percent.
    void drawTemplate(int templateId, float width, float height, int transparency);
    void drawImage(int imageId, float width, float height, int transparency);

    template <class Settings>
    static MessageWindowNode* createWith(Settings* settings);
};

} // namespace vexa
