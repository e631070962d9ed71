#include "room_date/chara/date_voices.h"

#include <memory>
#include <vector>

#include "content/sound/clip_loader.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/cue/sound_source.h"
#include "content/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "room_date/engine/coroutine_manager.h"

namespace TAVRO::RoomDate::DateVoices {
namespace {

/// The analysers read sounds up to this rate.
constexpr int kMaxSamplingRate = 48000;

struct Channel {
  OptionalRef<AudioSource> player;
  std::unique_ptr<VowelAnalyser> lips;
  /// Counts the voices started here: a playback is the channel's own while it holds the latest.
  int serial = 0;
  bool loading = false;
};

std::vector<Channel>& Channels() {
  struct All {
    std::vector<Channel> channels;
  };
  return Global<All>().channels;
}

/// The channel's player sits on the voice channel of the cue sound, made on first use, with its
/// analyser listening to it.
Channel* ChannelAt(int index) {
  if (index < 0 || index >= CRISoundManager::VoiceNum()) return nullptr;
  std::vector<Channel>& channels = Channels();
  if (static_cast<int>(channels.size()) < CRISoundManager::VoiceNum())
    channels.resize(static_cast<size_t>(CRISoundManager::VoiceNum()));
  Channel& channel = channels[static_cast<size_t>(index)];
  if (!channel.player) {
    const Ref<GameObject> holder =
        GameObject::Create("DateVoice", CRISoundManager::GetVoice(index)->transform());
    channel.player = holder->AddComponent<AudioSource>();
    channel.lips = std::make_unique<VowelAnalyser>(kMaxSamplingRate);
    channel.lips->Attach(*channel.player);
  }
  return &channel;
}

Step LoadAndPlay(int index, int serial, std::string voiceName) {
  const Ref<AudioClip> clip = co_await ::Sound::ClipLoader::Voice(voiceName);
  Channel* channel = ChannelAt(index);
  if (!channel || channel->serial != serial) co_return;
  channel->loading = false;
  if (!clip || !channel->player) co_return;
  channel->player->volume = ::Sound::Manager::VolumeVoice();
  channel->player->mute = ::Sound::Manager::IsMuteVoice();
  channel->player->clip = clip;
  channel->player->Play();
}

}  // namespace

int ChannelCount() { return CRISoundManager::VoiceNum(); }

// A channel still fetching its voice is taken: its player starts as soon as the clip arrives, and
// a second voice put there would cut the first before it is heard.
int FreeChannel() {
  for (int index = 0; index < ChannelCount(); ++index) {
    const Channel* channel = ChannelAt(index);
    if (channel && !channel->loading && !channel->player->isPlaying()) return index;
  }
  return 0;
}

Playback Play(int index, std::string voiceName) {
  Channel* channel = ChannelAt(index);
  if (!channel) return {};
  channel->player->Stop();
  const Playback playback{index, ++channel->serial};
  channel->loading = !voiceName.empty();
  if (channel->loading)
    RoomDateCoroutineManager::Run(LoadAndPlay(index, playback.serial, std::move(voiceName)));
  return playback;
}

void Stop(int channel) { Play(channel, ""); }

bool IsPlaying(const Playback& playback) {
  const Channel* channel = ChannelAt(playback.channel);
  return channel && channel->serial == playback.serial &&
         (channel->loading || channel->player->isPlaying());
}

VowelAmounts Vowels(int index) {
  const Channel* channel = ChannelAt(index);
  return channel ? channel->lips->GetInfo() : VowelAmounts{};
}

void SetPaused(bool paused) {
  for (Channel& channel : Channels()) {
    if (!channel.player) continue;
    if (paused) {
      channel.player->Pause();
    } else {
      channel.player->UnPause();
    }
  }
}

}  // namespace TAVRO::RoomDate::DateVoices
