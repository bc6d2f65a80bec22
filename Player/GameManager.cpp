#include "GameManager.h"

#include "base/ccMacros.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "platform/CCFileUtils.h"

#include <rapidjson/document.h>

namespace {
GameManager* s_instance = nullptr;
}

GameManager* GameManager::getInstance()
{
    if (!s_instance)
        s_instance = new GameManager();
    return s_instance;
}

void GameManager::purge()
{
    if (!s_instance)
        return;
    s_instance->release();
    s_instance = nullptr;
}

GameManager::~GameManager()
{
    CC_SAFE_RELEASE(_projectData);
    CC_SAFE_RELEASE(_playData);
}

std::string GameManager::getProjectPathFromProjectFile(const std::string& path)
{
    const size_t last = path.rfind('/');
    if (last == std::string::npos || last == 0)
        return {};
    const size_t previous = path.rfind('/', last - 1);
    return previous == std::string::npos ? std::string() : path.substr(0, previous + 1);
}

bool GameManager::loadJsonFile(const std::string& path)
{
    _projectFilePath = path;
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(path);
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject())
        return _projectData != nullptr;
    if (!_projectData) {
        auto* project = vexa::data::ProjectData::create(document, getProjectPathFromProjectFile(path));
        if (!project)
            return false;
        setProjectData(project);
    }
    setPlayData(vexa::data::PlayData::create(_projectData));
    return true;
}

void GameManager::setProjectData(vexa::data::ProjectData* projectData)
{
    CC_SAFE_RETAIN(projectData);
    CC_SAFE_RELEASE(_projectData);
    _projectData = projectData;
}

void GameManager::setPlayData(vexa::data::PlayData* playData)
{
    CC_SAFE_RETAIN(playData);
    CC_SAFE_RELEASE(_playData);
    _playData = playData;
}
