// Props, backgrounds, effects, the lights, the title card, movies, item windows and sound.
#include "content/sound/sound_manager.h"
#include "engine/input/input.h"
#include "net/server_config.h"
#include "room_date/chara/character_manager.h"
#include "room_date/commands/base.h"
#include "room_date/engine/main.h"
#include "room_date/room/ui_controller_base.h"
#include "scenario/stage/item_window.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate::Commands {
namespace {

using Common::MessageUtility;

/// An owner written "0" names none.
std::string OwnerOf(std::string id) { return id == "0" ? "" : id; }

class Prob : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    pos = ArgNextInt(cmd, 0);
    // The date data records the prop as soon as the row is read; putting it on screen is left to
    // Exec.
    if (roomDateData) roomDateData->prob.Set(id, pos);
  }
  Step Exec() override {
    const Ref<CharacterManager> characters = characterManager;
    if (!characters) co_return;
    co_await characters->ProbOn(id, pos);
    // A prop whose motion follows at once stays hidden until that motion starts.
    ScriptData* script = Script();
    // Tested again because the manager may have gone while ProbOn was awaited.
    if (!script || !characters) co_return;
    // Looks through the unbroken run of prob_motion rows that follows. With prob A, prob_motion B,
    // prob_motion A, the row for B is stepped over and A is hidden; any other row in between ends
    // the search and A stays visible. Hiding here leaves the record in the date data alone.
    for (int at = script->Progress + 1; const Command* next = script->Get(at); ++at) {
      if (next->commandName != "prob_motion") break;
      if (next->Arg(0) == id) {
        co_await characters->ProbOff(id);
        co_return;
      }
    }
  }

 private:
  std::string id;
  int pos = 0;
};
ROOM_DATE_COMMAND("prob", Prob)

class ProbOff : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    id = ArgNext(cmd);
    // The record goes when the row is read, the counterpart of what the prob row writes, and does
    // not depend on the character manager being there.
    if (roomDateData) roomDateData->prob.Remove(id);
  }
  Step Exec() override {
    if (characterManager) co_await characterManager->ProbOff(id);
  }

 private:
  std::string id;
};
ROOM_DATE_COMMAND("prob_of", ProbOff)

class Bg : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    charaId = ArgNext(cmd);
    bgId = ArgNext(cmd);
    fadeTime = ArgNextFloat(cmd, 0);
  }
  Step Exec() override {
    if (main->PlaySetting && characterManager) {
      co_await characterManager->BgChange(charaId, bgId, fadeTime);
    }
  }

 private:
  std::string charaId;
  std::string bgId;
  float fadeTime = 0;
};
ROOM_DATE_COMMAND("bg", Bg)

class FX : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    fxName = ArgNext(cmd);
    isChara = ArgNextBool(cmd, false);
    // An owner of 0 becomes an empty id. The end_fx row converts its owner the same way, so the
    // two rows must keep using the same helper to name the same effect.
    id = OwnerOf(ArgNext(cmd));
    route = ArgNext(cmd);
  }
  Step Exec() override {
    if (characterManager) co_await characterManager->CreateFX(fxName, isChara, id, route);
  }

 private:
  std::string fxName;
  bool isChara = false;
  std::string id;
  std::string route;
};
ROOM_DATE_COMMAND("fx", FX)

class EndFX : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    fxName = ArgNext(cmd);
    id = OwnerOf(ArgNext(cmd));
  }
  Step Exec() override {
    if (characterManager) characterManager->DestroyFX(fxName, id);
    co_return;
  }

 private:
  std::string fxName;
  std::string id;
};
ROOM_DATE_COMMAND("end_fx", EndFX)

class Light : public Base {
 public:
  void SetCommand(const Command& cmd) override { isOn = ArgNextBool(cmd, false); }
  // The script holds here until the scene move has finished.
  Step Exec() override { co_await main->MoveScene(isOn); }

 private:
  bool isOn = false;
};
ROOM_DATE_COMMAND("light", Light)

class ShowTitle : public Base {
 public:
  // Counted in unpaused time, from the moment TitleViewOn has finished.
  static constexpr float kShownSeconds = 2.5f;

  void SetCommand(const Command& cmd) override {
    text = MessageUtility::ReplaceSpace(ArgNext(cmd));
  }
  Step Exec() override {
    // Local references are kept because the engine and the UI can each go away during the awaits
    // below, and both are tested again after them.
    const Ref<Main> engine = main;
    const Ref<RoomDateUIControllerBase> ui = engine->uiController;
    if (!ui) co_return;
    co_await ui->TitleViewOn(MessageUtility::SplitByLanguage(text));
    float shown = 0;
    // Each pass waits a frame first, so the continue for a pause cannot spin. While paused, time
    // does not add up and taps are ignored. With frames of 0.5 s, shown reaches 2.5 on the fifth
    // frame and the card closes; a touch or mouse press closes it sooner.
    while (engine && !engine->IsCommandAbort()) {
      co_await NextFrame();
      if (!engine) co_return;
      if (engine->PlaySetting && engine->PlaySetting->IsPause()) continue;
      if (Input::GetMouseButton() || Input::touchCount() > 0) break;
      shown += Time::deltaTime();
      if (shown >= kShownSeconds) break;
    }
    if (ui) co_await ui->TitleViewOff();
  }

