#include "gui/Gui.h"

#include "object/Object.h"

namespace vexa {

bool Gui::checkRemove(Object* object)
{
    return object && _object && _object->getId() == object->getId() &&
           _object->getLayerId() == object->getLayerId() && _object->getSceneLayer() == object->getSceneLayer();
}

} // namespace vexa
