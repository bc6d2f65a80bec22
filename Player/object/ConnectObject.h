// An object made from one of another object's connect settings: placed at the base object's
// centre, foot or connection point, it follows the base every tick (as its child object when
// the setting says so) until it is let go; then it stays in the scene as an ordinary object.
#pragma once

#include "data/ObjectConnectSettingData.h"
#include "object/Object.h"

namespace vexa {

class ConnectObject : public Object {
public:
    using CreateFunc = ConnectObject* (*)(Object* base, int connectSettingId);
    // Creation goes through this replaceable hook.
    static CreateFunc create;
    static void setCreate(CreateFunc func) { create = func; }
    static ConnectObject* _create(Object* base, int connectSettingId);

    using Object::init;
    virtual bool init(Object* base, int connectSettingId);
    void update(float seconds) override;
    // No longer connected: it leaves the base's lists and becomes an ordinary object.
    void unconnect();

    VEXA_RETAIN(data::ObjectConnectSettingData, ObjectConnectSettingData)

public:
    Object* getConnectBaseObject() const { return _base.get(); }
    void setConnectBaseObject(Object* base) { _base.reset(base); }
    bool isConnected() const { return _connected; }
    // Where the setting puts it on the base (scene coordinates); (0, 0) without a base.
    cocos2d::Vec2 getConnectPosition() const;
    // Drawn behind the base: always with the lower priority setting, and as the base's child while
    // the connection point it hangs on lies on the back of the base's picture.
    bool isDrawnBehindBase() const;

protected:
    ConnectObject() = default;

private:
    // A child of its base follows it at an offset that goes with the connect position.
    void updateAsChild(float seconds);

    data::Retained<Object> _base;
    bool _connected = false;
    int _baseZOrder = 0;
};

} // namespace vexa
