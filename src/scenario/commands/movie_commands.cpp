// The row that plays a movie of the content server over the whole screen.
#include "data/tutorial/tutorial_manager.h"
#include "net/server_config.h"
#include "scenario/commands/base.h"
#include "scenario/script_runner.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::Adv::Commands {
namespace {

class MoviePlay : public Base {
 public:
  void SetCommand(const Command& cmd) override { file = ArgNext(cmd); }
  Step Exec() override {
    const Ref<PlaySetting> setting = main->PlaySetting;
    if (!setting || !setting->movie) co_return;
    const Ref<Common::FullScreenViewMediaController> movie = setting->movie;
    // Only the prologue offers to skip its movie; elsewhere a tap pauses it.
    const bool skippable = Tutorial::TutorialManager::IsTutorial(
        Network::TutorialType::Prologue, Tutorial::TutorialStep::AdvPrologue);
    movie->IsAutoDestroy = false;
    movie->gameObject()->SetActive(true);
    co_await movie->Open(Common::MediaType::Movie,
                         Network::ServerConfig::AssetUrl() + "movie/" + file, "", skippable);
    if (movie) movie->gameObject()->SetActive(false);
  }

 private:
  std::string file;
};
ADV_COMMAND("movie_play", MoviePlay)

}  // namespace
}  // namespace TAVRO::Adv::Commands
