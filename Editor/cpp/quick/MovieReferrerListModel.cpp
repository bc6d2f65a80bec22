/*
 * Passes a movie id to the base list's changeOwner, which gets the change signal.
 */
#include "MovieReferrerListModel.h"

MovieReferrerListModel::MovieReferrerListModel(QObject *parent)
    : ResourceReferrerListModel(parent)
{
    refresh();
}

void MovieReferrerListModel::setMovieId(int movieId)
{
    changeOwner(&mMovieId, movieId, &MovieReferrerListModel::movieIdChanged);
}