 private:
  std::string text;
};
ROOM_DATE_COMMAND("show_title", ShowTitle)

class MoviePlay : public Base {
 public:
  void SetCommand(const Command& cmd) override { file = ArgNext(cmd); }
  Step Exec() override {
    if (const Ref<RoomDateUIControllerBase> ui = main->uiController) {
      // The file name is appended as the row writes it, so it has to carry everything the address
      // needs after the movie folder.
      co_await ui->Movie(Network::ServerConfig::AssetUrl() + "movie/" + file);
    }
  }

 private:
  std::string file;
};
ROOM_DATE_COMMAND("movie_play", MoviePlay)

class ItemOn : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    image = ArgNext(cmd);
    size = ArgNextInt(cmd, 0);
    pos = ArgNextInt(cmd, 0);
  }
  Step Exec() override { co_await OnHost(main->ItemOn(image, size, pos)); }

 private:
  std::string image;
  int size = 0;
  int pos = 0;
};
ROOM_DATE_COMMAND("item_on", ItemOn)

class ItemOff : public Base {
 public:
  // An image of 0 is turned into an empty name, by the same rule as for owners.
  void SetCommand(const Command& cmd) override { image = OwnerOf(ArgNext(cmd)); }
  Step Exec() override {
    // The row has no position argument, so Invalid is passed in its place.
    co_await OnHost(main->ItemOff(image, static_cast<int>(Adv::WindowStillPos::Invalid)));
  }

 private:
  std::string image;
};
ROOM_DATE_COMMAND("item_off", ItemOff)

class PlayBgm : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    soundId = ArgNext(cmd);
    bLoop = ArgNextBool(cmd, true);
    if (!roomDateData) return;
    // The music is noted in the date data when the row is read. Exec plays from the command's own
    // fields, so it works without that data too.
    roomDateData->sound.currentBgm = soundId;
    roomDateData->sound.bBgmLoop = bLoop;
  }
  Step Exec() override {
    ::Sound::Manager::PlayBGM(soundId, ::Sound::BgmFadeType::CutInOut, 0, bLoop);
    co_return;
  }

 private:
  std::string soundId;
  bool bLoop = true;
};
ROOM_DATE_COMMAND("play_bgm", PlayBgm)

/// The fade of the music rows is read and not applied: the music changes at once.
class DateBgmRow : public Base {
 public:
  void SetCommand(const Command& cmd) override { fadeTime = ArgNextFloat(cmd, 0); }

 protected:
  float fadeTime = 0;
};

class StopBgm : public DateBgmRow {
 public:
  void SetCommand(const Command& cmd) override {
    DateBgmRow::SetCommand(cmd);
    // Only a stop clears the noted music, and the loop flag beside it is kept. The pause and
    // unpause rows inherit the plain SetCommand, so the track stays noted while it is paused.
    if (roomDateData) roomDateData->sound.currentBgm.clear();
  }
  Step Exec() override {
    ::Sound::Manager::StopBGM(0);
    co_return;
  }
};
ROOM_DATE_COMMAND("stop_bgm", StopBgm)

class PauseBgm : public DateBgmRow {
 public:
  Step Exec() override {
    ::Sound::Manager::PauseBGM(0);
    co_return;
  }
};
ROOM_DATE_COMMAND("pause_bgm", PauseBgm)

class UnpauseBgm : public DateBgmRow {
 public:
  Step Exec() override {
    ::Sound::Manager::UnPauseBGM(0);
    co_return;
  }
};
ROOM_DATE_COMMAND("unpause_bgm", UnpauseBgm)

class PlaySe : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    soundId = ArgNext(cmd);
    bLoop = ArgNextBool(cmd, false);
    // Only looping sounds are marked. Playing the same id once leaves an earlier loop mark as it
    // was.
    if (bLoop && roomDateData) roomDateData->sound.loopSes[soundId] = true;
  }
  Step Exec() override {
    ::Sound::Manager::PlaySE(soundId, bLoop);
    co_return;
  }

 private:
  std::string soundId;
  bool bLoop = false;
};
ROOM_DATE_COMMAND("play_se", PlaySe)

/// Stops every effect that plays, not only its own; only its own loop mark is cleared.
class StopSe : public Base {
 public:
  void SetCommand(const Command& cmd) override {
    soundId = ArgNext(cmd);
    // The mark is set to false, not removed, so a reader must test the value and not just whether
    // the id is present.
    if (roomDateData) roomDateData->sound.loopSes[soundId] = false;
  }
  Step Exec() override {
    ::Sound::Manager::StopAllSE();
    co_return;
  }

 private:
  std::string soundId;
};
ROOM_DATE_COMMAND("stop_se", StopSe)

}  // namespace
}  // namespace TAVRO::RoomDate::Commands
