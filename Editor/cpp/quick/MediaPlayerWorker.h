#ifndef MEDIAPLAYERWORKER_H
#define MEDIAPLAYERWORKER_H

#include <QObject>

class MediaPlayerItem;

// Runs the audio passes of one media player item on a thread of its own. The item emits the
// signals from other threads; the slots run here in the order they were emitted, so a stop
// request ends the next pass at once and the pass after it runs normally.
class MediaPlayerWorker : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayerWorker(MediaPlayerItem *item);
    ~MediaPlayerWorker() override;

    bool isStopRequested() const { return mStopRequested; }

signals:
    void notify();
    void playRequested();
    void stopRequested();

public slots:
    void onNotify();
    void onPlayRequested();
    void onStopRequested();

private:
    MediaPlayerItem *mItem;
    bool mStopRequested = false;
};

#endif // MEDIAPLAYERWORKER_H
