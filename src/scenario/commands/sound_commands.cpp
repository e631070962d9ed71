// Music and sound effects, loaded through the play's loader.
#include "content/sound/sound_manager.h"
#include "scenario/commands/base.h"
#include "scenario/script_runner.h"
#include "scenario/stage/asset_loader.h"

namespace TAVRO::Adv::Commands {
namespace {

using ::Sound::BgmFadeType;

// SetCommand notes the track in the chapter data and Exec loads and starts it, so the note is made
// before the clip is there.
class PlayBgm : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    soundId = ArgNext(cmd);
    loop = ArgNextBool(cmd, true);
    fadeType = static_cast<BgmFadeType>(ArgNextInt(cmd, static_cast<int>(BgmFadeType::CutInOut)));
    fadeTime = ArgNextFloat(cmd, 0);
    if (!chapterData) return;
    chapterData->sound.currentBgm = soundId;
    chapterData->sound.bBgmLoop = loop;
  }
  Step Exec() override {
    if (!main->loader) co_return;
    const Ref<Object> clip = co_await main->loader->LoadBgm(soundId);
    // The load suspends this row, and the runner may have aborted it meanwhile. Without this test
    // a stopped row would still start its music.
    if (main->IsCommandAbort()) co_return;
    // A clip that did not load, or is no AudioClip, comes out null: nothing is played, while the
    // chapter data still names the track.
    if (const Ref<AudioClip> music = clip.As<AudioClip>()) {
      ::Sound::Manager::PlayBGM(soundId, music, fadeType, fadeTime, loop);
    }
  }

 private:
  std::string soundId;
  bool loop = true;
  BgmFadeType fadeType = BgmFadeType::CutInOut;
  float fadeTime = 0;
};
ADV_COMMAND("play_bgm", PlayBgm)

/// stop_bgm, pause_bgm and unpause_bgm: one fade time each.
template <void (*kApply)(float), bool kForgets>
class BgmFade : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    fadeTime = ArgNextFloat(cmd, 0);
    // Only "stop_bgm" forgets the track. A paused one stays recorded, so the chapter data still
    // names the music that "unpause_bgm" resumes.
    if (kForgets && chapterData) chapterData->sound.currentBgm.clear();
  }
  Step Exec() override {
    // The row ends as soon as the fade is asked for; the script does not wait for fadeTime to
    // pass.
    kApply(fadeTime);
    co_return;
  }

 private:
  float fadeTime = 0;
};
// Gives StopBGM the exact void(float) shape that the kApply parameter takes.
void StopMusic(float fadeTime) { ::Sound::Manager::StopBGM(fadeTime); }
using StopBgm = BgmFade<&StopMusic, true>;
using PauseBgm = BgmFade<&::Sound::Manager::PauseBGM, false>;
using UnpauseBgm = BgmFade<&::Sound::Manager::UnPauseBGM, false>;
ADV_COMMAND("stop_bgm", StopBgm)
ADV_COMMAND("pause_bgm", PauseBgm)
ADV_COMMAND("unpause_bgm", UnpauseBgm)

class PlaySe : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    soundId = ArgNext(cmd);
    loop = ArgNextBool(cmd, false);
    // A one-shot is not recorded, so that it leaves a loop of the same sound to the restore.
    if (loop && chapterData) chapterData->sound.loopSes[soundId] = true;
  }
  Step Exec() override {
    if (!main->loader) co_return;
    const Ref<Object> clip = co_await main->loader->LoadSe(soundId);
    // Tested after the load for the same reason as in PlayBgm: an aborted row must not start its
    // sound late.
    if (main->IsCommandAbort()) co_return;
    if (const Ref<AudioClip> effect = clip.As<AudioClip>()) {
      ::Sound::Manager::PlaySE(soundId, effect, loop);
    }
  }

 private:
  std::string soundId;
  bool loop = false;
};
ADV_COMMAND("play_se", PlaySe)

class StopSe : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    soundId = ArgNext(cmd);
    // The entry is set to false, not erased, and a sound that never looped gets one too. A reader
    // of loopSes must look at the value, not at whether the key is there.
    if (chapterData) chapterData->sound.loopSes[soundId] = false;
  }
  Step Exec() override {
    ::Sound::Manager::StopSE(soundId);
    co_return;
  }

 private:
  std::string soundId;
};
ADV_COMMAND("stop_se", StopSe)

}  // namespace
}  // namespace TAVRO::Adv::Commands
