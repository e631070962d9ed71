// The voice channels the date's characters speak on: one player and one vowel analyser per voice
// channel of the cue sound, so that two characters who speak at once each move their own mouth.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/audio/vowel_analyser.h"

namespace TAVRO::RoomDate::DateVoices {

/// One run of a voice on a channel; a default one is no voice.
struct Playback {
  int channel = -1;
  int serial = 0;
};

int ChannelCount();
/// The first channel that is silent, else channel 0.
int FreeChannel();
/// Stops what the channel plays and starts the voice there, once its clip has loaded.
Playback Play(int channel, std::string voiceName);
/// Silences the channel: its voice, or the one still loading, ends.
void Stop(int channel);
/// Loading or sounding, until another voice takes its channel.
bool IsPlaying(const Playback& playback);
/// What the channel's voice forms now; silence for a channel out of range.
VowelAmounts Vowels(int channel);
/// Holds or lets go every channel's voice.
void SetPaused(bool paused);

}  // namespace TAVRO::RoomDate::DateVoices
