#ifndef MOVIEREFERRERLISTMODEL_H
#define MOVIEREFERRERLISTMODEL_H

#include "ResourceReferrerListModel.h"

// Lists nothing: the material pages list a movie's users with ReferrerListModel.
class MovieReferrerListModel : public ResourceReferrerListModel
{
    Q_OBJECT
    Q_PROPERTY(int movieId READ movieId WRITE setMovieId NOTIFY movieIdChanged)

public:
    explicit MovieReferrerListModel(QObject *parent = nullptr);

    int movieId() const { return mMovieId; }
    void setMovieId(int movieId);

signals:
    void movieIdChanged();

private:
    int mMovieId = -1;
};

#endif // MOVIEREFERRERLISTMODEL_H
