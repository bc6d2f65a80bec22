/*
 * Keeps the list of shown movies and drives them through it. addMovie() creates the movies, hangs
 * their nodes under the holder of their layer and lists them. update() advances or pauses each
 * listed movie, then removes those that have ended. Removal detaches the nodes, lifts the stops
 * and drops the list entry, so a movie that is not listed gets no updates and its stops are never
 * lifted here.
 */
#include "media/MovieManager.h"

#include "FileReadReport.h"
#include "animation/Player.h"
#include "data/ObjectCommandMovieShowData.h"
#include "media/ImageManager.h"
#include "media/MediaList.h"
#include "media/Movie.h"

#include <new>

using vexa::MediaList;
using vexa::Movie;

MovieManager* MovieManager::_movieManager = nullptr;

MovieManager* MovieManager::getInstance()
{
    if (!_movieManager) {
        _movieManager = new (std::nothrow) MovieManager();
        if (_movieManager)
            _movieManager->setMovieList(cocos2d::__Array::create());
    }
    return _movieManager;
}

// Clears the pointer too, so a later getInstance() builds a new manager with an empty list.
void MovieManager::purge()
{
    if (_movieManager)
        _movieManager->release();
    _movieManager = nullptr;
}

void MovieManager::addMovie(vexa::Object* object, vexa::data::ObjectCommandMovieShowData* settings)
{
    if (!object || !settings || settings->getMovieId() < 0)
        return;
    cocos2d::__Array* created = MediaList::create<Movie>(object, settings);
    for (ssize_t i = 0; i < created->count(); ++i) {
        auto* movie = static_cast<Movie*>(created->getObjectAtIndex(i));
        // An object without a player leaves the backside flag at its default, false.
        if (vexa::Player* player = object->getPlayer())
            movie->setObjectBackside(player->getTimelineBackside(settings->getConnectId()));
        movie->getVideoSprite()->setLocalZOrder(object->getLocalZOrder());
        // A movie with no layer to show it on is never listed: it set no waits either.
        if (movie->getLayerId() < 0)
            continue;
        if (cocos2d::Node* holder = vexa::ShownMedia::holder(movie->getLayerId())) {
            // The plate goes in before the sprite, so that at equal z order it is drawn behind the
            // movie.
            if (movie->getFillBlackNode())
                holder->addChild(movie->getFillBlackNode());
            holder->addChild(movie->getVideoSprite());
        }
        // Listed even when no holder was found: the movie may have put stops on, and only its
        // removal from the list takes them off.
        getMovieList()->addObject(movie);
    }
}

Movie* MovieManager::getMovieCheckGameStop() const
{
    return MediaList::first<Movie>(getMovieList(), [](Movie* movie) { return movie->getMovieShowData()->getStopGame(); });
}

void MovieManager::update(float dt)
{
    Movie* stopper = getMovieCheckGameStop();
    // With a stopping movie, that one alone advances, even if a picture stops the game as well.
    // With only a picture stopping, stopper is null and every movie pauses.
    const bool stopped = stopper || ImageManager::getInstance()->checkGameStop();
    // Walks a copy, so the indexes stay valid if the list changes during an update.
    cocos2d::__Array* movies = cocos2d::__Array::createWithArray(getMovieList());
    for (ssize_t i = 0; i < movies->count(); ++i) {
        auto* movie = static_cast<Movie*>(movies->getObjectAtIndex(i));
        if (!stopped || movie == stopper) {
            if (movie->isPause())
                movie->resume();
            movie->update(dt);
        } else if (!movie->isPause()) {
            movie->pause();
        }
    }
    // Searches afresh after each removal, as the list has changed. The loop ends only because
    // addMovie() lists no layer id below 0: removeMovie() would leave such a movie in the list and
    // it would be found again.
    while (Movie* ended = MediaList::first<Movie>(getMovieList(), [](Movie* movie) { return movie->isEnd(); })) {
        // Reported before the removal, which may free the movie whose file name and id are read
        // here.
        if (ended->getVideoSprite()->hasFailed())
            vexa::FileReadReport::report(ended->getVideoSprite()->getFilename(),
                                         "the movie " + std::to_string(ended->getMovieData()->getId()) +
                                             ": libvlc cannot open or decode it");
        removeMovie(ended);
    }
}

void MovieManager::removeMovie(Movie* movie)
{
    if (movie->getLayerId() < 0)
        return;
    if (cocos2d::Node* holder = vexa::ShownMedia::holder(movie->getLayerId())) {
        if (movie->getFillBlackNode())
            holder->removeChild(movie->getFillBlackNode(), true);
        holder->removeChild(movie->getVideoSprite(), true);
    }
    // The stops come off while the list still holds the movie; dropping the entry first could
    // destroy it.
    movie->releaseStops(vexa::ShownMedia::placementOf(movie->getMovieShowData()));
    getMovieList()->removeObject(movie);
}

void MovieManager::removeMovie(vexa::Object* object)
{
    auto ofObject = [object](Movie* movie) { return movie->getObject() == object; };
    while (Movie* movie = MediaList::first<Movie>(getMovieList(), ofObject))
        removeMovie(movie);
}

cocos2d::__Array* MovieManager::getMovieArray(vexa::Object* object) const
{
    return MediaList::ofObject(getMovieList(), object);
}
