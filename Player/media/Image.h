// One picture shown by the show-image command: at an object (or a connection point of it), at a
// locked object, or at a fixed place of the scene, for a time or until OK is pressed.
#pragma once

#include "EventTimer.h"
#include "data/ImageData.h"
#include "data/ObjectCommandImageShowData.h"
#include "media/ShownMedia.h"

#include "2d/CCSprite.h"

namespace vexa {

class Image : public ShownMedia {
public:
    // Null when the picture cannot be placed or loaded.
    static Image* create(Object* object, data::ObjectCommandImageShowData* settings);

    virtual void update(float seconds);
    // The timer ended (or never started); an image without a time limit never stops.
    bool isStop() const;
    // Whether OK closes the image now; the first check after opening is skipped, so the press
    // that opened it does not close it.
    bool isCloseByOk();

    virtual data::ObjectCommandImageShowData* getImageShowData() const { return _imageShowData.get(); }
    virtual void setImageShowData(data::ObjectCommandImageShowData* settings) { _imageShowData.reset(settings); }
    virtual data::ImageData* getImageData() const { return _imageData.get(); }
    virtual void setImageData(data::ImageData* image) { _imageData.reset(image); }
    virtual cocos2d::Sprite* getSprite() const { return _sprite.get(); }
    virtual void setSprite(cocos2d::Sprite* sprite) { _sprite.reset(sprite); }
    virtual EventTimer* getEventTimer() const { return _eventTimer.get(); }
    virtual void setEventTimer(EventTimer* timer) { _eventTimer.reset(timer); }

protected:
    Image() = default;
    virtual bool init(Object* object, data::ObjectCommandImageShowData* settings);

private:
    data::Retained<data::ObjectCommandImageShowData> _imageShowData;
    data::Retained<data::ImageData> _imageData;
    data::Retained<cocos2d::Sprite> _sprite;
    data::Retained<EventTimer> _eventTimer;
    bool _ignoreOkOnce = false;
};

} // namespace vexa
