// Plays the movies of the show-movie command, pauses the others while a movie or a picture holds
// the game, and takes each movie off when it has ended (looping movies stay with their object).
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/Retained.h"

namespace vexa {
class Movie;
class Object;
namespace data {
class ObjectCommandMovieShowData;
}
} // namespace vexa

class MovieManager : public cocos2d::Ref {
public:
    static MovieManager* getInstance();
    static void purge();

    virtual cocos2d::__Array* getMovieList() const { return _movieList.get(); }
    virtual void setMovieList(cocos2d::__Array* list) { _movieList.reset(list); }

    // One movie at the object, or one at each object it locks (position type 1).
    void addMovie(vexa::Object* object, vexa::data::ObjectCommandMovieShowData* settings);
    void update(float dt);
    void removeMovie(vexa::Object* object);
    cocos2d::__Array* getMovieArray(vexa::Object* object) const;
    bool checkGameStop() const { return getMovieCheckGameStop() != nullptr; }

private:
    MovieManager() = default;
    // The first movie whose command stops the game, or null.
    vexa::Movie* getMovieCheckGameStop() const;
    void removeMovie(vexa::Movie* movie);

    static MovieManager* _movieManager;
    vexa::data::Retained<cocos2d::__Array> _movieList;
};
