// Reading a large project into the data model, timed against RapidJSON's parse of the same text
// alone. Generates a project JSON of about 10 MB (objects with actions, commands and links; scenes
// with tiles and parts), then reports the median of several runs of each, and the heap the
// finished model holds against the size of the JSON text. Every read model is counted through
// against what was generated (objects, actions, commands, links, conditions, scenes, layers,
// tiles, placed objects); a model that differs ends the run with exit code 1.
//   data_bench [megabytes] [runs]
// Not a test, though the test suite runs it once small to see that it still runs and checks.
#include "data/ObjectActionData.h"
#include "data/ObjectActionLinkData.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"

#include "base/CCAutoreleasePool.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The overloads pick the JSON type from the C++ type of the value, so 10 is written as an integer
// and 2.5 as a double. They write a key and its value, so an object must be open.
void member(Writer& out, const char* name, int value)
{
    out.Key(name);
    out.Int(value);
}

void member(Writer& out, const char* name, double value)
{
    out.Key(name);
    out.Double(value);
}

void member(Writer& out, const char* name, bool value)
{
    out.Key(name);
    out.Bool(value);
}

// Without this overload a string literal would convert to bool and be written as true.
void member(Writer& out, const char* name, const char* value)
{
    out.Key(name);
    out.String(value);
}

// A command of one of the kinds that carry settings, cycling through them.
void writeCommand(Writer& out, int id)
{
    static const struct {
        int kind;
        const char* settings;
    } kinds[] = {
        { 0, "templateMove" }, { 2, "objectCreate" }, { 4, "objectMove" }, { 25, "soundPlay" },
        { 26, "messageShow" }, { 31, "switchVariableChange" }, { 41, "particleShow" }, { 42, "timer" },
    };
    // Command ids 11 to 16 of the first action pick entries 3 to 7 and then 0; the second action's
    // 21 to 26 pick 5 to 7 and 0 to 2, so one object already holds all eight kinds.
    const auto& kind = kinds[id % 8];
    out.StartObject();
    member(out, "id", id);
    member(out, "commandType", kind.kind);
    member(out, "ignored", false);
    member(out, "instanceConfigurable", id % 5 == 0);
    // The settings object is named after the kind, but its members are the same for all of them.
    out.Key(kind.settings);
    out.StartObject();
    member(out, "objectId", id % 7);
    member(out, "moveType", id % 3);
    member(out, "probability", 50.5);
    member(out, "duration300", 300);
    member(out, "useConnect", true);
    member(out, "assignScript", "value + 1");
    out.EndObject();
    out.EndObject();
}

