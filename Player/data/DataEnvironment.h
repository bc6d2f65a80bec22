// What the data records need from the running game: the project's main language and the
// translation of the runtime's own interface texts. The game manager installs its own; until
// then the records see English texts and the main language "en_US".
#pragma once

namespace vexa {
namespace data {

class DataEnvironment {
public:
    virtual ~DataEnvironment() = default;

    virtual const char* mainLanguage() const = 0;
    // An interface text of the runtime (English source) in the player's language.
    virtual const char* translate(const char* text) const = 0;

    static const DataEnvironment& current();
    // The environment must outlive its installation; null restores the default.
    static void install(const DataEnvironment* environment);
};

} // namespace data
} // namespace vexa
