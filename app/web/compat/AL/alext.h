// The part of OpenAL's extension header the sound mixer names, which
// emscripten's OpenAL (the browser's Web Audio) lacks: the loopback device
// that the mixer's tests render through. The browser has none, so asking for
// it at run time fails as it should; these only let the mixer compile.
#pragma once

#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402

typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar* device_name);
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
