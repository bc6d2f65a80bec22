#pragma once

#include <rapidjson/document.h>

#include <map>
#include <vector>

namespace cocos2d {
class DrawNode;
}

namespace vexa {

class ParticleGroup;

/**
 * The particle preview of the editor's animation pages, played in the running scene. The editor
 * sends the emitters' parameters by particle layer id (an edit sends only what changed), which
 * layers run and in which order, and the scene layer to show them in; the emitters stand where
 * the parameters put them, measured from the top-left corner of what the camera shows when the
 * preview plays. Start, pause and stop work as the preview's buttons; on request every live
 * particle's wall box is outlined.
 *
 * The running layers, the scene layer index, the show-box flag and the outline live in the
 * particle manager (its layer list, layer index, show-box flag and bounding-box list); the preview
 * keeps only the parameters and where it stands in play.
 */
class ParticlePreview {
public:
    ParticlePreview() = default;
    ~ParticlePreview();
    ParticlePreview(const ParticlePreview&) = delete;
    ParticlePreview& operator=(const ParticlePreview&) = delete;

    /** The scene layer by its index (0 the first layer). */
    void setLayerIndex(int layerIndex);
    /** The particle layer ids that run, in the order given. */
    void setLayers(const rapidjson::Value& layerIds);
    /** Members named by the layer id in decimal, each holding parameters that replace the stored ones. */
    void setParameters(const rapidjson::Value& parameters);
    void setShowBox(bool show);
    /** Resumes a paused preview; otherwise plays it from its start. */
    void start();
    void pause();
    void stop();
    /** Once per frame; true once when a played preview has run out by itself. */
    bool update();

    /** The emitters playing; null while the preview is stopped. */
    ParticleGroup* getGroup() const { return _group; }
    /** The particles' outlines; null until boxes were first asked for. */
    cocos2d::DrawNode* getBoxes() const;

private:
    // A change shows at once while playing; a paused preview takes it when it is resumed.
    void changed();
    void play();
    void removeGroup();
    // The emitters of the group stand for these layers, in order.
    void applyTextures(const std::vector<int>& layerIds);
    void drawBoxes();

    std::map<int, rapidjson::Document> _parameters;
    bool _playing = false;
    bool _paused = false;
    bool _changedWhilePaused = false;
    ParticleGroup* _group = nullptr;
};

} // namespace vexa
