#pragma once

#include "data/DataEnvironment.h"

namespace vexa {

/**
 * The running game's side of what the data records need: files they could not read are told
 * to the user (FileReadReport); languages and texts stay with the environment it replaced.
 */
class GameDataEnvironment : public data::DataEnvironment {
public:
    /** Installs the one game environment in front of the current one (once). */
    static void install();

    const char* mainLanguage() const override { return _before->mainLanguage(); }
    const char* translate(const char* text) const override { return _before->translate(text); }
    void fileUnreadable(const std::string& file, const std::string& reason) const override;

private:
    explicit GameDataEnvironment(const data::DataEnvironment& before) : _before(&before) {}

    const data::DataEnvironment* _before;
};

} // namespace vexa
