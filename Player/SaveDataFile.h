#pragma once

#include <rapidjson/document.h>

#include <string>

namespace vexa {

/**
 * The save files of the game: one compact JSON document per numbered slot, "play_<slot>.json" in
 * the save folder. Writes replace a file only once the new one is complete; a file that is not a
 * save document the runtime wrote reads as no save.
 */
class SaveDataFile {
public:
    static std::string slotPath(const std::string& folder, int slot);

    /** Reads and checks the slot's document; false (and out untouched) for none or a broken one, which is reported. */
    static bool read(const std::string& folder, int slot, rapidjson::Document& out);
    /** Whether the document has the members and kinds a save needs. */
    static bool isValid(const rapidjson::Value& document);
    /** Writes the document, creating the folder when needed; false when nothing was written. */
    static bool write(const std::string& folder, int slot, const rapidjson::Value& document);
    /** Copies the source slot's file over the destination's; false when there was nothing to copy. */
    static bool copy(const std::string& folder, int source, int destination);
    static bool remove(const std::string& folder, int slot);
};

} // namespace vexa
