// Connected objects: made from a base object's connect settings as their switches turn on,
// carried at the base's point every tick, and let go as ordinary objects.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "object/ConnectObject.h"
#include "data/ObjectCommandData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// Object 2, placed at (200, 100), carries object 3 at its centre, 10 units ahead of it, while
// the common switch 1 is on.
class ObjectConnectTest : public SceneTest {
protected:
    // extraParts: more placed parts, comma first.
    void build(const std::string& extraParts = "")
    {
        // placedJson's first two numbers are the placed instance and its object: instance 5 of
        // object 2 here. find() looks for the second number, so base is find(2), not find(5).
        GameParts game = runnerGame("[" + placedJson(5, 2, 200, 100) + extraParts + "]", "");
        game.switches = R"([{"id": 1, "name": "Shield", "initialValue": true}])";
        // Takes off the array's closing bracket so that two more definitions can be appended; the
        // "]" at the end of the appended text closes it again. Without both halves the JSON would
        // not parse.
        game.objects.pop_back();
        game.objects += "," +
                        objectJson(2, "[" + actionJson(1) + "]", "[]",
                                   R"("type": 1, "connectSettingFlag": true, "connectSettingList": [
                                      {"id": 4, "name": "Shield", "objectId": 3, "objectSwitch": false,
                                       "objectSwitchId": -1, "systemSwitchId": 1, "positionType": 0,
                                       "connectionId": 0, "adjustX": 10, "adjustY": 0, "childObject": false,
                                       "setDirectionToConnectObjectDirection": false, "lowerPriority": false}])") +
                        "," + objectJson(3, "[" + actionJson(1) + "]", "[]", R"("type": 1)") + "]";
        loadGame(game);
        sizeRunnerImage();
        // The ASSERT_ macros leave the function with a bare return, so build() has to be void.
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        base = find(2);
        ASSERT_NE(base, nullptr);
    }
    // Matches on the id of the object's definition and returns the first hit in list order, or
    // null when the layer has none. Once a connected object was let go and a new one made, two
    // objects of definition 3 can be in the list, so the second has to be read from the base's
    // connect list instead.
    vexa::Object* find(int objectId) const
    {
        cocos2d::__Array* list = layer->getObjectList();
        for (ssize_t i = 0; i < list->count(); ++i) {
            auto* o = static_cast<vexa::Object*>(list->getObjectAtIndex(i));
            if (o->getObjectData()->getId() == static_cast<unsigned>(objectId))
                return o;
        }
        return nullptr;
    }
    // Changes the value alone. The connections follow at the next recheck: a tick, a call of
    // checkCreateConnectObject, or a switch command.
    void setShield(bool on) { GameManager::getInstance()->getPlayData()->getCommonSwitchData(1)->setValue(on); }

    vexa::SceneLayer* layer = nullptr;
    // Set by build() without a retain, so it must not be used once a test has removed the base
    // from the layer.
    vexa::Object* base = nullptr;
};

} // namespace

TEST_F(ObjectConnectTest, TheConnectedObjectSitsAheadOfTheBaseAndFollowsIt)
{
    build();
    // Direction 6 faces right and 4 left. It is set before the tick because the tick places the
    // shield: adjustX 10 gives the centre's x + 10 here and x - 10 after the turn below.
    base->setDispDirection(6);
    tick(_scene, 1);
    // The cast of a null pointer is null too, so the one assertion fails both when no object 3 was
    // made and when it is a plain object.
    auto* shield = dynamic_cast<vexa::ConnectObject*>(find(3));
    ASSERT_NE(shield, nullptr) << "made on the first tick, its switch being on";
    EXPECT_TRUE(shield->isConnected());
    EXPECT_EQ(shield->getConnectBaseObject(), base);
    EXPECT_NEAR(shield->getPosition().x, base->getCenterPosition().x + 10, 1e-3f);
    EXPECT_NEAR(shield->getPosition().y, base->getCenterPosition().y, 1e-3f);

    // Move and turn fall in the same tick, so the shield has to take up the base's new centre and
    // its new direction together.
    base->setPosition(base->getPosition() + cocos2d::Vec2(40, 5));
    base->setDispDirection(4);
    tick(_scene, 1);
    EXPECT_NEAR(shield->getPosition().x, base->getCenterPosition().x - 10, 1e-3f) << "facing left, ahead is left";
    EXPECT_NEAR(shield->getPosition().y, base->getCenterPosition().y, 1e-3f);
}

