// What the data records need from the running game: the project's main language, the
// translation of the runtime's own interface texts, and someone to tell of a file they could not
// read. The game manager installs its own; until
// then the records see English texts and the main language "en_US".
#pragma once

#include <string>

namespace vexa {
namespace data {

class DataEnvironment {
public:
    virtual ~DataEnvironment() = default;

    virtual const char* mainLanguage() const = 0;
    // An interface text of the runtime (English source) in the player's language.
    virtual const char* translate(const char* text) const = 0;
    // A file of the game that could not be read, and why; the default tells no one.
    virtual void fileUnreadable(const std::string& file, const std::string& reason) const;

    static const DataEnvironment& current();
    // The environment must outlive its installation; null restores the default.
    static void install(const DataEnvironment* environment);
};

} // namespace data
} // namespace vexa
