#include "GameScene.h"

GameScene* GameScene::create(int sceneId)
{
    auto* scene = new GameScene();
    if (!scene->init(sceneId)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool GameScene::init(int sceneId)
{
    if (!cocos2d::Layer::init())
        return false;
    _curSceneId = sceneId;
    return true;
}