TEST_F(ObjectConnectTest, ASwitchTurnedOffOrARemovedBaseLetsTheObjectGo)
{
    build();
    tick(_scene, 1);
    auto* shield = dynamic_cast<vexa::ConnectObject*>(find(3));
    ASSERT_NE(shield, nullptr);
    // Holds the object through the disconnect, so that the checks below can still read it whatever
    // references the base gives up; the release further down balances it.
    shield->retain();
    setShield(false);
    // Called directly, so the result is seen without a tick that would also move the objects.
    base->checkCreateConnectObject();
    EXPECT_FALSE(shield->isConnected());
    EXPECT_EQ(base->getConnectObjectList()->count(), 0);
    EXPECT_EQ(find(3), shield) << "it stays in the scene as an ordinary object";
    shield->release();

    setShield(true);
    base->checkCreateConnectObject();
    ASSERT_EQ(base->getConnectObjectList()->count(), 1) << "a new one when the switch is on again";
    // The first shield is still in the scene with the same definition, so find(3) could return
    // that one.
    auto* second = static_cast<vexa::ConnectObject*>(base->getConnectObjectList()->getObjectAtIndex(0));
    // Needed before the base goes: the pointer is read after the removal and after one more tick.
    second->retain();
    layer->removeObject(base, true);
    EXPECT_FALSE(second->isConnected()) << "a removed base lets go of its connected objects";
    EXPECT_EQ(second->getConnectBaseObject(), nullptr);
    tick(_scene, 1);
    second->release();
}

TEST_F(ObjectConnectTest, ASwitchCommandOfAnyObjectRechecksTheConnectionsOfAll)
{
    build("," + placedJson(6, 1, 400, 100));
    // The extra part places object 1, so the commands run on an object that has no part in the
    // connection.
    vexa::Object* actor = find(1);
    ASSERT_NE(actor, nullptr);
    tick(_scene, 1);
    ASSERT_EQ(base->getConnectObjectList()->count(), 1);
    const struct {
        const char* command;
        int connected;
    } cases[] = {
        {R"({"id": 1, "commandType": 31, "switchVariableChange": {"swtch": true, "switchObjectId": 0,
             "switchId": 1, "switchValue": 1}})", 0},
        {R"({"id": 2, "commandType": 32, "switchVariableReset": [{"swtch": true, "objectId": 0, "itemId": 1}]})", 1},
        // A switch the common list lacks ends the command before the connections are looked at.
        {R"({"id": 3, "commandType": 31, "switchVariableChange": {"swtch": true, "switchObjectId": 0,
             "switchId": 99, "switchValue": 1}})", 1},
    };
    for (const auto& c : cases) {
        // Traced: the shield starts connected and the first command switches it off, count 0. The
        // reset returns the switch to its initial true, count 1. Only the third case enters here:
        // the switch goes off unnoticed, and the count stays 1 because the command for switch 99
        // ends early. A recheck would have dropped it to 0.
        if (c.connected == 1 && base->getConnectObjectList()->count() == 1)
            setShield(false);
        rapidjson::Document document;
        document.Parse(c.command);
        vexa::data::ObjectCommandData* command = vexa::data::ObjectCommandData::create(document);
        ASSERT_NE(command, nullptr) << c.command;
        vexa::ObjectAction* action = actor->getCurrentObjectAction();
        if (command->getCommandType() == vexa::data::ObjectCommandData::SwitchVariableChange)
            action->execActionSwitchVariableChange(command);
        else
            action->execActionSwitchVariableReset(command);
        EXPECT_EQ(base->getConnectObjectList()->count(), c.connected) << c.command;
    }
}

