#pragma once

#include "data/DataEnvironment.h"

namespace vexa {

/**
 * The running game's side of what the data records need: the texts are in the main language of
 * the game information (the debug menu may change it), the runtime's own texts pass through the
 * game's translation, and files the records could not read are told to the user (FileReadReport).
 */
class GameDataEnvironment : public data::DataEnvironment {
public:
    /** Installs the one game environment in front of the current one (once). */
    static void install();

    const char* mainLanguage() const override;
    const char* translate(const char* text) const override;
    void fileUnreadable(const std::string& file, const std::string& reason) const override;

private:
    explicit GameDataEnvironment(const data::DataEnvironment& before) : _before(&before) {}

    const data::DataEnvironment* _before;
};

} // namespace vexa
