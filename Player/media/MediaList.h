// The list walks the picture and movie managers share: making media for an object or for the
// objects it locks, and finding media in a list.
#pragma once

#include "GameManager.h"
#include "base/CCArray.h"
#include "media/ShownMedia.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

class MediaList {
public:
    // New media of the command for the object, or with position type 1 for each object it locks
    // (those whose media cannot be made are skipped); in a new array.
    template <class Media, class Settings>
    static cocos2d::__Array* create(Object* object, Settings* settings)
    {
        cocos2d::__Array* created = cocos2d::__Array::create();
        if (settings->getPositionType() != ShownMedia::kPositionLockedObject) {
            if (Media* media = Media::create(object, settings))
                created->addObject(media);
            return created;
        }
        Scene* scene = GameManager::getInstance()->getCurrentScene();
        SceneLayer* layer = object->getSceneLayer();
        if (!scene || !layer)
            return created;
        cocos2d::__Array* locked = scene->getObjectAllLocked(object->getInstanceId(), layer->getType());
        for (ssize_t i = 0; i < locked->count(); ++i) {
            if (Media* media = Media::create(static_cast<Object*>(locked->getObjectAtIndex(i)), settings))
                created->addObject(media);
        }
        return created;
    }

    // The first media of the list that the test accepts, or null.
    template <class Media, class Test>
    static Media* first(cocos2d::__Array* list, Test test)
    {
        for (ssize_t i = 0; i < list->count(); ++i) {
            auto* media = static_cast<Media*>(list->getObjectAtIndex(i));
            if (test(media))
                return media;
        }
        return nullptr;
    }

    // A new array of the media of the object, in list order.
    static cocos2d::__Array* ofObject(cocos2d::__Array* list, Object* object)
    {
        cocos2d::__Array* found = cocos2d::__Array::create();
        for (ssize_t i = 0; i < list->count(); ++i) {
            auto* media = static_cast<ShownMedia*>(list->getObjectAtIndex(i));
            if (media->getObject() == object)
                found->addObject(media);
        }
        return found;
    }
};

} // namespace vexa
