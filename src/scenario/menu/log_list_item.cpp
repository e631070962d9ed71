#include "scenario/menu/log_list_item.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Adv::Menu {

COMPONENT(Adv::Menu::LogListItemContent)
COMPONENT(Adv::Menu::LogListItem)

void LogListItemContent::Init(const std::string& name, const std::string& line) {
  SetActive(goNameRoot, !name.empty());
  SetText(textName, name);
  // The row's layout group gives the line its margins and wraps it at the row's width. Broken
  // into lines here, before that layout has given the label any width, the line would break at
  // a width it does not have. One trailing break would leave an empty line at the bottom.
  SetText(text, line.ends_with('\n') ? line.substr(0, line.size() - 1) : line);
}

void LogListItemContent::SetTitle(const std::string& title) { SetText(textTitle, title); }

void LogListItemContent::SetSelectColor(Color color) {
  if (imageSelect) imageSelect->color = color;
}

void LogListItem::Init(MenuManager::LogType type, const std::string& name,
                       const std::string& line) {
  using LogType = MenuManager::LogType;
  Ref<LogListItemContent> shown;
  switch (type) {
    case LogType::Chat:
    case LogType::Phone:
      shown = snsPhone;
      break;
    case LogType::AdvText:
      shown = advText;
      break;
    case LogType::AdvSelect:
      shown = advSelect;
      break;
  }
  if (!shown) return;
  for (const Ref<LogListItemContent>& layout : {snsPhone, advText, advSelect}) {
    layout->gameObject()->SetActive(layout == shown);
  }
  shown->Init(name, line);
  if (type == LogType::Phone) shown->SetTitle(Localize::LocalizeManager::Get("ADV_LOG_PHONE"));
  if (type == LogType::Chat) shown->SetTitle(Localize::LocalizeManager::Get("ADV_LOG_CHAT"));
}

void LogListItem::SetSelectColor(Color color) { advSelect->SetSelectColor(color); }

}  // namespace TAVRO::Adv::Menu
