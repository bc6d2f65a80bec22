/*
 * Links the data records to the running game, falling back to the environment installed before it
 * when the project names no language.
 */
#include "GameDataEnvironment.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/GameInformationData.h"
#include "data/ProjectData.h"

namespace vexa {

void GameDataEnvironment::install()
{
    // Built on the first call only, so it captures the environment that was current before it; a
    // later call cannot make it its own fallback.
    static const GameDataEnvironment game(data::DataEnvironment::current());
    data::DataEnvironment::install(&game);
}

const char* GameDataEnvironment::mainLanguage() const
{
    // Before the project is read (and for a project without game information) the texts are English.
    const data::ProjectData* project = GameManager::getInstance()->getProjectData();
    const data::GameInformationData* information = project ? project->getGameInformation() : nullptr;
    const char* language = information ? information->getMainLanguage() : nullptr;
    return language && *language ? language : _before->mainLanguage();
}

const char* GameDataEnvironment::translate(const char* text) const
{
    return GameManager::tr(text, "");
}

void GameDataEnvironment::fileUnreadable(const std::string& file, const std::string& reason) const
{
    FileReadReport::report(file, reason);
}

} // namespace vexa
