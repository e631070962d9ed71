/*
 * Fills three small card widgets from values the caller has already looked up: a skill row, a sin
 * value with its icon, and the birthday mark. The two skill overloads differ in their texts and
 * colours but end in the same tint and icon steps. Nothing here refreshes itself, so a changed
 * value shows only after another call.
 */
#include "ui_common/card/card_info_widgets.h"

#include "content/localize/localize_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "engine/assets/resources.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;

// Groups thousands: 12345 becomes "12,345", and 0 still prints as "0".
std::string Grouped(int value) { return Format("{0:#,0}", value); }

}  // namespace

COMPONENT(CardInfoSkillUI)
COMPONENT(CardInfoAttrUIIcon)
COMPONENT(ContactsBirthdayMarkUI)

void CardInfoSkillUI::Init(const Network::Response::MasterActiveSkill::List& active, int categoryNo,
                           int skillNo, const std::string& skillTxt, const std::string& skillName) {
  SetText(skillNameText, skillName);
  SetText(skillLevelText, Grouped(active.level));
  // The value is a hundredth of a percent in the master data.
  SetText(skillInfoText, Format(LocalizeManager::Get("CONTACTS_SKILL_VALUE"),
                                static_cast<double>(active.skill_value) / 100.0) +
                             skillTxt);
  SetText(skillTitleText, LocalizeManager::Get("CONTACTS_ACTIVE_SKILL"));
  Tint(activeColor);
  SetIcon(categoryNo, skillNo);
}

void CardInfoSkillUI::Init(const Data::PassiveSkillData& passive, bool isMemory, int categoryNo,
                           int skillNo, const std::string& skillName) {
  SetText(skillNameText, skillName);
  // Without a passive row the level and info texts stay as they are, while the title, tint and
  // icon are still set.
  if (passive.passiveSkill) {
    SetText(skillLevelText, Grouped(passive.passiveSkill->level));
    SetText(skillInfoText, passive.passiveSkill->long_info);
  }
  SetActive(skillLevelText, true);
  SetActive(skillLevelMaxText, true);
  SetActive(skillLevelHeaderText, true);
  SetText(skillTitleText,
          LocalizeManager::Get(isMemory ? "CONTACTS_PASSIVE_SKILL" : "CONTACTS_CHARA_SKILL"));
  Tint(isMemory ? passiveColor : charaColor);
  SetIcon(categoryNo, skillNo);
}

// A skill without a picture of its own keeps the one it had.
void CardInfoSkillUI::SetIcon(int categoryNo, int skillNo) {
  // Category 2 with skill 15 gives "Battle/icon_skill_02_015".
  if (const auto texture = Resources::Load<Texture>(Format(kIconPathFormat, categoryNo, skillNo))) {
    SetTexture(skillIcon, texture);
  }
}

void CardInfoSkillUI::Tint(Color color) {
  if (!base1 || !base2) return;
  SetColor(base1, color);
  SetColor(base2, color);
}

void CardInfoAttrUIIcon::Init(int sin_, int num) {
  // Stored first because the icon path and the label key below are built from it.
  sin = sin_;
  SetTexture(imageIcon, Resources::Load<Texture>(Format(kIconPathFormat, sin)));
  SetText(attrText, LocalizeManager::Get("CONTACTS_PARAM" + std::to_string(sin)));
  SetText(attrNumText, Grouped(num));
  // The before label is written only here, so it keeps the starting number when SetValue later
  // changes the current one.
  SetText(attrNumText_before, Grouped(num));
}

void CardInfoAttrUIIcon::SetValue(int num) { SetText(attrNumText, Grouped(num)); }

void CardInfoAttrUIIcon::SetAfterValue(int num) { SetText(attrNumText_after, Grouped(num)); }

void ContactsBirthdayMarkUI::Set() {
  SetText(infoText, LocalizeManager::Get("CONTACTS_BIRTHDAY_MARK_INFO"));
  // The event state is read once per call, so the mark does not follow an event that opens or
  // closes later.
  gameObject()->SetActive(Data::UserBirthdayEventDataManager::IsOpenUserBirthdayEvent());
}

}  // namespace TAVRO::SceneContacts
