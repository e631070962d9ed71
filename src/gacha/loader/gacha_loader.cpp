/*
 * Fetches and keeps the pictures of the gacha app. `RequestLoadImages` starts over with a new set
 * of gachas and `AddImage` extends it; both run through coroutines that queue requests, whose
 * callbacks write the textures into maps keyed by gacha id. The getters and the loading checks
 * only read those maps, so callers poll them. `Cleanup` empties the maps and drops the cached
 * pictures.
 */
#include "gacha/loader/gacha_loader.h"

#include <fmt/format.h>

#include <cctype>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/images/general_image_manager.h"
#include "data/cards/card_data_manager.h"
#include "engine/assets/resources.h"
#include "net/records/language_suffix.h"
#include "ui_common/card/card_loader.h"

namespace TAVRO::Gacha::Loader {
namespace {

using OrbisUtil::GeneralImageManager;

constexpr std::string_view kGlyphAtlas = "Gacha/Glyph_Text_Atlas";
constexpr std::string_view kAttributeAtlas = "Icon/Atlas/attribute_L_Atlas";
// An exclusive bound: the icon loop runs from 1 to 7.
constexpr int kSinCount = 8;
// Still types 1 to 4 ask for bundle variant 0, and 5 to 8 for variant 1; types outside 1 to 8 are
// skipped.
constexpr int kLastBeforeStill = 4;
constexpr int kLastStill = 8;

// A gacha with background rows uses its pickup picture as banner, one without them its top
// picture. The path is empty when the master is missing, and `LoadImage` then requests nothing.
std::string ImagePath(const Data::GachaData& gacha, bool top) {
  const auto master = gacha.MasterData();
  if (!master) return {};
  if (!top) return master->LogoImagePath();
  return gacha.Data && !gacha.Data->background.empty() ? master->PickupImagePath()
                                                       : master->TopImagePath();
}

// An id without an entry counts as not loading.
bool Loading(const std::map<int, GachaLoader::TextureData>& images, int gachaId) {
  const auto entry = images.find(gachaId);
  return entry != images.end() && !entry->second.IsLoaded;
}

Ref<Texture> TextureOf(const std::map<int, GachaLoader::TextureData>& images, int key) {
  const auto entry = images.find(key);
  return entry == images.end() ? nullptr : entry->second.Texture;
}

}  // namespace

COMPONENT(GachaLoader)

void GachaLoader::RequestLoadImages(const Gachas& query, int firstGachaId) {
  const Ref<GachaLoader> loader = Instance();
  // The list coroutines are stopped before the maps are emptied, so they queue no more requests
  // for the old set.
  std::exchange(loader->topImageLoader, nullptr).Stop();
  std::exchange(loader->logoImageLoader, nullptr).Stop();
  loader->topImages.clear();
  loader->logoImages.clear();
  Gachas rest;
  Shared<Data::GachaData> first;
  for (const auto& gacha : query) {
    if (!gacha) continue;
    // Empty entries are made before any request goes out, so `IsLoading` is true from this call
    // on. A repeated id changes nothing.
    loader->topImages.try_emplace(gacha->GachaId());
    loader->logoImages.try_emplace(gacha->GachaId());
    if (gacha->GachaId() == firstGachaId) {
      // Further rows with the opening gacha's id are dropped rather than queued again with the
      // rest.
      if (!first) first = gacha;
    } else {
      rest.push_back(gacha);
    }
  }
  if (first) {
    // The opening gacha goes outside the lists and with high priority, so it does not wait its
    // turn behind the others.
    loader->StartCoroutine(loader->LoadTopImage(first, true));
    loader->StartCoroutine(loader->LoadLogoImage(first, true));
    loader->StartCoroutine(loader->LoadStillImage(first));
  }
  loader->StartLists(rest);
}

void GachaLoader::AddImage(const Gachas& gachas) {
  const Ref<GachaLoader> loader = Instance();
  Gachas missing;
  for (const auto& gacha : gachas) {
    // The banner map alone decides; a gacha missing there gets its banner, logo and stills
    // requested.
    if (gacha && !loader->topImages.contains(gacha->GachaId())) missing.push_back(gacha);
  }
  if (!missing.empty()) loader->StartLists(missing);
}

// Banners, logos and stills run as three separate coroutines, so a slow still bundle does not hold
// up the other two.
void GachaLoader::StartLists(const Gachas& gachas) {
  topImageLoader = StartCoroutine(LoadTopImages(gachas));
  logoImageLoader = StartCoroutine(LoadLogoImages(gachas));
  stillImageLoader = StartCoroutine(LoadStillImages(gachas));
}

// Ends as soon as the request is queued; the result arrives through the callbacks. Code that
// awaits this step must not take the picture as present.
Step GachaLoader::LoadImage(Kind kind, Shared<Data::GachaData> data, bool bHighPriority) {
  if (!data) co_return;
  const int gachaId = data->GachaId();
  const std::string path = ImagePath(*data, kind == Kind::Top);
  if (path.empty()) co_return;
  // The callbacks may come after the loader is gone, so they hold it weakly and check it first.
  const Weak<GachaLoader> self = this;
  GeneralImageManager::Load(path,
                            {this,
                             [self, kind, gachaId](Ref<Texture> texture) {
                               if (const Ref<GachaLoader> loader = self)
                                 loader->Images(kind)[gachaId] = {texture, true};
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload,
                            std::string(gachaImageTag), bHighPriority,
                            {this, [self, kind, gachaId](AssetBundles::AssetBundleError) {
                               // A failed load is marked as ended with no texture, so that
                               // `IsLoading` does not wait on it. Only an existing entry is
                               // marked, while success also creates one, which gachas from
                               // `AddImage` rely on: they get no empty entry beforehand.
                               const Ref<GachaLoader> loader = self;
                               if (!loader) return;
                               if (const auto entry = loader->Images(kind).find(gachaId);
                                   entry != loader->Images(kind).end())
                                 entry->second.IsLoaded = true;
                             }});
}

Step GachaLoader::LoadImages(Kind kind, Gachas query) {
  for (const auto& gacha : query) {
    if (!gacha) continue;
    co_await LoadImage(kind, gacha, false);
    // Banners go one request a frame; logos one after another as each is queued.
    if (kind == Kind::Top) co_await NextFrame();
  }
}

// Loads the still bundles of one gacha's backgrounds in turn, each awaited before the next is
// asked for. The loaded asset is not stored here.
Step GachaLoader::LoadStillImage(Shared<Data::GachaData> data) {
  if (!data || !data->Data) co_return;
  for (const auto& background : Data::NonNullRows(data->Data->background)) {
    const int type = background->movie_still_type;
    if (type < 1 || type > kLastStill) continue;
    // A card the masters lack asks for a bundle that is not there: its load fails and ends the
    // row's wait.
    const std::string code = Common::Card::CardLoader::CodeOf(background->card_id);
    const auto operation = AssetBundles::Manager::LoadAsset(
        AssetBundle::Utility::GetStillAssetBundleName(code, type > kLastBeforeStill ? 1 : 0), "",
        nullptr, gameObject()->tag);
    co_await operation;
  }
}

Step GachaLoader::LoadStillImages(Gachas query) {
  for (const auto& gacha : query) co_await LoadStillImage(gacha);
}

// Covers banners and logos only; still bundles and attribute icons are not waited for. Without a
// loader there is nothing to wait for.
bool GachaLoader::IsLoading() {
  if (!IsExistInstance()) return false;
  const Ref<GachaLoader> loader = Instance();
  const auto loading = [](const auto& entry) { return !entry.second.IsLoaded; };
  return std::ranges::any_of(loader->topImages, loading) ||
         std::ranges::any_of(loader->logoImages, loading);
}

bool GachaLoader::IsLoadingByGachaId(int gachaId) {
  if (gachaId < 0 || !IsExistInstance()) return false;
  const Ref<GachaLoader> loader = Instance();
  return Loading(loader->topImages, gachaId) || Loading(loader->logoImages, gachaId);
}

Ref<Texture> GachaLoader::GetTopImage(int gachaId, bool /*isTopImage*/) {
  return TextureOf(Instance()->topImages, gachaId);
}

Ref<Texture> GachaLoader::GetLogoImage(int gachaId) {
  return TextureOf(Instance()->logoImages, gachaId);
}

// Loaded at each call and not stored in the loader.
Ref<Texture> GachaLoader::GetReproduceMarkImage() {
  return Resources::Load<Texture>("Gacha/Mark_Reproduce" + Network::Response::LanguageSuffix());
}

Ref<Sprite> GachaLoader::GetGlyphTextSprite(char c) {
  // `std::toupper` is undefined for negative values, which a plain `char` may hold, hence the
  // cast. Both 'a' and 'A' give `Glyph_Text_A`.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return SpriteAtlas::LoadSprite(Instance()->glyphTextAtlas, kGlyphAtlas,
                                 fmt::format("Glyph_Text_{}", upper));
}

// The number is padded to two digits: 3 gives `icon_attribute_L_03`.
Ref<Sprite> GachaLoader::GetAttributeSprite(int sin) {
  return SpriteAtlas::LoadSprite(Instance()->attributeLAtlas, kAttributeAtlas,
                                 fmt::format("icon_attribute_L_{:02}", sin));
}

Ref<Sprite> GachaLoader::GetAttributeItemSprite() {
  return SpriteAtlas::LoadSprite(Instance()->attributeLAtlas, kAttributeAtlas,
                                 "icon_attribute_L_item");
}

void GachaLoader::RequestLoadAttributeIcons() {
  Instance()->StartCoroutine(Instance()->LoadAttributeIcons());
}

// Tries one icon a frame to spread the work. Icons already held are skipped without a wait, and
// one whose resource is missing is tried again at the next request.
Step GachaLoader::LoadAttributeIcons() {
  for (int sin = 1; sin < kSinCount; ++sin) {
    if (attributeIconImages.contains(sin)) continue;
    if (const auto texture = Resources::Load<Texture>(
            fmt::format("Contacts/icon_attribute/icon_attribute_s_{:02}", sin)))
      attributeIconImages[sin] = {texture, true};
    co_await NextFrame();
  }
}

// Null until `LoadAttributeIcons` has reached this icon.
Ref<Texture> GachaLoader::GetAttributeIcon(int sins) {
  return TextureOf(Instance()->attributeIconImages, sins);
}

void GachaLoader::Cleanup() {
  if (!IsExistInstance()) return;
  const Ref<GachaLoader> loader = Instance();
  std::exchange(loader->topImageLoader, nullptr).Stop();
  std::exchange(loader->logoImageLoader, nullptr).Stop();
  loader->topImages.clear();
  loader->logoImages.clear();
  loader->attributeIconImages.clear();
  SpriteAtlas::Unload(loader->glyphTextAtlas);
  SpriteAtlas::Unload(loader->attributeLAtlas);
  // The same tag that `LoadImage` passes, so pictures cached under other tags stay.
  GeneralImageManager::ClearCacheByTag(std::string(gachaImageTag));
}

}  // namespace TAVRO::Gacha::Loader
