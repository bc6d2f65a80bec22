/*
 * Holds one replaceable function that makes audio sinks, and falls back to a new DeviceAudioSink
 * while none is set.
 */
#include "MediaAudioSink.h"

#include "DeviceAudioSink.h"

namespace {

MediaAudioSink::Factory &factory()
{
    static MediaAudioSink::Factory f;
    return f;
}

} // namespace

void MediaAudioSink::setFactory(Factory f)
{
    factory() = std::move(f);
}

std::unique_ptr<MediaAudioSink> MediaAudioSink::create()
{
    if (factory())
        return factory()();
    return std::make_unique<DeviceAudioSink>();
}
