// Reading a large project into the data model, timed against RapidJSON's parse of the same text
// alone. Generates a project JSON of about 10 MB (objects with actions, commands and links; scenes
// with tiles and parts), then reports the median of several runs of each, and the heap the
// finished model holds against the size of the JSON text.
//   data_bench [megabytes] [runs]
#include "data/ProjectData.h"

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
    const auto& kind = kinds[id % 8];
    out.StartObject();
    member(out, "id", id);
    member(out, "commandType", kind.kind);
    member(out, "ignored", false);
    member(out, "instanceConfigurable", id % 5 == 0);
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
        out.Int(link % 8 + 1);
        out.EndArray();
        member(out, "changeConditionType", 0);
        out.Key("linkConditionList");
        out.StartArray();
        for (int condition = 1; condition <= 3; ++condition) {
            out.StartObject();
            member(out, "id", condition);
            member(out, "type", 7);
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

std::string generateProject(size_t targetBytes)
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
    while (buffer.GetSize() < targetBytes * 3 / 4)
        writeObject(out, ++objects);
    out.EndArray();
    out.Key("sceneList");
    out.StartArray();
    int scenes = 0;
    while (buffer.GetSize() < targetBytes)
        writeScene(out, ++scenes);
    out.EndArray();
    out.EndObject();
    std::printf("generated %d objects and %d scenes, %.1f MB\n", objects, scenes, buffer.GetSize() / 1048576.0);
    return std::string(buffer.GetString(), buffer.GetSize());
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Processor time of this process in milliseconds: other work on a shared machine does not count.
template <class Run>
double cpuMilliseconds(const Run& run)
{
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
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    const size_t before = mallinfo2().uordblks;
    vexa::data::ProjectData* project = vexa::data::ProjectData::create(document, "bench/");
    if (!project)
        return 0;
    project->retain();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    const size_t after = mallinfo2().uordblks;
    project->release();
    return after - before;
}

} // namespace

int main(int argc, char** argv)
{
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string text = generateProject(megabytes * 1024 * 1024);

    // Only the parse and the read are timed: the document's and the model's teardown come after.
    bool complete = true;
    auto parseOnly = [&text] {
        auto* document = new rapidjson::Document();
        const double ms = cpuMilliseconds([&] { document->Parse(text.c_str(), text.size()); });
        delete document;
        return ms;
    };
    auto parseAndRead = [&text, &complete] {
        auto* document = new rapidjson::Document();
        vexa::data::ProjectData* project = nullptr;
        const double ms = cpuMilliseconds([&] {
            document->Parse(text.c_str(), text.size());
            project = vexa::data::ProjectData::create(*document, "bench/");
        });
        complete = complete && project && project->getObjectList()->count() > 0;
        delete document;
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        return ms;
    };
    // One untimed run of each first; then they run in the order parse, read, read, parse, so that
    // each kind is timed as often after the other's teardown as after its own, on the same machine.
    parseOnly();
    parseAndRead();
    std::vector<double> parseTimes;
    std::vector<double> readTimes;
    for (int i = 0; i < runs; ++i) {
        parseTimes.push_back(parseOnly());
        readTimes.push_back(parseAndRead());
        readTimes.push_back(parseAndRead());
        parseTimes.push_back(parseOnly());
    }
    if (!complete) {
        std::printf("the generated project was not read\n");
        return 1;
    }
    const double parse = median(parseTimes);
    const double total = median(readTimes);
    std::printf("RapidJSON parse alone:     %8.1f ms processor time (median of %d)\n", parse, 2 * runs);
    std::printf("parse and read into model: %8.1f ms processor time (median of %d)\n", total, 2 * runs);
    std::printf("reading the model adds:    %8.1f ms, %.2f x the parse\n", total - parse, (total - parse) / parse);
    std::printf("parse and read together:   %.2f x the parse\n", total / parse);
    const size_t model = modelBytes(text);
    std::printf("the model holds:           %8.1f MB, %.2f x the JSON\n", model / 1048576.0,
        static_cast<double>(model) / static_cast<double>(text.size()));
    return 0;
}
