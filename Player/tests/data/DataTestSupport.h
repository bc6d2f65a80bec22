// Shared helpers of the data model tests: JSON text to values, the fixture project, and a plug-in
// script object made of plain maps.
#pragma once

#include "data/ScriptObject.h"

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::data {
class ProjectData;
}

namespace datatest {

// Parses text, which must be valid JSON (the tests' own texts).
rapidjson::Document parse(const std::string& text);

// The folder of the fixture project, ending in "/".
std::string fixtureFolder();
// The fixture project's JSON.
const rapidjson::Document& fixtureJson();
// The fixture project, read once and kept for the whole run.
vexa::data::ProjectData* fixtureProject();

// A script object with int, bool, double and text properties, nested objects and array elements.
class MapScriptObject : public vexa::data::ScriptObject {
public:
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::map<std::string, double> doubles;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::shared_ptr<MapScriptObject>> objects;
    std::vector<std::shared_ptr<MapScriptObject>> elements;
    bool array = false;

    bool readInt(const char* name, int& out) const override;
    bool readBool(const char* name, bool& out) const override;
    bool readDouble(const char* name, double& out) const override;
    bool readText(const char* name, std::string& out) const override;
    // The texts as they are: the map holds no numbers or nulls as texts.
    bool readScriptText(const char* name, std::string& out) const override { return readText(name, out); }
    std::unique_ptr<vexa::data::ScriptObject> property(const char* name) const override;
    bool isArray() const override { return array; }
    unsigned length() const override { return static_cast<unsigned>(elements.size()); }
    std::unique_ptr<vexa::data::ScriptObject> element(unsigned index) const override;
};

} // namespace datatest
