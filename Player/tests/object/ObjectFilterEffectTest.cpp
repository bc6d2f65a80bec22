/*
 * Runs filter effect commands, damage reactions and invincibility settings on an object in a
 * loaded scene and checks the shader and image calls they lead to. The fixture builds a one-layer
 * game of two objects from JSON fragments and hangs a recording target on the first. The target
 * turns each call into a line of text, so comparing two lists of strings checks kind, strength,
 * time and order at once. Durations go in as 300ths of a second and arrive at the target in
 * seconds. The target is attached after the scene is built and taken off before the scene is torn
 * down.
 */
#include "../scene/SceneTestSupport.h"

#include "object/FilterEffectTarget.h"
#include "object/Object.h"
#include "object/ObjectDamaged.h"
#include "object/ObjectFilterEffect.h"
#include "object/ObjectInvincible.h"
#include "object/ObjectVisible.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <string>
#include <vector>

using namespace scenetest;

namespace {

// Records what is put on it; shaders are real so that colours can be read back.
class RecordingTarget : public vexa::FilterEffectTarget {
public:
    ~RecordingTarget() override
    {
        // Pairs with the retain in setShader: each recorded shader holds one reference that is
        // given back here.
        for (vexa::Shader* shader : shaders)
            shader->release();
    }
    vexa::Shader* setShader(int kind, float intensity, float seconds) override
    {
        calls.push_back("set " + std::to_string(kind) + " " + std::to_string(intensity) + " " + std::to_string(seconds));
        vexa::Shader* shader = vexa::Shader::create(kind, intensity, seconds);
        // The extra reference keeps the shader alive until the target goes, so a test can still
        // read its colour after the frame that created it.
        shader->retain();
        shaders.push_back(shader);
        return shader;
    }
    void removeShader(int kind, float seconds) override
    {
        calls.push_back("remove " + std::to_string(kind) + " " + std::to_string(seconds));
    }
    void setExecActionSprite(int imageId, int opacity, float seconds) override
    {
        calls.push_back("image " + std::to_string(imageId) + " " + std::to_string(opacity) + " " +
                        std::to_string(seconds));
    }
    void removeExecActionSprite(float seconds) override { calls.push_back("remove image " + std::to_string(seconds)); }

    std::vector<std::string> calls;
    std::vector<vexa::Shader*> shaders;
};

std::string seconds(float value)
{
    return std::to_string(value);
}

class ObjectFilterEffectTest : public SceneTest {
protected:
    // The commands become the list of action 1 of the first object. A caller's extra members
    // replace the default ones as a whole, they are not added to them.
    void build(const std::string& commands, const std::string& extra = R"("type": 0)")
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1, "[" + commands + "]") + "]", "[]", extra) + "," +
                       objectJson(2, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 2, 200, 100) + "]") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        actor = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        attacker = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(1));
        // The object gets a plain pointer to a member of the fixture, which is why TearDown has to
        // take it back.
        actor->setFilterEffectTarget(&target);
    }
    void TearDown() override
    {
        // The actor is still null when build stopped at its assertion, and then there is nothing
        // to detach.
        if (actor)
            actor->setFilterEffectTarget(nullptr);
        SceneTest::TearDown();
    }
    std::string effect(const std::string& members)
    {
        // 150 of 300 parts make the 0.5 seconds that the command cases expect. The counter goes up
        // before use, so the commands of one list get the ids 1, 2, 3 and so on.
        return R"({"id": )" + std::to_string(++commandId) + R"(, "commandType": 17, "objectFilterEffect": {"duration300": 150, )" +
               members + "}}";
    }
    int commandId = 0;

    RecordingTarget target;
    vexa::Object* actor = nullptr;
    vexa::Object* attacker = nullptr;
};

} // namespace

TEST_F(ObjectFilterEffectTest, EachEffectTypeSetsItsShaderWithTheValueAsIntensity)
{
    struct Case {
        const char* members;
        std::string call;
    };
    // Percentages become intensities from 0 to 1, so a noise of 50 gives 0.5. Shader kinds do not
    // follow the effect types: type 0 sets kind 2 and type 5 sets kind 1. An image takes an
    // opacity instead, the reverse of its transparency on a scale to 255: 25 percent leaves 255 *
    // 75 / 100 = 191.25, cut to 191.
    const Case cases[] = {
        {R"("effectType": 0, "noise": 50)", "set 2 " + seconds(0.5f) + " " + seconds(0.5f)},
        {R"("effectType": 1, "mosaic": 20)", "set 3 " + seconds(0.2f) + " " + seconds(0.5f)},
        {R"("effectType": 2, "monochrome": 100)", "set 4 " + seconds(1.0f) + " " + seconds(0.5f)},
        {R"("effectType": 3, "sepia": 10)", "set 5 " + seconds(0.1f) + " " + seconds(0.5f)},
        {R"("effectType": 4, "negaPosiReverse": 30)", "set 6 " + seconds(0.3f) + " " + seconds(0.5f)},
        {R"("effectType": 5, "defocus": 40)", "set 1 " + seconds(0.4f) + " " + seconds(0.5f)},
        {R"("effectType": 6, "chromaticAberration": 60)", "set 10 " + seconds(0.6f) + " " + seconds(0.5f)},
        {R"("effectType": 7, "darkness": 70)", "set 8 " + seconds(0.7f) + " " + seconds(0.5f)},
        {R"("effectType": 8, "imageId": 3, "imageTransparency": 0)", "image 3 255 " + seconds(0.5f)},
        {R"("effectType": 8, "imageId": 3, "imageTransparency": 100)", "image 3 0 " + seconds(0.5f)},
        {R"("effectType": 8, "imageId": 3, "imageTransparency": 25)", "image 3 191 " + seconds(0.5f)},
    };
    std::string commands;
    std::vector<std::string> expected;
    // Joins the cases into one command list and collects the expected calls in the same order, so
    // the single comparison at the end also proves that the commands run in sequence.
    for (const Case& c : cases) {
        commands += (commands.empty() ? "" : ",") + effect(c.members);
        expected.push_back(c.call);
    }
    build(commands);
    // One frame is enough for the whole list: a filter command does not hold up the next one while
    // its half second runs.
    tick(_scene, 1);
    EXPECT_EQ(target.calls, expected);
}

