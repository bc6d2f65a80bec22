#include "GameManager.h"

#include "GeometryUtils.h"
#include "Random.h"
#include "TranslationTable.h"
#include "debug/DebugManager.h"

#include "2d/CCLayer.h"
#include "base/ccMacros.h"
#include "data/ObjectActionExcecData.h"
#include "data/ObjectTakeoverStatesData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "data/SwitchVariableAssignData.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShape.h"
#include "physics/CCPhysicsWorld.h"
#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <limits>

using vexa::data::PlayData;
using vexa::data::PlayObjectData;
using vexa::data::PlaySwitchData;
using vexa::data::PlayVariableData;

namespace {
struct LocaleText;
std::map<std::string, std::map<std::string, std::vector<LocaleText>>>& translationMap();
GameManager* s_instance = nullptr;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kAllInstances = -2;
constexpr int kSingleInstance = -1;
constexpr float kPixelsPerMetre = 48.0f;
} // namespace

GameManager* GameManager::getInstance()
{
    if (!s_instance)
        s_instance = new GameManager();
    return s_instance;
}

void GameManager::purge()
{
    translationMap().clear();
    if (!s_instance)
        return;
    s_instance->release();
    s_instance = nullptr;
}

GameManager::GameManager()
{
    setSceneChangeReappearObjectList(cocos2d::__Array::create());
    setNotReappearObjectList(cocos2d::__Array::create());
    setCommandReappearObjectList(cocos2d::__Array::create());
    setSceneEndTakeoverStatesObjectList(cocos2d::__Array::create());
    setIgnoreCreatePlayerList(cocos2d::__Array::create());
    setPortalTouchedPlayerList(cocos2d::__Array::create());
    _timer.reset(vexa::Timer::create());
    _timer.get()->start();
    _loadingTimer.reset(vexa::Timer::create());
}

GameManager::~GameManager()
{
    CC_SAFE_RELEASE(_projectData);
    CC_SAFE_RELEASE(_playData);
    CC_SAFE_RELEASE(_currentLayer);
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

void GameManager::setCurrentScene(vexa::Scene* scene) { _currentScene = scene; }

void GameManager::setCurrentLayer(cocos2d::Layer* layer)
{
    CC_SAFE_RETAIN(layer);
    CC_SAFE_RELEASE(_currentLayer);
    _currentLayer = layer;
}

void GameManager::updatePhysics(float seconds)
{
    if (!_physicsWorld)
        return;
    const auto& bodies = _physicsWorld->getAllBodies();
    // Tiles (-2) and slopes (-3) alone never move: the world steps while anything else has a body,
    // and once more after the last one went.
    const bool alive = std::any_of(bodies.begin(), bodies.end(), [](cocos2d::PhysicsBody* body) {
        return body->getGroup() != -2 && body->getGroup() != -3;
    });
    if (!alive && !_alivePhysicsObj)
        return;
    _alivePhysicsObj = alive;
    _physicsWorld->step(seconds);
    applyAirDrag();
}

void GameManager::applyAirDrag()
{
    if (_airResistance == 0.0f)
        return;
    const float factor = 0.5f * _airDensity * _dragCoefficient;
    for (cocos2d::PhysicsBody* body : _physicsWorld->getAllBodies()) {
        if (!body->isDynamic() || body->getShapes().empty() || body->getMass() <= 0.0f)
            continue;
        const cocos2d::Vec2 velocity = body->getVelocity();
        const cocos2d::Vec2 metres = velocity / kPixelsPerMetre;
        const float radius = std::sqrt(body->getShapes().front()->getArea() / static_cast<float>(M_PI)) / kPixelsPerMetre;
        const cocos2d::Vec2 drag =
            cocos2d::Vec2(std::fabs(metres.x) * metres.x, std::fabs(metres.y) * metres.y) * factor * radius * _airResistance;
        body->setVelocity(velocity - drag / body->getMass());
    }
}

int GameManager::getPhysicsIterations() const { return _physicsWorld ? _physicsWorld->getIterations() : 0; }

void GameManager::setPhysicsIterations(int iterations)
{
    if (_physicsWorld)
        _physicsWorld->setIterations(iterations);
}

void GameManager::setGravity(float gravity, float degree)
{
    if (_physicsWorld)
        _physicsWorld->setGravity(vexa::getDirectionVectorFromDegree(degree) * gravity * kPixelsPerMetre);
}

void GameManager::preloadSceneData(vexa::data::SceneData* /*sceneData*/) {}

int GameManager::setNextSceneId(int id)
{
    _prevSceneId = _nextSceneId;
    _nextSceneId = id;
    return _prevSceneId;
}

void GameManager::removeTakeoverStatesObject(int sceneId, int layerId)
{
    cocos2d::__Array* list = getSceneEndTakeoverStatesObjectList();
    for (ssize_t i = list ? list->count() - 1 : -1; i >= 0; --i) {
        auto* record = dynamic_cast<vexa::ObjectTakeoverStatesData*>(list->getObjectAtIndex(i));
        if (record && record->getSceneId() == sceneId && record->getSceneLayerId() == layerId)
            list->removeObjectAtIndex(i);
    }
}

// --- Switches and variables ------------------------------------------------------------------

std::vector<PlayObjectData*> GameManager::addressedObjects(int objectId, int qualifier) const
{
    std::vector<PlayObjectData*> found;
    if (objectId <= 0 || !_playData)
        return found;
    if (qualifier == kSingleInstance) {
        const PlayObjectData* kind = _playData->getObjectData(objectId);
        const PlayVariableData* single =
            kind ? kind->getVariableData(PlayObjectData::SingleInstanceIDId) : nullptr;
        if (!single || !std::isfinite(single->getValue()))
            return found;
        qualifier = static_cast<int>(single->getValue());
        if (qualifier < 1)
            return found;
    }
    if (qualifier != kAllInstances && qualifier < 1)
        return found;
    for (PlayObjectData* instance : scenePlayObjects(objectId)) {
        if (qualifier == kAllInstances) {
            found.push_back(instance);
        } else if (instance->getInstanceId() == qualifier) {
            found.push_back(instance);
            break;
        }
    }
    return found;
}

std::vector<PlayObjectData*> GameManager::scenePlayObjects(int /*objectId*/) const { return {}; }

void GameManager::getSwitchVariableDataList(int qualifier, int objectId, int id, bool isSwitch,
                                            cocos2d::__Array* out) const
{
    if (!out || !_playData)
        return;
    const auto add = [&](cocos2d::Ref* entry) {
        if (entry)
            out->addObject(entry);
    };
    if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
        if (isSwitch)
            add(_playData->getCommonSwitchData(id));
        else
            add(_playData->getCommonVariableData(id));
        return;
    }
    for (PlayObjectData* instance : addressedObjects(objectId, qualifier)) {
        if (isSwitch)
            add(instance->getSwitchData(id));
        else
            add(instance->getVariableData(id));
    }
}

