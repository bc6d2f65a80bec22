// One movie played by the show-movie command: at an object, at a locked object or on the screen,
// optionally over a black plate, optionally stopping the objects or the game while it plays.
#pragma once

#include "data/MovieData.h"
#include "data/ObjectCommandMovieShowData.h"
#include "media/ShownMedia.h"
#include "media/VideoSprite.h"
#include "scene/PrimitiveNode.h"

namespace vexa {

class Movie : public ShownMedia {
public:
    static Movie* create(Object* object, data::ObjectCommandMovieShowData* settings);

    virtual void update(float dt);
    // Plays at the movie's volume times the command's volume, both in percent.
    void play();
    void stop();
    void pause();
    void resume();
    // Ended and not looping.
    bool isEnd() const;
    bool isPause() const;

    virtual VideoSprite* getVideoSprite() const { return _videoSprite.get(); }
    virtual void setVideoSprite(VideoSprite* sprite) { _videoSprite.reset(sprite); }
    virtual data::ObjectCommandMovieShowData* getMovieShowData() const { return _movieShowData.get(); }
    virtual void setMovieShowData(data::ObjectCommandMovieShowData* settings) { _movieShowData.reset(settings); }
    virtual data::MovieData* getMovieData() const { return _movieData.get(); }
    virtual void setMovieData(data::MovieData* movie) { _movieData.reset(movie); }
    virtual PrimitiveNode* getFillBlackNode() const { return _fillBlackNode.get(); }
    virtual void setFillBlackNode(PrimitiveNode* node) { _fillBlackNode.reset(node); }

protected:
    Movie() = default;
    virtual bool init(Object* object, data::ObjectCommandMovieShowData* settings);

private:
    data::Retained<VideoSprite> _videoSprite;
    data::Retained<data::ObjectCommandMovieShowData> _movieShowData;
    data::Retained<data::MovieData> _movieData;
    data::Retained<PrimitiveNode> _fillBlackNode;
};

} // namespace vexa
