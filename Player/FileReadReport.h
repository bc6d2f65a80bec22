#pragma once

#include <string>

namespace vexa {

/**
 * Tells the user about a game file that could not be read or decoded: a line on the standard
 * error stream and one in the action log, naming the file and the reason. Each problem is told
 * once per load of the project, however often the file is asked for.
 */
class FileReadReport {
public:
    /** A project load begins: what earlier loads told belongs to them. */
    static void beginLoad();
    static void report(const std::string& file, const std::string& reason);
    /** A file that was read, with something about it the user should know; told once per load as well. */
    static void notice(const std::string& file, const std::string& text);
    /** Writes what was told so far into the action log again, for a log just started anew. */
    static void repeatToActionLog();
    /** Why a picture file gave no image: missing, unreadable, of an unknown format or undecodable. */
    static std::string pictureProblem(const std::string& file);
};

} // namespace vexa
