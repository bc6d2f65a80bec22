/*
 * Finds the variable that a text or gauge display shows, and the place where the display stands.
 * Both are worked out on each call and nothing is cached, so a changed owner or a moved object
 * shows at the next call.
 */
#include "gui/ObjectParameterUi.h"

#include "GameManager.h"
#include "data/ObjectAdditionalDisplayData.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"

namespace vexa {

data::PlayVariableData* ObjectParameterUi::getPlayVariableData() const
{
    Object* object = getObject();
    if (!object || !_settings)
        return nullptr;
    const int variableId = _settings->getVariableId();
    // The parent object goes first when the settings ask for it; if it lacks the variable, the
    // search goes on with the configured owner.
    if (_settings->getUseParentVariable() && object->getOwnParentObject()) {
        data::PlayObjectData* parent = object->getOwnParentObject()->getPlayObjectData();
        if (data::PlayVariableData* variable = parent ? parent->getVariableData(variableId) : nullptr)
            return variable;
    }
    const int owner = _settings->getVariableObjectId();
    GameManager* game = GameManager::getInstance();
    data::PlayData* play = game->getPlayData();
    // Owner 0 means the common variables, -2 the display's own object, and an id above 0 another
    // object, which must have a single instance to read from.
    if (owner == 0)
        return play ? play->getCommonVariableData(variableId) : nullptr;
    if (owner == -2)
        return object->getPlayObjectData() ? object->getPlayObjectData()->getVariableData(variableId) : nullptr;
    if (owner < 0 || !play)
        return nullptr;
    const std::optional<int> single = play->singleInstanceId(owner);
    Object* target = single ? game->getTargetObjectByInstanceId(*single) : nullptr;
    return target && target->getPlayObjectData() ? target->getPlayObjectData()->getVariableData(variableId) : nullptr;
}

cocos2d::Vec2 ObjectParameterUi::displayPosition() const
{
    // Needs an object and settings; the update() methods test the object before they call this.
    const cocos2d::Vec2 adjust(static_cast<float>(_settings->getAdjustX()), static_cast<float>(_settings->getAdjustY()));
    return getPositionTransform(getObject()->getPosition() + adjust);
}

} // namespace vexa
