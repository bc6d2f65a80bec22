/*
 * Shows a centred logo, fades it out and hands over to the canvas of scene 0. onEnter queues the
 * timed path, and update replaces it with a shorter fade once there is input. Both paths end in
 * startGame, where _started lets only the first call through.
 */
#include "LogoScene.h"

#include "GameManager.h"
#include "input/InputManager.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCFileUtils.h"

LogoScene* LogoScene::create(const std::string& locale)
{
    auto* scene = new LogoScene();
    if (!scene->init(locale)) {
        // The scene is not in the autorelease pool yet, so a failed init has to delete it
        // directly.
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

std::string LogoScene::logoFile(const std::string& locale)
{
    return locale == "ja_JP" ? "img/logo_ja_JP.png" : "img/logo_en_US.png";
}

float LogoScene::fitScale(const cocos2d::Size& picture, const cocos2d::Size& visible)
{
    // An empty picture would divide by zero below, and one that fits is not enlarged.
    if (picture.width <= 0 || picture.height <= 0 || (picture.width <= visible.width && picture.height <= visible.height))
        return 1.0f;
    // Compares the aspect ratios by cross-multiplying. A 1000x500 picture in an 800x600 area gives
    // 600000 >= 400000, so the width limits it: the scale is 0.8 and the height becomes 400.
    return visible.height * picture.width >= picture.height * visible.width ? visible.width / picture.width
                                                                             : visible.height / picture.height;
}

bool LogoScene::init(const std::string& locale)
{
    if (!cocos2d::Layer::init())
        return false;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const cocos2d::Size visible = director->getVisibleSize();
    const cocos2d::Vec2 origin = director->getVisibleOrigin();
    const std::string path = cocos2d::FileUtils::getInstance()->fullPathForFilename(logoFile(locale));
    if (path.empty())
        return false;
    cocos2d::Sprite* logo = cocos2d::Sprite::create(path);
    if (!logo)
        return false;
    logo->setScale(fitScale(logo->getContentSize(), visible));
    logo->setPosition(origin + cocos2d::Vec2(visible.width / 2, visible.height / 2));
    addChild(logo, 0);
    // The fades run on this layer; without cascading, the logo sprite would stay opaque.
    setCascadeOpacityEnabled(true);
    registerInputListener(director->getEventDispatcher(), this);
    return true;
}

void LogoScene::onEnter()
{
    cocos2d::Layer::onEnter();
    runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(1.0f), cocos2d::FadeTo::create(0.5f, 0),
                                        cocos2d::CallFunc::create([this]() { startGame(); }), nullptr));
    cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(this, 2, false);
}

void LogoScene::update(float /*seconds*/)
{
    // _skipped keeps a key that stays down from restarting the short fade on every frame.
    if (_skipped || InputManager::getInstance()->isNoneInput(-1))
        return;
    _skipped = true;
    GameManager::getInstance()->addActionLog("pressed", false);
    GameManager::getInstance()->addActionLog("isInput", false);
    // Drops the timed sequence, whose own fade would otherwise run against the new one. FadeTo
    // starts from the current opacity, so input in the middle of a fade causes no jump.
    stopAllActions();
    runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(0.25f, 0),
                                        cocos2d::CallFunc::create([this]() { startGame(); }), nullptr));
}

void LogoScene::startGame()
{
    if (_started)
        return;
    _started = true;
    cocos2d::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    GameManager* manager = GameManager::getInstance();
    manager->setNextSceneId(0);
    cocos2d::Scene* canvas = manager->createCanvas(0, false);
    if (!canvas)
        return;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->stopAnimation();
    director->replaceScene(canvas);
    director->startAnimation();
}