TEST_F(ObjectConnectTest, ADestroyedConnectedObjectLeavesNoRecordToComeBackBy)
{
    build();
    tick(_scene, 1);
    auto* shield = dynamic_cast<vexa::ConnectObject*>(find(3));
    ASSERT_NE(shield, nullptr);
    // Nothing else is removed in this test, so a single entry in one of the four lists below could
    // only come from the shield.
    shield->removeSelf(true, false);
    GameManager* game = GameManager::getInstance();
    EXPECT_EQ(layer->getDeleteObjectList()->count(), 0) << "it would come back as a plain object";
    EXPECT_EQ(game->getSceneChangeReappearObjectList()->count(), 0);
    EXPECT_EQ(game->getNotReappearObjectList()->count(), 0);
    EXPECT_EQ(game->getCommandReappearObjectList()->count(), 0);
}

// A shield carried as the base's child on connection point 2 is drawn behind the base while that
// point lies on the back of the base's picture, and in front of it otherwise.
class ObjectConnectDrawOrderTest : public SceneTest {
protected:
    void build(bool backside)
    {
        GameParts game = runnerGame("[" + placedJson(5, 2, 200, 100) + "]", "");
        // Strips the outer brackets, leaving text that can be edited as a second animation and
        // joined to the first.
        std::string animation = game.animations.substr(1, game.animations.size() - 2);
        // Replaces only the first match, 7 characters long, so the motion ids further on stay 1
        // and animMotionId 1 still finds its motion in the copy.
        animation.replace(animation.find("\"id\": 1"), 7, "\"id\": 2");
        const std::string connection = std::string(R"({"id": 2, "name": "Hand", "timelineType": 3, "areaList": [
            {"frame": 0, "x": 24, "y": 8, "width": 1, "height": 1, "valid": true, "interpType": 0, "backside": )") +
                                       (backside ? "true" : "false") + "}]}";
        // The 21 characters are the searched text itself, put back with the new timeline behind
        // it. The comma after it relies on the list already having an entry.
        animation.replace(animation.find("\"timelineInfoList\": ["), 21, "\"timelineInfoList\": [" + connection + ",");
        // The unchanged animation stays in the list for the shield, which uses animation 1; only
        // the base's animation 2 has the connection point.
        game.animations = "[" + game.animations.substr(1, game.animations.size() - 2) + "," + animation + "]";
        game.switches = R"([{"id": 1, "name": "Shield", "initialValue": true}])";
        game.objects.pop_back();
        game.objects += "," +
                        objectJson(2, R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])", "[]",
                                   R"("type": 1, "animationId": 2, "connectSettingFlag": true, "connectSettingList": [
                                      {"id": 4, "name": "Shield", "objectId": 3, "objectSwitch": false,
                                       "objectSwitchId": -1, "systemSwitchId": 1, "positionType": 2,
                                       "connectionId": 2, "adjustX": 0, "adjustY": 0, "childObject": true,
                                       "setDirectionToConnectObjectDirection": false, "lowerPriority": false}])") +
                        "," + objectJson(3, "[" + actionJson(1) + "]", "[]", R"("type": 1, "animationId": 1)") + "]";
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
    }
};

TEST_F(ObjectConnectDrawOrderTest, AChildOnABackConnectionPointIsDrawnBehindItsBase)
{
    for (bool backside : {true, false}) {
        SCOPED_TRACE(backside ? "back" : "front");
        build(backside);
        tick(_scene, 3);
        vexa::Object* base = nullptr;
        vexa::ConnectObject* shield = nullptr;
        cocos2d::__Array* list = _scene->getSceneLayer(1)->getObjectList();
        // The base is known by its definition id, the shield by its type, since it is made at run
        // time and not placed.
        for (ssize_t i = 0; i < list->count(); ++i) {
            auto* object = static_cast<vexa::Object*>(list->getObjectAtIndex(i));
            if (object->getObjectData()->getId() == 2)
                base = object;
            if (auto* connected = dynamic_cast<vexa::ConnectObject*>(object))
                shield = connected;
        }
        ASSERT_TRUE(base && shield);
        ASSERT_EQ(shield->getOwnParentObject(), base) << "carried as its child";
        EXPECT_EQ(shield->isDrawnBehindBase(), backside);
        // Compares two truth values, so both directions are checked: behind needs a strictly lower
        // order, and an equal order counts as in front.
        EXPECT_EQ(shield->getLocalZOrder() < base->getLocalZOrder(), backside);
        // Ends this round's scene before build() loads the next game. The framework calls TearDown
        // again after the test body, so it has to bear a second call.
        TearDown();
    }
}
