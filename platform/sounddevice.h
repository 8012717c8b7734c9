#pragma once
// The sound layer's output device (platform/sys/audiodevice.h) over SDL2_mixer: each buffer plays on
// a mixer channel; volume and pan become the channel's volume and panning, and the play
// cursor is counted from what the mixer has taken of the channel.
#include <memory>

#include "platform/sys/audiodevice.h"

namespace platform {

// Opens the audio device (open_audio) and returns the output over it; nullptr when there
// is no audio device. deviceid 0 is the default device, the only one offered.
std::unique_ptr<soundout::OutputDevice> open_sound_output(int deviceid);

}  // namespace platform