bool GameManager::checkSwitchCondition(int condition, bool value, int state)
{
    switch (condition) {
    case 0: return value;
    case 1: return !value;
    case 2: return state == PlaySwitchData::SwitchedOn;
    case 3: return state == PlaySwitchData::SwitchedOff;
    default: return false;
    }
}

bool GameManager::checkVariableCondition(int compareValueType, double value, int compareOperator,
                                         double compareValue, int qualifier, int objectId, int variableId) const
{
    double right = kNoValue;
    if (compareValueType == 0) {
        right = compareValue;
    } else if (compareValueType == 1) {
        auto* found = cocos2d::__Array::create();
        getSwitchVariableDataList(qualifier, objectId, variableId, false, found);
        if (auto* variable = found->count() ? dynamic_cast<PlayVariableData*>(found->getObjectAtIndex(0)) : nullptr)
            right = variable->getValue();
    }
    const bool leftNone = std::isnan(value);
    const bool rightNone = std::isnan(right);
    if (leftNone || rightNone) {
        switch (compareOperator) {
        case 1: case 2: case 3: return leftNone && rightNone;
        case 5: return leftNone != rightNone;
        default: return false;
        }
    }
    switch (compareOperator) {
    case 0: return value < right;
    case 1: return value <= right;
    case 2: return value == right;
    case 3: return value >= right;
    case 4: return value > right;
    case 5: return value != right;
    default: return false;
    }
}

void GameManager::assignSwitchData(int assign, PlaySwitchData* target)
{
    if (!target)
        return;
    switch (assign) {
    case 0: target->setValue(true); break;
    case 1: target->setValue(false); break;
    case 2: target->setValue(!target->getValue()); break;
    default: break;
    }
}

void GameManager::assignVariableData(int assignOperator, PlayVariableData* target, double operand)
{
    if (!target)
        return;
    const double a = target->getValue();
    double result = 0.0;
    switch (assignOperator) {
    case 0: result = operand; break;
    case 1: result = a + operand; break;
    case 2: result = a - operand; break;
    case 3: result = a * operand; break;
    case 4: result = operand == 0.0 ? kNoValue : a / operand; break;
    case 5: {
        const double divisor = std::trunc(operand);
        result = divisor == 0.0 || std::isnan(divisor) ? kNoValue : std::fmod(std::trunc(a), divisor);
        break;
    }
    default: return;
    }
    target->setValue(result);
}

