#include "ProjectData.h"

#include "tool/MediaSupport.h"

#include <QDebug>
#include <QThread>

namespace {

const char *const kSource = "cpp/ProjectDataMediaRequests";

// A probe on a new thread; the thread ends and goes when the probe is deleted.
MediaSupport *startProbe(const QString &filename)
{
    auto *probe = new MediaSupport;
    auto *thread = new QThread;
    QObject::connect(probe, &QObject::destroyed, thread, &QThread::quit);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    probe->moveToThread(thread);
    probe->setFilename(filename);
    thread->start(QThread::InheritPriority);
    return probe;
}

} // namespace

void ProjectData::requestAudioInfo(int soundId, const QString &filename)
{
    qDebug() << kSource << "ProjectData::requestAudioInfo" << soundId << filename;
    MediaSupport *probe = startProbe(filename);
    connect(probe, &MediaSupport::audioInfoObtained, this, &ProjectData::audioInfoObtained);
    probe->requestAudioInfo(soundId);
}

void ProjectData::requestMovieSize(int movieId, const QString &filename, int movieRecordId)
{
    qDebug() << kSource << "ProjectData::requestMovieSize" << movieId << filename << movieRecordId;
    MediaSupport *probe = startProbe(filename);
    connect(probe, &MediaSupport::movieSizeObtained, this, &ProjectData::onMovieSizeProbed);
    probe->requestMovieSize(movieId, movieRecordId);
}

// The record is set here, on the thread that owns it.
void ProjectData::onMovieSizeProbed(int requestId, int movieRecordId, int width, int height)
{
    if (movieRecordId >= 0 && width > 0 && height > 0) {
        setMovieDataValue(movieRecordId, QStringLiteral("width"), width);
        setMovieDataValue(movieRecordId, QStringLiteral("height"), height);
    }
    emit movieSizeObtained(requestId, width, height);
}
