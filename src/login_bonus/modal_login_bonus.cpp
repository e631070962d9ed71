/*
 * Runs one login bonus dialog as a single coroutine: fill the texts and day cells, open, wait for
 * a press, claim the reward, wait for a second press, close and destroy. The button and the back
 * key both lead to OnPressButton, which just raises a flag that Open waits on. Receive sends the
 * claim and, on success, updates the cells and the message.
 */
#include "login_bonus/modal_login_bonus.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "engine/base/format.h"
#include "net/api/present.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneLoginBonus {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;

/// "Coin ×500", or the count alone for an item the master data lacks.
std::string RewardText(const Network::Response::LoginBonusResult::List& got) {
  const auto master = Network::ResponseCache::Tables().GetItem(got.item_id);
  return Format(LocalizeManager::Get("LOGIN_BONUS_REWARD_FMT"), master ? master->title : "",
                got.get_count);
}

}  // namespace

COMPONENT(ModalLoginBonus)

void ModalLoginBonus::OnEnable() {
  // Kept in a field because OnDisable has to hand the same action back to remove it.
  backAction = {this, &ModalLoginBonus::OnPressButton};
  BackButtonManager::SetBackAction(backAction);
}

void ModalLoginBonus::OnDisable() { BackButtonManager::DelBackAction(backAction); }

void ModalLoginBonus::OnPressButton() { pressed = true; }

Step ModalLoginBonus::Open(Bonus bonus) {
  // Texts, cells and button are filled before the base Open, so the dialog does not appear half
  // empty.
  SetText(titleText, bonus->title);
  SetText(dayText, Format(LocalizeManager::Get("LOGIN_BONUS_TODAY_FMT"), bonus->login_count));
  SetText(messageText, LocalizeManager::Get("LOGIN_BONUS_MESSAGE"));
  MakeDays(bonus);
  button->Init(LocalizeManager::Get("LOGIN_BONUS_RECEIVE"),
               {this, &ModalLoginBonus::OnPressButton});
  co_await ModalBase::Open();

  co_await Until([this] { return pressed; });
  // The flag is lowered by hand; left raised, it would end the wait for the closing press at once.
  pressed = false;
  // After a refused claim there is no second wait: the dialog goes straight to Close.
  if (co_await Receive(bonus)) {
    button->SetText(LocalizeManager::Get("LOGIN_BONUS_CLOSE"));
    co_await Until([this] { return pressed; });
  }
  co_await Close();
  Destroy(gameObject());
}

void ModalLoginBonus::MakeDays(const Bonus& bonus) {
  // The template is hidden first, so its copies start inactive too and each has to be switched on.
  dayPrefab->SetActive(false);
  for (const auto& reward : bonus->reward) {
    if (!reward) continue;
    const Ref<GameObject> made = Instantiate(dayPrefab, dayParent);
    made->SetActive(true);
    const auto cell = made->GetComponent<LoginBonusDayCell>();
    // Today's cell is the one whose number equals get_no: with get_no 3, the reward numbered 3 is
    // marked.
    cell->Init(reward, reward->reward_no == bonus->get_no);
    days.push_back(cell);
  }
}

StepOf<bool> ModalLoginBonus::Receive(Bonus bonus) {
  auto request = New<Network::Api::InfoReceiveLoginBonusList>();
  request->post_data.login_bonus_id = bonus->login_bonus_id;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await request->Send(Network::QueueType::Sync);
  // The loading display is lifted before the status is looked at, so that a refusal does not leave
  // it on screen.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  // A refusal has shown its own dialog; this one only closes.
  if (request->Status != Network::Status::Success) co_return false;

  for (const Ref<LoginBonusDayCell>& day : days) {
    if (day->Data()->reward_no == bonus->get_no) day->SetReceived(true);
  }
  std::vector<std::string> rewards;
  const auto& result = request->response_data->login_bonus_result;
  // A success without a result record is still a success: the list of rewards stays empty and the
  // message is formatted with an empty text. Two rewards are joined as "a, b".
  if (result) {
    for (const auto& got : result->list) {
      if (got) rewards.push_back(RewardText(*got));
    }
  }
  SetText(messageText, Format(LocalizeManager::Get("LOGIN_BONUS_RECEIVED_FMT"),
                              fmt::format("{}", fmt::join(rewards, ", "))));
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::LoginBonusStamp);
  co_return true;
}

}  // namespace TAVRO::SceneLoginBonus