// Writes 8 actions of 6 commands and 8 links of 3 conditions. generatedCounts repeats these
// numbers, so a change here has to be made there too, or the check of the read model fails.
void writeObject(Writer& out, int id)
{
    out.StartObject();
    member(out, "id", id);
    member(out, "name", "Generated object");
    member(out, "folder", false);
    member(out, "type", id % 2);
    member(out, "hp", 10);
    member(out, "horizontalMove", 2.5);
    member(out, "memo", "An object written by the benchmark to have something to read.");
    out.Key("actionList");
    out.StartArray();
    for (int action = 1; action <= 8; ++action) {
        out.StartObject();
        member(out, "id", action);
        member(out, "name", "Action");
        member(out, "animMotionId", action);
        member(out, "moveSpeed", 1.5);
        out.Key("objCommandList");
        out.StartArray();
        // Command ids stay unique within the object, from 11 to 16 up to 81 to 86, as long as an
        // action has fewer than 10 commands.
        for (int command = 1; command <= 6; ++command)
            writeCommand(out, action * 10 + command);
        out.EndArray();
        out.EndObject();
    }
    out.EndArray();
    out.Key("actionLinkList");
    out.StartArray();
    for (int link = 1; link <= 8; ++link) {
        out.StartObject();
        member(out, "id", link);
        out.Key("actionIdPair");
        out.StartArray();
        out.Int(link);
        // The links form a ring over the actions: 1 to 2, 2 to 3, and at the end 8 % 8 + 1 leads
        // from 8 back to 1. Both ends are ids of actions written above.
        out.Int(link % 8 + 1);
        out.EndArray();
        member(out, "changeConditionType", 0);
        out.Key("linkConditionList");
        out.StartArray();
        for (int condition = 1; condition <= 3; ++condition) {
            out.StartObject();
            member(out, "id", condition);
            member(out, "type", 7);
            // The second of the three conditions gets false, so both values of the flag are read.
            member(out, "condAnd", condition != 2);
            out.Key("objectNear");
            out.StartObject();
            member(out, "directionBit", 990);
            member(out, "distance", 64);
            out.EndObject();
            out.EndObject();
        }
        out.EndArray();
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

// Writes 2 layers of 40 by 10 tiles and 20 parts; generatedCounts relies on these numbers as well.
void writeScene(Writer& out, int id)
{
    out.StartObject();
    member(out, "id", id);
    member(out, "name", "Generated scene");
    member(out, "folder", false);
    member(out, "horzScreenCount", 4);
    member(out, "vertScreenCount", 2);
    for (int layer = 1; layer <= 2; ++layer) {
        out.Key(("layer" + std::to_string(layer)).c_str());
        out.StartObject();
        member(out, "name", "Layer");
        out.Key("tile");
        out.StartObject();
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 10; ++y) {
                // The key is the tile's position, such as "3,7". It differs for each tile of a
                // layer, so the 400 tiles do not replace one another.
                out.Key((std::to_string(x) + "," + std::to_string(y)).c_str());
                out.StartObject();
                member(out, "tilesetId", 1);
                member(out, "x", x % 8);
                member(out, "y", y % 4);
                out.EndObject();
            }
        }
        out.EndObject();
        out.EndObject();
    }
    out.Key("scenePartList");
    out.StartArray();
    for (int part = 1; part <= 20; ++part) {
        out.StartObject();
        member(out, "id", part);
        member(out, "name", "Part");
        // The parts share one type, and the check expects all 20 of them in the scene's list of
        // placed objects.
        member(out, "partType", 0);
        member(out, "layerIndex", 0);
        member(out, "objectId", part);
        member(out, "x", part * 32.0);
        member(out, "y", 64.0);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

// What the generator wrote, to count the read model against.
struct ModelCounts {
    // The zeros matter: a project that could not be read is represented by a default ModelCounts,
    // which then differs from what was generated.
    size_t objects = 0, actions = 0, commands = 0, links = 0, conditions = 0;
    size_t scenes = 0, layers = 0, tiles = 0, placedObjects = 0;

    // A new count must be added here, in print, in generatedCounts and in countModel; one left out
    // here would go unchecked.
    bool operator==(const ModelCounts& other) const
    {
        return objects == other.objects && actions == other.actions && commands == other.commands &&
               links == other.links && conditions == other.conditions && scenes == other.scenes &&
               layers == other.layers && tiles == other.tiles && placedObjects == other.placedObjects;
    }
    bool operator!=(const ModelCounts& other) const { return !(*this == other); }

    void print(const char* title) const
    {
        std::printf("%s: %zu objects (%zu actions, %zu commands, %zu links, %zu conditions), %zu scenes (%zu layers, "
                    "%zu tiles, %zu placed objects)\n",
                    title, objects, actions, commands, links, conditions, scenes, layers, tiles, placedObjects);
    }
};

// Works out the totals from the loop bounds of writeObject and writeScene. 100 objects and 10
// scenes give 800 actions, 4800 commands, 800 links, 2400 conditions, 20 layers, 8000 tiles and
// 200 placed objects.
ModelCounts generatedCounts(int objects, int scenes)
{
    ModelCounts counts;
    counts.objects = objects;
    counts.actions = objects * 8u;
    counts.commands = objects * 8u * 6u;
    counts.links = objects * 8u;
    counts.conditions = objects * 8u * 3u;
    counts.scenes = scenes;
    counts.layers = scenes * 2u;
    counts.tiles = scenes * 2u * 40u * 10u;
    counts.placedObjects = scenes * 20u;
    return counts;
}

// A list that is not there counts as empty, so it shows up as a difference in the counts instead
// of a crash.
size_t entries(const cocos2d::__Dictionary* list)
{
    return list ? list->count() : 0;
}

// Walks the finished model and counts what it holds, without using the generator's numbers, so the
// comparison covers the whole way from text to model. The casts are unchecked and rely on each
// list holding its own record type.
ModelCounts countModel(const vexa::data::ProjectData& project)
{
    using namespace vexa::data;
    ModelCounts counts;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(project.getObjectList(), element) {
        const auto* object = static_cast<ObjectData*>(element->getObject());
        ++counts.objects;
        cocos2d::DictElement* action = nullptr;
        CCDICT_FOREACH(object->getActionList(), action) {
            ++counts.actions;
            counts.commands += entries(static_cast<ObjectActionData*>(action->getObject())->getObjCommandList());
        }
        cocos2d::DictElement* link = nullptr;
        CCDICT_FOREACH(object->getActionLinkList(), link) {
            ++counts.links;
            counts.conditions += entries(static_cast<ObjectActionLinkData*>(link->getObject())->getLinkConditionList());
        }
    }
    CCDICT_FOREACH(project.getSceneList(), element) {
        const auto* scene = static_cast<SceneData*>(element->getObject());
        ++counts.scenes;
        cocos2d::DictElement* layer = nullptr;
        CCDICT_FOREACH(scene->getLayerList(), layer) {
            ++counts.layers;
            const TileList* tiles = static_cast<LayerData*>(layer->getObject())->getTileList();
            counts.tiles += tiles ? static_cast<size_t>(tiles->count()) : 0;
        }
        counts.placedObjects += entries(scene->getScenePartObjectList());
    }
    return counts;
}

std::string generateProject(size_t targetBytes, ModelCounts* counts)
{
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    member(out, "gameIcon", "icon.ico");
    member(out, "tileWidth", 32);
    member(out, "tileHeight", 32);
    member(out, "screenWidth", 640);
    member(out, "screenHeight", 360);
    out.Key("transitionFlow");
    out.StartObject();
    out.EndObject();
    out.Key("transitionPortalList");
    out.StartArray();
    out.EndArray();
    out.Key("playerCharacter");
    out.StartArray();
    out.EndArray();
    // Objects and scenes in turn until the text is large enough.
    out.Key("objectList");
    out.StartArray();
    int objects = 0;
    // Objects fill the first three quarters: for 10 MB they go on until 7864320 bytes are reached.
    // The size is looked at between whole objects, so the text stays valid JSON and passes the
    // mark by less than one object.
    while (buffer.GetSize() < targetBytes * 3 / 4)
        writeObject(out, ++objects);
    out.EndArray();
    out.Key("sceneList");
    out.StartArray();
    int scenes = 0;
    // Scenes fill the rest in the same way. If the objects alone already reach a very small
    // target, no scene is written.
    while (buffer.GetSize() < targetBytes)
        writeScene(out, ++scenes);
    out.EndArray();
    out.EndObject();
    std::printf("generated %d objects and %d scenes, %.1f MB\n", objects, scenes, buffer.GetSize() / 1048576.0);
    *counts = generatedCounts(objects, scenes);
    // The length is given explicitly, and the string is a copy that outlives the buffer.
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Takes a copy because sorting reorders it. {3, 1, 2} gives 2 and {4, 1, 2, 3} gives (2 + 3) / 2 =
// 2.5. The list must not be empty.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

void printTimes(const char* name, const std::vector<double>& times)
{
    std::printf("%-27s%8.1f ms processor time, median of %zu (%.1f - %.1f)\n", name, median(times), times.size(),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
}

// Processor time of this process in milliseconds: other work on a shared machine does not count.
template <class Run>
double cpuMilliseconds(const Run& run)
{
    // With 1000000 clock ticks to the second, a run that takes 120000 ticks gives 120 ms.
    const std::clock_t start = std::clock();
    run();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Bytes the model holds once read: the heap in use with the model alive less the heap before
// the read, the document still alive in both and the autorelease pool emptied.
size_t modelBytes(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    // Objects still waiting in the pool go before the first reading; freed between the two, they
    // would make the model look smaller.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    const size_t before = mallinfo2().uordblks;
    vexa::data::ProjectData* project = vexa::data::ProjectData::create(document, "bench/");
    if (!project)
        return 0;
    // create hands out an autoreleased project, so without this reference the clear below would
    // destroy the model before it is measured.
    project->retain();
    // Drops the temporary objects of the read, so that only what the model itself keeps is
    // counted.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    const size_t after = mallinfo2().uordblks;
    project->release();
    return after - before;
}

} // namespace

int main(int argc, char** argv)
{
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10;
    // At least one run, whatever the argument says: median and the smallest and largest values
    // need a filled list.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    ModelCounts expected;
    const std::string text = generateProject(megabytes * 1024 * 1024, &expected);

    // Only the parse and the read are timed: the document's and the model's teardown come after.
    ModelCounts read;
    auto parseOnly = [&text] {
        // Made on the heap so that its destruction happens at the delete, outside the timed part.
        auto* document = new rapidjson::Document();
        const double ms = cpuMilliseconds([&] { document->Parse(text.c_str(), text.size()); });
        delete document;
        return ms;
    };
    auto parseAndRead = [&text, &read] {
        auto* document = new rapidjson::Document();
        vexa::data::ProjectData* project = nullptr;
        const double ms = cpuMilliseconds([&] {
            document->Parse(text.c_str(), text.size());
            project = vexa::data::ProjectData::create(*document, "bench/");
        });
        // Counted before the pool is cleared, because nothing else holds the autoreleased project.
        // A failed read gives zero counts.
        read = project ? countModel(*project) : ModelCounts();
        delete document;
        // This is where the model is freed, outside the timing, so that models do not pile up over
        // the runs.
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        return ms;
    };
    auto readMatches = [&read, &expected] {
        if (read == expected)
            return true;
        expected.print("generated");
        read.print("read");
        return false;
    };
    // One untimed run of each first; then they run in the order parse, read, read, parse, so that
    // each kind is timed as often after the other's teardown as after its own, on the same machine.
    parseOnly();
    // The untimed read is checked as well, so a wrong model ends the program before any timing.
    parseAndRead();
    if (!readMatches())
        return 1;
    std::vector<double> parseTimes;
    std::vector<double> readTimes;
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        const double parseBefore = parseOnly();
        const double first = parseAndRead();
        if (!readMatches())
            return 1;
        const double second = parseAndRead();
        if (!readMatches())
            return 1;
        const double parseAfter = parseOnly();
        // Each round adds two times of each kind, so 5 runs give medians of 10 values.
        parseTimes.insert(parseTimes.end(), {parseBefore, parseAfter});
        readTimes.insert(readTimes.end(), {first, second});
        // Each read is divided by the parse next to it in time, so a slower spell of the machine
        // tends to weigh on both. A read of 300 ms beside a parse of 100 ms gives 3.00.
        ratios.insert(ratios.end(), {first / parseBefore, second / parseAfter});
    }
    expected.print("read in full");
    printTimes("RapidJSON parse alone:", parseTimes);
    printTimes("parse and read into model:", readTimes);
    std::printf("parse and read together:   %.2f x the parse (turn by turn %.2f - %.2f)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    // Measured on a separate read after the timed runs, so the heap readings take no part in the
    // times.
    const size_t model = modelBytes(text);
    // A model of 20 MB from 10 MB of text prints as 2.00 x the JSON.
    std::printf("the model holds:           %8.1f MB, %.2f x the JSON\n", model / 1048576.0,
        static_cast<double>(model) / static_cast<double>(text.size()));
    return 0;
}
