/*
 * Reads one XML file into a tinyxml2 document, charging its size to a budget shared by the
 * project's files, and converts element text into numbers, pairs, lists and paths. Refusals end in
 * fail, which throws LoadError, while parseFloat and versionNumber report through their return
 * value. A missing element and an empty one both read as "", which is what makes numberOr and
 * pairOr take their fallback.
 */
#include "SsXmlReader.h"

#include "SsProject.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ssxml {

[[noreturn]] void fail(const std::string &reason)
{
    throw LoadError { reason };
}

std::string text(const XMLElement *parent, const char *name)
{
    const XMLElement *element = parent ? parent->FirstChildElement(name) : nullptr;
    const char *value = element ? element->GetText() : nullptr;
    return value ? value : "";
}

bool parseFloat(const char *begin, float *value, const char **end)
{
    char *stop = nullptr;
    const double number = std::strtod(begin, &stop);
    // Comparing the number with itself rejects NaN, and the 1e30 bounds reject infinities and keep
    // the cast within float's range.
    if (stop == begin || !(number == number) || number > 1e30 || number < -1e30)
        return false;
    *value = static_cast<float>(number);
    *end = stop;
    return true;
}

float number(const std::string &value, const std::string &where)
{
    float result = 0;
    const char *end = nullptr;
    if (!parseFloat(value.c_str(), &result, &end))
        fail(where + ": \"" + value + "\" is not a number");
    return result;
}

float numberOr(const XMLElement *parent, const char *name, float fallback, const std::string &where)
{
    const std::string value = text(parent, name);
    return value.empty() ? fallback : number(value, where + " " + name);
}

int integerIn(const XMLElement *parent, const char *name, int fallback, int low, int high, const std::string &where)
{
    const float value = numberOr(parent, name, static_cast<float>(fallback), where);
    // Tested while still a float, so a huge value is refused before the conversion to int. The
    // fallback passes the same test and must lie in the range too.
    if (value < low || value > high)
        fail(where + ": " + name + " " + std::to_string(static_cast<long long>(value)) + " is outside "
             + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(value);
}

SsVector2 pair(const std::string &value, const std::string &where)
{
    SsVector2 result;
    const char *end = nullptr;
    // The second parse starts where the first stopped, and strtod skips leading spaces: "3 -4"
    // gives x 3, y -4, while "3" alone fails.
    if (!parseFloat(value.c_str(), &result.x, &end) || !parseFloat(end, &result.y, &end))
        fail(where + ": \"" + value + "\" is not a pair of numbers");
    return result;
}

SsVector2 pairOr(const XMLElement *parent, const char *name, SsVector2 fallback, const std::string &where)
{
    const std::string value = text(parent, name);
    return value.empty() ? fallback : pair(value, where + " " + name);
}

// The parent must not be null; a parent without the list gives an empty vector.
std::vector<std::string> valueList(const XMLElement *parent, const char *name)
{
    std::vector<std::string> values;
    const XMLElement *list = parent->FirstChildElement(name);
    for (const XMLElement *item = list ? list->FirstChildElement("value") : nullptr; item;
         item = item->NextSiblingElement("value")) {
        if (values.size() >= static_cast<size_t>(SsProjectLimits::kMaxFiles))
            fail(std::string("the list ") + name + " is too long");
        // An empty item is kept as "", so later items keep their positions.
        values.push_back(item->GetText() ? item->GetText() : "");
    }
    return values;
}

int versionNumber(const XMLElement *root)
{
    const char *version = root->Attribute("version");
    int major = 0, minor = 0, patch = 0;
    // Two parts are enough: "1.2" gives 10200 and "1.02.03" gives 10203.
    if (!version || std::sscanf(version, "%d.%d.%d", &major, &minor, &patch) < 2)
        return -1;
    return major * 10000 + minor * 100 + patch;
}

std::string confinedPath(const std::string &folder, const std::string &base, const std::string &name)
{
    const std::string relative = base.empty() ? name : base + "/" + name;
    // The empty name is tested first because front() needs at least one character.
    if (name.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos)
        fail("the file name \"" + relative + "\" is not a name inside the project's folder");
    std::stringstream parts(relative);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Whole components are compared, so "a/../b" is refused but "a..b" passes.
        if (part == "..")
            fail("the file name \"" + relative + "\" leads out of the project's folder");
    }
    return folder + "/" + relative;
}

Document::Document(const std::string &path, const char *rootName, ReadBudget &budget)
{
    // Opened at its end so that tellg yields the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        fail("the file \"" + path + "\" is missing or cannot be read");
    const std::streamoff size = file.tellg();
    if (size < 0 || size > SsProjectLimits::kMaxFileBytes)
        fail("the file \"" + path + "\" is larger than " + std::to_string(SsProjectLimits::kMaxFileBytes) + " bytes");
    // Charged before the buffer is allocated, so a file that overruns the budget is refused
    // unread.
    budget.bytesLeft -= size;
    if (budget.bytesLeft < 0)
        fail("the project's files together are larger than " + std::to_string(SsProjectLimits::kMaxProjectBytes)
             + " bytes (at \"" + path + "\")");
    std::string bytes(static_cast<size_t>(size), '\0');
    file.seekg(0);
    file.read(&bytes[0], size);
    if (_document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
        fail("the file \"" + path + "\" is not well-formed XML: " + (_document.ErrorStr() ? _document.ErrorStr() : ""));
    // The element belongs to _document, so the pointer is valid only as long as this object lives.
    _root = _document.FirstChildElement(rootName);
    if (!_root)
        fail("the file \"" + path + "\" has no " + rootName + " element");
}

uint8_t hexByte(const std::string &digits, size_t at, const std::string &where)
{
    char *end = nullptr;
    // The position must not exceed the text's length, or substr throws std::out_of_range instead
    // of LoadError. At 2, "FF80" gives 128.
    const std::string two = digits.substr(at, 2);
    const long value = std::strtol(two.c_str(), &end, 16);
    if (two.size() != 2 || *end)
        fail(where + ": \"" + digits + "\" is not a colour");
    return static_cast<uint8_t>(value);
}

} // namespace ssxml