TEST_F(ObjectFilterEffectTest, ImageWithoutAnImageAndUnknownTypesDoNothing)
{
    // An image id of -1 stands for no image. Neither command may reach the target, not even with a
    // removal.
    build(effect(R"("effectType": 8, "imageId": -1)") + "," + effect(R"("effectType": 12)"));
    tick(_scene, 1);
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(ObjectFilterEffectTest, FillColourGivesTheColourShaderItsColour)
{
    build(effect(R"("effectType": 9, "fillR": 10, "fillG": 20, "fillB": 30, "fillA": 200)"));
    tick(_scene, 1);
    ASSERT_EQ(target.shaders.size(), 1u);
    vexa::Shader* shader = target.shaders[0];
    EXPECT_EQ(shader->getKind(), 12);
    // The shader's colour depends on its intensity, so it is brought to 1 before the colour is
    // compared with the four fill values.
    shader->updateIntensity(1.0f);
    EXPECT_EQ(shader->getShaderRgbaColor(), cocos2d::Color4B(10, 20, 30, 200)) << "at full intensity";
}

TEST_F(ObjectFilterEffectTest, RemoveTakesOffTheEffectsOfItsBitsInBitOrder)
{
    // Bit n stands for effect type n, and 385 is 1 + 128 + 256, thus types 0, 7 and 8. The first
    // two come off as shader kinds 2 and 8, the third as the image. 300 parts make one second.
    build(R"({"id": 1, "commandType": 18, "objectFilterEffectRemove": {"removeBit": 385, "duration300": 300}})");
    tick(_scene, 1);
    const std::vector<std::string> expected = {"remove 2 " + seconds(1.0f), "remove 8 " + seconds(1.0f),
                                               "remove image " + seconds(1.0f)};
    EXPECT_EQ(target.calls, expected) << "bits 0x1, 0x80 and 0x100";
}

TEST_F(ObjectFilterEffectTest, DamageReactionPutsItsEffectOnForItsDuration)
{
    // The reaction lasts 30 / 300 = 0.1 seconds, while the effect's own duration of 0 makes it
    // appear and go at once. A transparency of 50 gives 127.5, cut to 127.
    build("", R"("damagedSettingFlag": true, "damagedSettingList": [{"id": 1, "duration300": 30, "systemSwitchId": -1,
            "filterEffectFlag": true, "filterEffect": {"effectType": 8, "imageId": 2, "imageTransparency": 50,
            "duration300": 0}}])");
    auto* damaged = static_cast<vexa::ObjectDamaged*>(actor->getDamagedList()->getObjectAtIndex(0));
    damaged->start(attacker);
    ASSERT_TRUE(damaged->isRunning());
    // Each step is longer than the whole reaction. The calls are compared after both, so the
    // effect has to come off exactly once.
    damaged->update(0.2f);
    damaged->update(0.2f);
    EXPECT_FALSE(damaged->isRunning());
    const std::vector<std::string> expected = {"image 2 127 " + seconds(0.0f), "remove image " + seconds(0.0f)};
    EXPECT_EQ(target.calls, expected) << "half transparent is half opaque";
}

TEST_F(ObjectFilterEffectTest, InvincibilityEffectNeedsItsFlag)
{
    // The first setting carries an effect with its flag off, which would show up as a call for
    // kind 2. The second has its flag on and fades in over one second, but its removal is expected
    // to take no time.
    build("", R"("invincibleSettingFlag": true, "invincibleSettingList": [{"id": 1, "duration300": 30, "systemSwitchId": -1,
            "filterEffectFlag": false, "filterEffect": {"effectType": 0}}, {"id": 2, "duration300": 30,
            "systemSwitchId": -1, "filterEffectFlag": true, "filterEffect": {"effectType": 7, "darkness": 50, "duration300": 300}}])");
    cocos2d::__Array* list = actor->getObjectVisible()->getObjectInvincibleList();
    for (ssize_t i = 0; i < list->count(); ++i)
        static_cast<vexa::ObjectInvincible*>(list->getObjectAtIndex(i))->update(0.2f);
    // The second pass takes both settings beyond their 0.1 seconds, which is when the removal is
    // due.
    for (ssize_t i = 0; i < list->count(); ++i)
        static_cast<vexa::ObjectInvincible*>(list->getObjectAtIndex(i))->update(0.2f);
    const std::vector<std::string> expected = {"set 8 " + seconds(0.5f) + " " + seconds(1.0f),
                                               "remove 8 " + seconds(0.0f)};
    EXPECT_EQ(target.calls, expected);
}
