// What the readers of the project's files share: a bounded, well-formed XML document, and the
// element readers that refuse a value out of its bounds with a reason naming where it is.
#ifndef SSXMLREADER_H
#define SSXMLREADER_H

#include "SsTypes.h"

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ssxml {

using tinyxml2::XMLElement;

struct LoadError {
    std::string reason;
};

[[noreturn]] void fail(const std::string &reason);

std::string text(const XMLElement *parent, const char *name);
bool parseFloat(const char *begin, float *value, const char **end);
float number(const std::string &value, const std::string &where);
float numberOr(const XMLElement *parent, const char *name, float fallback, const std::string &where);
// A whole number within [low, high].
int integerIn(const XMLElement *parent, const char *name, int fallback, int low, int high, const std::string &where);
SsVector2 pair(const std::string &value, const std::string &where);
SsVector2 pairOr(const XMLElement *parent, const char *name, SsVector2 fallback, const std::string &where);
std::vector<std::string> valueList(const XMLElement *parent, const char *name);
// "M.mm.pp" as M * 10000 + mm * 100 + pp; -1 without one.
int versionNumber(const XMLElement *root);
// A name from the files stays inside the project's folder.
std::string confinedPath(const std::string &folder, const std::string &base, const std::string &name);
// Two hex digits of the text from the position.
uint8_t hexByte(const std::string &digits, size_t at, const std::string &where);

// The bytes every file of one project may take together.
struct ReadBudget {
    long long bytesLeft;
};

class Document {
public:
    // Takes the file's size from the budget.
    Document(const std::string &path, const char *rootName, ReadBudget &budget);
    const XMLElement *root() const { return _root; }

private:
    tinyxml2::XMLDocument _document;
    const XMLElement *_root = nullptr;
};

} // namespace ssxml

#endif // SSXMLREADER_H
