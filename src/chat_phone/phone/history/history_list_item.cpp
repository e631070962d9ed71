/*
 * Shows one history record as a row: Init follows the record's id to the master call, and from
 * there to the character and the scenario. UpdateBadge covers just what depends on status and
 * is_clear, so it can be run again after these change without another Init.
 */
#include "chat_phone/phone/history/history_list_item.h"

#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "data/characters/character_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Phone::History {
namespace {

/// A call that nobody has answered yet.
constexpr int kStatusNew = 0;

}  // namespace

COMPONENT(Phone::History::HistoryListItem)

void HistoryListItem::Awake() { colorCharaNameOrig = textCharaName->color; }

void HistoryListItem::Init(Shared<Network::Response::Phone::HistoryList> row) {
  history = std::move(row);
  SetTexture(imageCharaIcon, nullptr);
  imageCharaIcon->gameObject()->SetActive(false);
  defaultIcon->SetActive(true);
  const auto& tables = Network::ResponseCache::Tables();
  if (const auto master = tables.GetPhoneByCollectionId(history->id)) {
    const auto chara = Data::CharacterManager::GetById(master->character_id);
    // When the lookup fails, CharaNo() and CharaName() keep what they held, 0 and an empty name on
    // a fresh row.
    if (const auto character = chara ? chara->MasterCharacter() : nullptr) {
      charaNo = character->no;
      charaName = character->title;
      SetText(textCharaName, charaName);
      GeneralImageManager::Load(character->SnsIconPath(),
                                {this, [this](Ref<Texture> texture) {
                                   // The default icon was switched on above and stays when no
                                   // texture comes.
                                   if (!texture) return;
                                   SetTexture(imageCharaIcon, texture);
                                   imageCharaIcon->gameObject()->SetActive(true);
                                   defaultIcon->SetActive(false);
                                 }});
    }
    if (chara && bondsVC) bondsVC->Set(chara);
    if (const auto scenario = tables.GetScenario(master->scenario_id)) {
      scenarioCode = scenario->scenario_code;
    }
    SetText(textPhoneTitle, master->title);
  }
  UpdateBadge();
  SetButtonListener(button, {this, [this] {
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               if (OnSelect) OnSelect(this);
                             }});
}

void HistoryListItem::UpdateBadge() {
  if (!history) return;
  goBadge->SetActive(history->status == kStatusNew);
  // The badge and the colour follow different fields: with status 1 and is_clear 0 the badge is
  // gone but the name keeps the unread colour. The original colour is saved in Awake, which
  // therefore has to run before this.
  SetColor(textCharaName, history->is_clear != 0 ? colorCharaNameOrig : colorUnread);
}

}  // namespace TAVRO::Phone::History
