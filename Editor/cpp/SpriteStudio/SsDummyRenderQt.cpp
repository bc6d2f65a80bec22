/*
 * Hands out one shared renderer, created on the first call.
 */
#include "SsDummyRenderQt.h"

SsDummyRenderQt *SsDummyRenderQt::instance()
{
    static SsDummyRenderQt dummy;
    return &dummy;
}
