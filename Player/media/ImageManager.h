// Shows the pictures of the show-image command, advances them every frame and takes them off
// when their time is up or OK closes them. While a picture holds the game, only it advances.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/Retained.h"

namespace vexa {
class Image;
class Object;
namespace data {
class ObjectCommandImageShowData;
}
} // namespace vexa

class ImageManager : public cocos2d::Ref {
public:
    static ImageManager* getInstance();
    static void purge();

    virtual cocos2d::__Array* getImageList() const { return _imageList.get(); }
    virtual void setImageList(cocos2d::__Array* list) { _imageList.reset(list); }

    // One picture at the object, or one at each object it locks (position type 1).
    void addImage(vexa::Object* object, vexa::data::ObjectCommandImageShowData* settings);
    void update(float seconds);
    void removeImage(vexa::Object* object);
    // A new array of the object's pictures, in the order they were shown.
    cocos2d::__Array* getImageArray(vexa::Object* object) const;
    // The first picture that holds the game, or null.
    vexa::Image* getImageCheckGameStop() const;
    bool checkGameStop() const { return getImageCheckGameStop() != nullptr; }

protected:
    ImageManager() = default;

private:
    void removeImage(vexa::Image* image);

    static ImageManager* _imageManager;
    vexa::data::Retained<cocos2d::__Array> _imageList;
};
