/*
 * Turns a show-movie command into a running VideoSprite, with a black plate when the command asks
 * for one. create() hands out a movie only after init() has settled its record, size, position,
 * layer and stops in that order. The manager then attaches the nodes and calls update(). The
 * playback methods forward to the sprite without a null test, so they need an init() that
 * succeeded.
 */
#include "media/Movie.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/ProjectData.h"
#include "scene/PrimitiveManager.h"
#include "scene/Scene.h"

#include <new>
#include <string>

namespace vexa {

Movie* Movie::create(Object* object, data::ObjectCommandMovieShowData* settings)
{
    auto* movie = new (std::nothrow) Movie();
    if (movie && movie->init(object, settings)) {
        movie->autorelease();
        return movie;
    }
    delete movie;
    return nullptr;
}

bool Movie::init(Object* object, data::ObjectCommandMovieShowData* settings)
{
    GameManager* game = GameManager::getInstance();
    data::ProjectData* project = game->getProjectData();
    if (!object || !settings || !project)
        return false;
    setObject(object);
    setMovieShowData(settings);
    data::MovieData* movie = project->getMovieData(settings->getMovieId());
    if (!movie) {
        if (settings->getMovieId() > 0)
            tellMissing(object, "movie", settings->getMovieId());
        return false;
    }
    setMovieData(movie);
    // The size comes whole from the movie record or whole from the command, never one side from
    // each. 0 x 0 passes the check below and stands for the window's size.
    const bool recordSize = settings->getDefaultSize();
    const int width = recordSize ? movie->getWidth() : settings->getWidth();
    const int height = recordSize ? movie->getHeight() : settings->getHeight();
    const cocos2d::Size size(static_cast<float>(width), static_cast<float>(height));
    // Sizes from the project: the frame buffer is allocated from them.
    const std::string problem = VideoSprite::frameSizeProblem(size);
    if (!problem.empty()) {
        const std::string record =
            recordSize ? "the movie " + std::to_string(movie->getId())
                       : "a show-movie command of the object "
                             + std::to_string(object->getObjectData() ? object->getObjectData()->getId() : 0);
        FileReadReport::report(game->getProjectFilePath(), record + ": " + problem);
        return false;
    }
    const Placement placement = placementOf(settings);
    cocos2d::Vec2 at;
    // Everything that can fail comes before start(): a missing connection point or an empty file
    // name must end here, while no object or scene waits for this movie yet.
    if (!position(object, placement, size, at) || !movie->getFilename() || !*movie->getFilename())
        return false;
    VideoSprite* sprite = VideoSprite::createWithFilename(movie->getFilename(), size, settings->getLoop());
    if (!sprite)
        return false;
    setVideoSprite(sprite);
    sprite->setPosition(at);
    // Sets the layer id that the next test reads, and may put waits on the objects and the scene.
    // Nothing after this returns false, because a failed init() would leave those waits on.
    start(placement, at);
    // A movie that no layer shows is never listed nor freed by the manager: it must not sound.
    if (getLayerId() >= 0)
        play();
    Scene* scene = game->getCurrentScene();
    if (settings->getFillBlack() && scene) {
        // The plate covers the whole scene from its origin corner, whatever the size of the movie.
        // A plate that could not be made leaves the node null, which the manager tests for.
        const cocos2d::Size sceneSize = project->getSceneSize(scene->getSceneData());
        PrimitiveNode* plate = PrimitiveManager::getInstance()->createPlate(0.0f, 0.0f, sceneSize.width, sceneSize.height,
                                                                            cocos2d::Color4F(0.0f, 0.0f, 0.0f, 1.0f));
        if (plate)
            plate->setAnchorPoint(cocos2d::Vec2::ZERO);
        setFillBlackNode(plate);
    }
    return true;
}

// Position types 0 and 1 follow their object on each update; a movie placed on the scene keeps the
// position from init().
void Movie::update(float dt)
{
    getVideoSprite()->update(dt);
    const int type = getMovieShowData()->getPositionType();
    if (type == kPositionObject || type == kPositionLockedObject)
        getVideoSprite()->setPosition(followedPosition());
}

void Movie::play()
{
    // Both volumes are percentages, so a movie at 80 under a command at 50 plays at 80 * 50 * 0.01
    // = 40.
    getVideoSprite()->play(static_cast<float>(getMovieData()->getVolume() * getMovieShowData()->getVolume()) * 0.01f);
}

void Movie::stop()
{
    getVideoSprite()->stop();
}

void Movie::pause()
{
    getVideoSprite()->pause();
}

void Movie::resume()
{
    getVideoSprite()->resume();
}

// A looping movie at the end of a pass does not count as ended, since the sprite's update() starts
// it again.
bool Movie::isEnd() const
{
    // A file libvlc could not play has ended even when it was to loop.
    return getVideoSprite()->getState() == VideoSprite::kStateEndReached &&
           (!getMovieShowData()->getLoop() || getVideoSprite()->hasFailed());
}

bool Movie::isPause() const
{
    return getVideoSprite()->isPause();
}

} // namespace vexa
