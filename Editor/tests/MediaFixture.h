#ifndef MEDIAFIXTURE_H
#define MEDIAFIXTURE_H

#include <QString>

// The small media files the tests play: a 1 s red 642 × 361 Theora movie, Vorbis sounds of
// 44100 Hz in stereo and mono, and a short WAVE file.
inline QString mediaFixture(const char *name)
{
    return QStringLiteral(EDITOR_SOURCE_DIR "/tests/media/") + QLatin1String(name);
}

#endif // MEDIAFIXTURE_H