double GameManager::assignOperand(const vexa::data::SwitchVariableAssignData& record) const
{
    switch (record.getVariableAssignValueType()) {
    case 0:
        return record.getAssignValue();
    case 1: {
        const int objectId = record.getAssignVariableObjectId();
        if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
            const PlayVariableData* variable = _playData->getCommonVariableData(record.getAssignVariableId());
            return variable ? variable->getValue() : kNoValue;
        }
        const int qualifier = record.getAssignVariableQualifierId();
        if (qualifier == kAllInstances)
            return kNoValue;
        const auto instances = addressedObjects(objectId, qualifier);
        const PlayVariableData* variable =
            instances.empty() ? nullptr : instances.front()->getVariableData(record.getAssignVariableId());
        return variable ? variable->getValue() : kNoValue;
    }
    case 2:
        return vexa::Random::randomInt(record.getRandomMin(), record.getRandomMax());
    case 3:
        return evaluateAssignScript(record.getAssignScript());
    default:
        return kNoValue;
    }
}

double GameManager::evaluateAssignScript(const char* script)
{
    if (!script || !*script)
        return kNoValue;
    auto* core = cocos2d::ScriptingCore::getInstance();
    if (core->isStarted()) {
        const std::string source = std::string("(function(){ return (") + script + "\n); })()";
        JSContext* cx = core->getGlobalContext();
        JS::RootedValue result(cx);
        if (core->evalString(source.c_str(), &result)) {
            if (result.isNumber())
                return result.toNumber();
            return kNoValue;
        }
    }
    vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
        "Runtime error in switchVariableChange(script: %s).", script);
    return kNoValue;
}

void GameManager::calcSwichVariableChange(cocos2d::__Array* assignments)
{
    if (!assignments || !_playData)
        return;
    for (ssize_t i = 0; i < assignments->count(); ++i) {
        auto* record = dynamic_cast<vexa::data::SwitchVariableAssignData*>(assignments->getObjectAtIndex(i));
        if (!record)
            continue;
        if (record->getSwtch()) {
            const int objectId = record->getSwitchObjectId();
            if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
                assignSwitchData(record->getSwitchValue(), _playData->getCommonSwitchData(record->getSwitchId()));
                continue;
            }
            for (PlayObjectData* instance : addressedObjects(objectId, record->getSwitchQualifierId()))
                assignSwitchData(record->getSwitchValue(), instance->getSwitchData(record->getSwitchId()));
            continue;
        }
        const double operand = assignOperand(*record);
        const int objectId = record->getVariableObjectId();
        if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
            assignVariableData(record->getVariableAssignOperator(),
                               _playData->getCommonVariableData(record->getVariableId()), operand);
            continue;
        }
        for (PlayObjectData* instance : addressedObjects(objectId, record->getVariableQualifierId()))
            assignVariableData(record->getVariableAssignOperator(), instance->getVariableData(record->getVariableId()),
                               operand);
    }
}

void GameManager::calcObjectActionProgram(cocos2d::__Array* /*programs*/) {}

cocos2d::__Array* GameManager::getTargetObjectListByObjectId(int /*objectId*/) const
{
    return cocos2d::__Array::create();
}

// --- Interface texts ---------------------------------------------------------------------------

namespace {

struct LocaleText {
    std::string locale;
    std::string text;
};
using TranslationMap = std::map<std::string, std::map<std::string, std::vector<LocaleText>>>;

TranslationMap& translationMap()
{
    static TranslationMap map;
    return map;
}

void buildTranslationMap(TranslationMap& map)
{
    const char* const* cursor = vexa::kTranslationTable;
    while (const char* context = *cursor++) {
        auto& rows = map[context];
        while (const char* source = *cursor++) {
            std::vector<LocaleText> texts;
            while (const char* locale = *cursor++) {
                const char* text = *cursor++;
                texts.push_back({locale, text ? text : ""});
                if (!text)
                    break;
            }
            rows.emplace(source, std::move(texts)); // the first row of a repeated text wins
        }
    }
}

} // namespace

const char* GameManager::tr(const char* text, const char* context)
{
    if (!text)
        return "";
    TranslationMap& map = translationMap();
    if (map.empty())
        buildTranslationMap(map);
    auto rows = map.find(context ? context : "");
    if (rows == map.end())
        rows = map.find("");
    if (rows == map.end())
        return text;
    const auto row = rows->second.find(text);
    if (row == rows->second.end())
        return text;
    const std::string locale = s_instance ? s_instance->getEditorLocale() : std::string("en_US");
    for (const LocaleText& entry : row->second) {
        if (entry.locale == locale)
            return entry.text.c_str();
    }
    const std::string language = locale.substr(0, 2);
    for (const LocaleText& entry : row->second) {
        if (entry.locale == language)
            return entry.text.c_str();
    }
    return text;
}
