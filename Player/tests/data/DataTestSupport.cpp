/*
 * Turns test JSON into documents, loads the fixture project once and makes plain maps readable as
 * a script object. parse serves single texts and the fixture alike, and fixtureProject builds on
 * fixtureJson. Both fixture functions keep their result in a local static, so the first call does
 * the work and later tests share it; a test that changed the project would affect those after it.
 * property and element wrap a nested object in a SharedScriptObject, which forwards every read to
 * it.
 */
#include "DataTestSupport.h"

#include "data/ProjectData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace datatest {
namespace {

// A copy that the records can read while the original stays in its map.
class SharedScriptObject : public vexa::data::ScriptObject {
public:
    // Shares ownership instead of copying values. The caller can destroy its wrapper freely, and
    // later changes to the nested object show through it.
    explicit SharedScriptObject(std::shared_ptr<MapScriptObject> object) : _object(std::move(object)) {}
    bool readInt(const char* name, int& out) const override { return _object->readInt(name, out); }
    bool readBool(const char* name, bool& out) const override { return _object->readBool(name, out); }
    bool readDouble(const char* name, double& out) const override { return _object->readDouble(name, out); }
    bool readText(const char* name, std::string& out) const override { return _object->readText(name, out); }
    bool readScriptText(const char* name, std::string& out) const override { return _object->readScriptText(name, out); }
    std::unique_ptr<ScriptObject> property(const char* name) const override { return _object->property(name); }
    bool isArray() const override { return _object->isArray(); }
    unsigned length() const override { return _object->length(); }
    std::unique_ptr<ScriptObject> element(unsigned index) const override { return _object->element(index); }

private:
    std::shared_ptr<MapScriptObject> _object;
};

// Leaves out untouched when the name is missing. The presets of script records depend on this:
// moveDistance stays 128 because nothing overwrites it.
template <class T>
bool lookUp(const std::map<std::string, T>& values, const char* name, T& out)
{
    auto found = values.find(name);
    if (found == values.end())
        return false;
    out = found->second;
    return true;
}

} // namespace

rapidjson::Document parse(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    // Without this a mistyped test text would give a null document, whose members all read as
    // missing, and checks for defaults could pass by accident.
    if (document.HasParseError())
        throw std::runtime_error("test JSON does not parse: " + text);
    return document;
}

std::string fixtureFolder()
{
    // Set by the build, so the folder is found whatever the compiler makes of source paths.
    return PLAYER_TEST_FIXTURE_DIR;
}

const rapidjson::Document& fixtureJson()
{
    // If the file cannot be opened, the text is empty and parse throws. The static then stays
    // unset, and the next call tries again.
    static const rapidjson::Document document = [] {
        std::ifstream file(fixtureFolder() + "project.json");
        std::stringstream text;
        text << file.rdbuf();
        return parse(text.str());
    }();
    return document;
}

vexa::data::ProjectData* fixtureProject()
{
    static vexa::data::ProjectData* project = [] {
        vexa::data::ProjectData* read = vexa::data::ProjectData::create(fixtureJson(), fixtureFolder());
        // Keeps a reference for the rest of the run, so the project outlives cocos2d's autorelease
        // pool.
        read->retain();
        return read;
    }();
    return project;
}

bool MapScriptObject::readInt(const char* name, int& out) const { return lookUp(ints, name, out); }
bool MapScriptObject::readBool(const char* name, bool& out) const { return lookUp(bools, name, out); }
bool MapScriptObject::readDouble(const char* name, double& out) const { return lookUp(doubles, name, out); }
bool MapScriptObject::readText(const char* name, std::string& out) const { return lookUp(texts, name, out); }

std::unique_ptr<vexa::data::ScriptObject> MapScriptObject::property(const char* name) const
{
    // A missing name gives nullptr, which is how a record can tell it from a nested object without
    // properties.
    auto found = objects.find(name);
    if (found == objects.end())
        return nullptr;
    return std::make_unique<SharedScriptObject>(found->second);
}

std::unique_ptr<vexa::data::ScriptObject> MapScriptObject::element(unsigned index) const
{
    // An index equal to the length is already outside and gives nullptr.
    if (index >= elements.size())
        return nullptr;
    return std::make_unique<SharedScriptObject>(elements[index]);
}

} // namespace datatest
