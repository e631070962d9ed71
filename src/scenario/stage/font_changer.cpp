#include "scenario/stage/font_changer.h"

#include <algorithm>

#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"

namespace TAVRO::Adv {

COMPONENT(Adv::FontChanger)

FontFamily FontChanger::FaceFor(Network::LanguageId language, FontFamily kind) {
  if (language == Network::LanguageId::Japanese || kind == FontFamily::Icons) return kind;
  return FontFamily::Sans;
}

void FontChanger::Start() {
  if (!OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneAdv)) return;
  const auto language = TAVRO::Data::SaveData::Instance().userData.LanguageId();
  if (language != Network::LanguageId::Japanese) Change(language);
}

void FontChanger::Change(Network::LanguageId language) {
  // Icons keep their icon face: in the plain one their code points would show as letters.
  for (const Ref<Text>& text : GetComponentsInChildren<Text>(true)) {
    if (std::ranges::find(excludeTexts, text) != excludeTexts.end() || !text->icon.empty())
      continue;
    text->font = FaceFor(language, text->font);
    text->lineSpacing = 1;
    // A text cut to its box would lose its last lines in a longer language: the box grows.
    if (text->verticalOverflow == VerticalWrapMode::Truncate &&
        text->preferredHeight() > text->transform()->rect().height) {
      text->transform()->SetHeight(text->preferredHeight());
    }
  }
}

}  // namespace TAVRO::Adv
