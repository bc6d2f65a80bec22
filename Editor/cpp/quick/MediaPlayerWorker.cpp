/*
 * Connects the worker's signals to its own slots, so that a signal emitted on another thread is
 * queued to the worker's.
 */
#include "MediaPlayerWorker.h"

#include "MediaPlayerItem.h"

#include <QDebug>

MediaPlayerWorker::MediaPlayerWorker(MediaPlayerItem *item)
    : mItem(item)
{
    qDebug() << "MediaPlayerWorker::MediaPlayerWorker";
    connect(this, &MediaPlayerWorker::notify, this, &MediaPlayerWorker::onNotify);
    connect(this, &MediaPlayerWorker::playRequested, this, &MediaPlayerWorker::onPlayRequested);
    connect(this, &MediaPlayerWorker::stopRequested, this, &MediaPlayerWorker::onStopRequested);
}

MediaPlayerWorker::~MediaPlayerWorker()
{
    qDebug() << "MediaPlayerWorker::~MediaPlayerWorker";
}

void MediaPlayerWorker::onNotify()
{
    mItem->processAudio();
    // Cleared after the pass, so a stop request handled before this notification holds for this
    // pass only.
    mStopRequested = false;
}

void MediaPlayerWorker::onPlayRequested()
{
    mStopRequested = false;
}

void MediaPlayerWorker::onStopRequested()
{
    mStopRequested = true;
}
