// The hub's pictures: the event's banners, its particle effect and the icon of its point item.
#include "content/images/general_image_manager.h"
#include "data/save/save_data.h"
#include "engine/anim/particle_system.h"
#include "events/hub/event_top_modal_ui.h"
#include "ui_common/items/effect_loader.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using OrbisUtil::GeneralImageManager;

constexpr std::string_view kBannerFolder = "EventBanner/";

}  // namespace

// Needs the master row, since both the picture paths and the folder come from it; without one the
// template's own pictures stay.
void EventTopModalUI::LoadBanners() {
  const auto master = eventData ? eventData->MasterData() : nullptr;
  if (!master) return;
  // All six start at once and arrive in any order. A re-run shows its own background and main
  // picture, or the event's usual ones where it has none.
  const bool rerun = IsRerun();
  LoadBannerInto(eventBanner_BG_Image.get(),
                 rerun ? master->EventBanner_BG_Reproduce_Path() : master->EventBanner_BG_Path(),
                 rerun ? master->EventBanner_BG_Path() : "");
  LoadBannerInto(
      eventBanner_Main_Image.get(),
      rerun ? master->EventBanner_Main_Reproduce_Path() : master->EventBanner_Main_Path(),
      rerun ? master->EventBanner_Main_Path() : "");
  LoadBannerInto(eventBanner_Logo_Image.get(), master->EventBanner_Logo_Path(), "");
  LoadBannerInto(eventBanner_Header_Image.get(), master->EventTop_Header_Path(), "");
  // One load serves a whole group of images. The list is captured by value, as the picture may
  // arrive long after this method has returned; a failed load leaves the images as they are.
  const auto shared = [this](const std::vector<Ref<RawImage>>& images, std::string path) {
    if (images.empty()) return;
    LoadBannerImage({this,
                     [images](Ref<Texture> picture) {
                       if (!picture) return;
                       for (const Ref<RawImage>& image : images) SetTexture(image, picture);
                     }},
                    std::move(path));
  };
  shared(eventBanner_TitleBase_01_Images, master->EventTop_TitleBase01_Path());
  shared(eventBanner_TitleBase_02_Images, master->EventTop_TitleBase02_Path());
}

// Puts one picture into one image. When the load gives nothing, the fallback is tried by calling
// this method again with no further fallback, so there are two attempts at most: a re-run's
// background, then the usual one, then nothing.
void EventTopModalUI::LoadBannerInto(const Ref<RawImage>& image, std::string path,
                                     std::string fallback) {
  if (!image) return;
  LoadBannerImage({this,
                   [this, image, fallback](Ref<Texture> picture) {
                     if (picture)
                       SetTexture(image, picture);
                     else if (!fallback.empty())
                       LoadBannerInto(image, fallback, "");
                   }},
                  std::move(path));
}

// Builds the full path from the folder, the event's code and the picture's path: code "abc" and
// "bg.png" give "EventBanner/abc/bg.png". The event and its master row are read unchecked, so
// callers must have tested both.
void EventTopModalUI::LoadBannerImage(Action<Ref<Texture>> onFinish, std::string imagePath) {
  // The code comes from the server: the picture manager refuses one that leaves its folder.
  const std::string path =
      std::string(kBannerFolder) + eventData->MasterData()->code + "/" + std::move(imagePath);
  GeneralImageManager::Load(path, std::move(onFinish),
                            GeneralImageManager::LoadType::LoadOrDownload, tagName, true);
}

// Adds the event's particle effect unless the player has switched effects off in the saved
// settings.
void EventTopModalUI::PlaceEffect() {
  if (!Data::SaveData::Instance().userData.IsEffect() || !effectParent || effectType_Prefab.empty())
    return;
  const auto master = eventData ? eventData->MasterData() : nullptr;
  if (!master || master->effect_type <= 0) return;
  // Effect types count from 1 and the prefab list from 0: type 1 takes entry 0. Types of 0 or less
  // mean no effect, and a type past the end of the list is ignored.
  const size_t index = static_cast<size_t>(master->effect_type - 1);
  if (index >= effectType_Prefab.size() || !effectType_Prefab[index]) return;
  const Ref<GameObject> effect = Instantiate(effectType_Prefab[index].get(), effectParent.get());
  if (!effect) return;
  effect->SetActive(true);
  // A material of the copy's own takes the event's texture, leaving the template as it is.
  if (const auto particles = effect->GetComponent<ParticleSystem>()) particles->OwnMaterial();
  Common::Effect::EffectLoader::LoadTexture(effect, master->texture);
}

void EventTopModalUI::LoadPointIcon() {
  if (!eventData || !eventData->Data || itemHantIcons.empty()) return;
  const auto item = Data::ItemDataManager::Get(eventData->HantItemId());
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  // Hidden until the picture arrives, so the template's icon is not taken for this event's; if the
  // load fails they stay hidden.
  for (const Ref<RawImage>& icon : itemHantIcons) UIBase::SetActive(icon, false);
  GeneralImageManager::Load(master->ItemIconPath(),
                            {this,
                             [this](Ref<Texture> picture) {
                               if (!picture) return;
                               for (const Ref<RawImage>& icon : itemHantIcons) {
                                 SetTexture(icon, picture);
                                 UIBase::SetActive(icon, true);
                               }
                               // Kept for CreateRewardConfirmModal, which hands the same texture
                               // to the reward dialog.
                               hantIconTex = picture;
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload, tagName);
}

// Covers a re-run both while it is released and after it has closed. It reads the status stored in
// the row, not the one EventStatus() gives.
bool EventTopModalUI::IsRerun() const {
  if (!eventData || !eventData->Data) return false;
  const int status = eventData->Data->status;
  return status == ToInt(Network::EventStatus::RevivalRelease) ||
         status == ToInt(Network::EventStatus::RevivalClose);
}

}  // namespace TAVRO::SceneQuest::UI::Event
