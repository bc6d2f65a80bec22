#include "LoadingScene.h"

#include "GameManager.h"
#include "gui/FontManager.h"
#include "input/InputManager.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"

LoadingScene* LoadingScene::create()
{
    auto* scene = new LoadingScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool LoadingScene::init()
{
    if (!vexa::BaseLayer::init())
        return false;
    if (cocos2d::Label* label = FontManager::getInstance()->createWithArialFont("Loading", 24)) {
        label->setPosition(cocos2d::Vec2(16, 32));
        addChild(label, 0, 0);
    }
    scheduleUpdate();
    const auto wait = static_cast<float>(100.0 * cocos2d::Director::getInstance()->getAnimationInterval());
    runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(wait),
                                        cocos2d::CallFunc::create([this]() { changeScene(); }), nullptr));
    return true;
}

void LoadingScene::update(float /*seconds*/) {}

void LoadingScene::changeScene()
{
    GameManager* manager = GameManager::getInstance();
    // The new canvas takes over from this one, so the game goes on past the loading screen.
    if (cocos2d::Scene* canvas = manager->createCanvas(manager->getNextSceneId(), false))
        cocos2d::Director::getInstance()->replaceScene(canvas);
    // Keys held through the loading screen do not count as pressed in the new scene.
    InputManager::getInstance()->reset();
}
