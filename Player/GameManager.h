#pragma once

#include "base/CCRef.h"

#include <string>

namespace vexa {
namespace data {
class PlayData;
class ProjectData;
} // namespace data
} // namespace vexa

/**
 * The runtime's central singleton: the loaded project, its play state and the program's
 * identity. Created on first use during launch, freed by purge at shutdown.
 */
class GameManager : public cocos2d::Ref {
public:
    static GameManager* getInstance();
    /** Tears the runtime down and frees the manager; nothing when it does not exist. */
    static void purge();

    /** The folder of a project data file: the path up to its second-to-last '/', or empty. */
    static std::string getProjectPathFromProjectFile(const std::string& path);

    /**
     * Reads the project data file through the file access (decrypted when stored encrypted).
     * When it parses into a project, the project (kept when one is loaded already) gets new
     * play data; a missing, unparsable or incomplete file changes nothing. True when the
     * manager has project data afterwards.
     */
    bool loadJsonFile(const std::string& path);

    vexa::data::ProjectData* getProjectData() const { return _projectData; }
    void setProjectData(vexa::data::ProjectData* projectData);
    vexa::data::PlayData* getPlayData() const { return _playData; }
    void setPlayData(vexa::data::PlayData* playData);
    const std::string& getProjectFilePath() const { return _projectFilePath; }
    void setProjectFilePath(const std::string& path) { _projectFilePath = path; }
    const std::string& getAppName() const { return _appName; }
    void setAppName(const std::string& name) { _appName = name; }
    const std::string& getAppVersion() const { return _appVersion; }
    void setAppVersion(const std::string& version) { _appVersion = version; }
    std::string getEditorLocale() const { return _editorLocale; }
    void setEditorLocale(std::string locale) { _editorLocale = std::move(locale); }

protected:
    GameManager() = default;
    ~GameManager() override;

private:
    vexa::data::ProjectData* _projectData = nullptr;
    vexa::data::PlayData* _playData = nullptr;
    std::string _projectFilePath;
    std::string _appName;
    std::string _appVersion;
    std::string _editorLocale;
};
