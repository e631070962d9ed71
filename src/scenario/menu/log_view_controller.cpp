#include "scenario/menu/log_view_controller.h"

#include "content/sound/se_player.h"

namespace TAVRO::Adv::Menu {

COMPONENT(Adv::Menu::LogViewController)

void LogViewController::Awake() {
  SetButtonListener(closeButton, {this, [this] {
                                    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
                                    isOpen = false;
                                  }});
  view->SetActive(false);
}

void LogViewController::Add(MenuManager::LogType type, std::string name, std::string text,
                            bool bAdv) {
  rows.push_back({type, std::move(name), std::move(text), bAdv});
}

void LogViewController::Fill() {
  while (content->childCount() > 0) DestroyImmediate(content->GetChild(0)->gameObject());
  for (const Row& row : rows) {
    const bool isChoice = row.type == MenuManager::LogType::AdvSelect;
    const Ref<GameObject> made = Instantiate(isChoice ? choicePrefab : rowPrefab, content);
    made->SetActive(true);
    const auto texts = made->GetComponentsInChildren<Text>(true);
    if (isChoice) {
      SetText(texts.back(), row.text);
      continue;
    }
    SetText(texts.front(), row.name);
    texts.front()->gameObject()->SetActive(!row.name.empty());
    SetText(texts.back(), row.text);
  }
}

Step LogViewController::Open() {
  Fill();
  view->SetActive(true);
  isOpen = true;
  while (isOpen && view) co_await NextFrame();
  if (view) view->SetActive(false);
}

}  // namespace TAVRO::Adv::Menu
