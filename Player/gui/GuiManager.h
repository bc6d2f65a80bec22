// Holds the on-screen displays of objects, updates them once a frame and tells the game whether
// any of them stops the objects or the whole game.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"

namespace vexa {
class Object;
class Scene;
namespace data {
class ObjectCommandMessageShowData;
class ObjectCommandScrollMessageShowData;
} // namespace data
} // namespace vexa

class GuiManager : public cocos2d::Ref {
public:
    static GuiManager* getInstance();
    static void purge();

    virtual cocos2d::__Array* getGuiList() const { return _guiList; }
    virtual void setGuiList(cocos2d::__Array* list);
    // While true objects get time scale 0 and their actions check no links.
    virtual bool getObjectStop() const { return _objectStop; }
    virtual void setObjectStop(bool value) { _objectStop = value; }
    // While true the running scene's tick time is 0.
    virtual bool getGameStop() const { return _gameStop; }
    virtual void setGameStop(bool value) { _gameStop = value; }

    // The object's parameter displays (texts and gauges) that are not hidden.
    void addObjectParameterGui(vexa::Object* object);
    // A message window of the object, placed at the locked object when one is given.
    void addActionCommandMessageGui(vexa::Object* object, vexa::data::ObjectCommandMessageShowData* settings);
    void addActionCommandMessageGui(vexa::Object* object, vexa::Object* lockedObject,
                                    vexa::data::ObjectCommandMessageShowData* settings);
    void addActionCommandScrollMessageGui(vexa::Object* object, vexa::data::ObjectCommandScrollMessageShowData* settings);
    void addActionCommandScrollMessageGui(vexa::Object* object, vexa::Object* lockedObject,
                                          vexa::data::ObjectCommandScrollMessageShowData* settings);
    // Updates the shown displays, drops the finished ones and gathers the stop flags.
    void update(float dt);
    // Removes the displays of the object; with no object every entry leaves without its remove.
    void removeGui(vexa::Object* object);
    // Removes every display when the scene ends.
    void clearGui(vexa::Scene* scene);

protected:
    GuiManager() = default;
    ~GuiManager() override;
    bool init();

private:
    cocos2d::__Array* _guiList = nullptr;
    bool _objectStop = false;
    bool _gameStop = false;
};
