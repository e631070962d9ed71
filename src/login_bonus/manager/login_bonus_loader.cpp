/*
 * Turns a picture's folder and name into one path and hands it to the general image manager, which
 * loads or downloads it and calls back with the texture. The public loaders differ in the folder
 * they pass to the private Load, and the background pattern one also adjusts the texture on its
 * way to the caller.
 */
#include "login_bonus/manager/login_bonus_loader.h"

#include "content/images/general_image_manager.h"
#include "login_bonus/manager/login_bonus_coroutine_manager.h"

namespace TAVRO::LoginBonus {
COMPONENT(LoginBonusLoader)
COMPONENT(LoginBonusCoroutineManager)

std::string LoginBonusLoader::PathOf(std::string_view folder, const std::string& name) {
  // Plain joining: the folder constants bring their own closing slash, so "Logo/" and "a" give
  // "LoginBonus/Logo/a".
  return std::string(loginBonusDirectoryPath) + std::string(folder) + name;
}

void LoginBonusLoader::Load(std::string_view folder, const std::string& name, Loaded loaded) {
  GeneralImageManager::Load(PathOf(folder, name), std::move(loaded),
                            GeneralImageManager::LoadType::LoadOrDownload,
                            std::string(loginBonusImageTag), true);
}

void LoginBonusLoader::LoadTitleImage(const std::string& name, Loaded loaded) {
  Load(loginBonusTitlePath, name, std::move(loaded));
}

void LoginBonusLoader::LoadBackgroundImage(const std::string& name, Loaded loaded) {
  Load(loginBonusBackgroundPath, name, std::move(loaded));
}

void LoginBonusLoader::LoadBackgroundPatternImage(const std::string& name, Loaded loaded) {
  Load(loginBonusIconBgPatternPath, name,
       {kNoOwner, [loaded = std::move(loaded)](Ref<Texture> texture) {
          // The texture is set to repeat before the caller sees it. A null texture skips this but
          // is still passed on, so the caller learns that the load ended.
          if (texture) texture->repeat = true;
          loaded(texture);
        }});
}

void LoginBonusLoader::LoadIconBgImage(const std::string& name, Loaded loaded) {
  Load(loginBonusIconBgPath, name, std::move(loaded));
}

void LoginBonusLoader::LoadRichIconBgImage(const std::string& name, Loaded loaded) {
  Load(loginBonusIconBgRichPath, name, std::move(loaded));
}

void LoginBonusLoader::Cleanup() {
  GeneralImageManager::ClearQueueWithTag(std::string(loginBonusImageTag));
}

}  // namespace TAVRO::LoginBonus
