/*
 * Sets up and runs the page of one gacha outside the draw itself: pictures, banner pages, closing
 * time, header tickets and the state of the two draw buttons. Init is the way in: it keeps the
 * gacha, starts the picture coroutines, sorts the player's modes into single and ten lists, and
 * sets the buttons from them. The press handlers read the same lists later, so they must match
 * what the buttons show. A free draw that is still recovering is polled once a second, and its
 * return runs Init again. Banner changes are coroutines guarded by one busy flag.
 */
#include "gacha/top/gacha_view_controller.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/assets/resources.h"
#include "gacha/bonus/bonus_root.h"
#include "gacha/card_list/modal_card_list.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/header/gacha_header_view_controller.h"
#include "gacha/loader/gacha_loader.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "gacha/top/gacha_button.h"
#include "gacha/top/ticket_modes.h"
#include "net/api/gacha.h"
#include "net/enums/shop.h"
#include "net/records/language_suffix.h"
#include "net/response_cache.h"
#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::Gacha {
namespace {

using Network::Response::Holds;

using Localize::LocalizeManager;
using Network::GachaFreeType;
using Network::GachaModeFilterType;
using Network::GachaModeType;
using Network::ItemType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Converts between draws and ten-draws: InitModes divides the player's count by it,
// InitCountFreeInfo multiplies the master's limit by it.
constexpr int kTenDraws = 10;
/// Kinds of banner page.
constexpr int kPicturePage = 1;
constexpr int kStillPage = 2;
/// Still kinds up to this one show the card before it is awakened.
constexpr int kLastBeforeStill = 4;

/// The loop a card still plays on a banner page, by its kind.
std::vector<Util::Still::StillUtil::AnimationKind> StillLoop(int movieStillType) {
  using Kind = Util::Still::StillUtil::AnimationKind;
  // Kinds 5 to 8 repeat the loops of 1 to 4; they differ only in the picture, which ShowStillPage
  // picks through kLastBeforeStill. Kind 6, for example, plays A and then Wait, as kind 2 does. An
  // unknown kind gives an empty list, and then no loop is started.
  switch (movieStillType) {
    case 1:
    case 5:
      return {Kind::Wait};
    case 2:
    case 6:
      return {Kind::A, Kind::Wait};
    case 3:
    case 7:
      return {Kind::B, Kind::Wait};
    case 4:
    case 8:
      return {Kind::A, Kind::Wait, Kind::B, Kind::Wait};
    default:
      return {};
  }
}
// The pause between two looks of CheckFreeRecovery, so a draw that comes back shows up to about
// this much later.
constexpr float kPollSeconds = 1.0f;

bool IsTen(const MasterMode& mode) { return !Holds(mode.mode_type, GachaModeType::Single); }

/// The earlier of two times, as texts: an empty one or one that does not read gives way.
void KeepEarliest(std::string& earliest, const std::string& candidate) {
  if (candidate.empty()) return;
  if (earliest.empty()) {
    earliest = candidate;
    return;
  }
  const auto kept = DateTime::ParseZoned(earliest);
  const auto other = DateTime::ParseZoned(candidate);
  // Compared as times, not as texts; at a tie the first one stays.
  if (kept && other && *other < *kept) earliest = candidate;
}

}  // namespace

COMPONENT(GachaViewController)

void GachaViewController::Init(Shared<Data::GachaData> data) {
  // The helpers below read gachaData, its row and its master row without checking, so nothing may
  // start before all three are there. On a missing one the page stays as it was.
  if (!data || !data->Data || !data->MasterData()) return;
  gachaData = data;
  const auto& row = *data->Data;
  const auto master = data->MasterData();
  if (row.IsNew()) {
    const auto view = New<Network::Api::GachaView>();
    view->post_data.gacha_id = row.id;
    view->Send(Network::QueueType::Less);
  }
  if (rewardListButton)
    rewardListButton->Init(LocalizeManager::Get("GACHA_TOP_CARDLIST_BTN"),
                           {this, &GachaViewController::OnClick_RewardList});
  SetText(infoText, master->message);
  SetActive(infoObj, !master->message.empty());

  // The old coroutines write to the same images as the new ones. UpdateTopImage does not check
  // afterwards which gacha is shown, so without this stop a picture still being waited for could
  // replace the new gacha's.
  std::exchange(coChangeBanner, nullptr).Stop();
  std::exchange(coTopImage, nullptr).Stop();
  // Init does not reset the page index, so a second set-up, such as the one after a free draw
  // recovers, stays on the same banner. BackgroundInit is the way back to the first one.
  coChangeBanner = GachaCoroutineManager::StartCoroutineByInstance(ChangeBanner(background, false));
  coTopImage = GachaCoroutineManager::StartCoroutineByInstance(UpdateTopImage());
  GachaCoroutineManager::StartCoroutineByInstance(UpdateLogoImage());
  // Arrows need at least two pages. ExecuteProc hides them at a press, and this brings them back.
  const bool pages = row.background.size() > 1;
  SetActive(ArrowLeft, pages);
  SetActive(ArrowRight, pages);
  if (pages) {
    SetButtonListener(ArrowLeft, {this, [this] { ChangePage(-1); }});
    SetButtonListener(ArrowRight, {this, [this] { ChangePage(1); }});
  }
  if (eventTrigger) {
    // One swipe turns one page: OnDrag sets bChecked after a turn, and only the start of the next
    // drag clears it.
    eventTrigger->onBeginDrag = {this, [this](const PointerEventData&) { bChecked = false; }};
    eventTrigger->onDrag = {this, &GachaViewController::OnDrag};
  }
  InitCountFreeInfo();
  UpdateCloseTime();
  // Fills the mode lists and free-draw facts that both buttons, the header and the recovery poll
  // read below, so it has to come before them.
  InitModes();

  // While this holds, both draw buttons stay visible and lit, even with nothing to draw.
  const bool earlyTutorial = Tutorial::TutorialManager::IsTutorialLess(
      Network::TutorialType::Prologue, Tutorial::TutorialStep::TeamEdit2);
  InitButton(play01Button, GachaModeType::Single, -1, {this, &GachaViewController::OnClick_Single},
             earlyTutorial);
  SetHeaderTicket(singleMasterModes);
  InitButton(play10Button, GachaModeType::TenCount, master->multipul_filter_type,
             {this, &GachaViewController::OnClick_Ten}, earlyTutorial);
  // Hidden first, as the page may have shown a re-run before; UpdateReproduceMark shows it again
  // only once its picture is there.
  SetActive(reproduceMarkObj, false);
  if (row.IsRevival()) GachaCoroutineManager::StartCoroutineByInstance(UpdateReproduceMark());
  // The strip is for gachas that reward the number of draws.
  SetActive(bonusRoot, !master->count_reward.empty());
  if (bonusRoot && !master->count_reward.empty()) bonusRoot->Init(master->count_reward, gachaData);
  StartCheckFreeRecovery();
  const bool pickup = row.appeal_card && row.appeal_card->CardCount() > 0;
  SetActive(buttonPickup, pickup);
  if (pickup) {
    buttonPickup->Init(LocalizeManager::Get("GACHA_PICKUP_BUTTON"),
                       {this, [this] {
                          if (OnPickup && gachaData)
                            OnPickup(gachaData->Data->appeal_card, gachaData->Data->IsRevival());
                        }});
  }
}

// Rebuilds everything known of the modes from scratch. A player row and its master row are pushed
// together, so both lists of a kind keep the same order. It also changes the player rows
// themselves (`end` and `is_valid`), which are shared with the store.
void GachaViewController::InitModes() {
  singleModes.clear();
  tenModes.clear();
  singleMasterModes.clear();
  tenMasterModes.clear();
  singleFree = {};
  tenFree = {};
  freeRepeatModes.clear();
  const auto master = gachaData->MasterData();
  for (const auto& mode : Data::NonNullRows(gachaData->Data->mode)) {
    const auto masterMode = master->GetMode(mode->id);
    if (!masterMode) continue;
    const GachaModeType modeType =
        IsTen(*masterMode) ? GachaModeType::TenCount : GachaModeType::Single;
    FreeInfo& kind = FreeOf(modeType);
    if (mode->IsRepeatFree()) {
      // A draw still recovering goes on the list that CheckFreeRecovery polls. Its end time is
      // kept and can reach the button through KeepEarliest below.
      if (mode->IsFreeRecoverying()) {
        freeRepeatModes.push_back(mode);
      } else {
        // The row is the store's: a free draw that has come back draws without asking.
        mode->end.clear();
        if (mode->IsRemaining()) mode->is_valid = 1;
      }
    }
    KeepEarliest(kind.end, mode->end);
    if (mode->IsCountFree()) {
      // For a ten-draw the master's limit counts presses while the player's count is in single
      // draws: with a limit of 5 and 30 draws made, 5 - 30 / 10 leaves 2.
      kind.remaining =
          masterMode->max_count - (IsTen(*masterMode) ? mode->count / kTenDraws : mode->count);
      if (kind.remaining < 1) mode->is_valid = 0;
      // Noted even when no draws remain: InitButton has to tell an open period whose draws are
      // used up from one that is not open.
      if (mode->IsCountFreeRelease(false)) {
        kind.countOpen = true;
      } else {
        mode->is_valid = 0;
      }
    }
    // Only drawable modes go into the lists. The end time gathered above also counts the others,
    // so a button with nothing to draw can still be shown with its time.
    if (!IsDrawable(*mode)) continue;
    ModesOf(modeType).push_back(mode);
    MasterModesOf(modeType).push_back(masterMode);
    // First free, then repeating, then counted: the order in which ExecuteProc looks for a free
    // draw. A mode sets at most one flag, but several modes of one kind can set several.
    if (mode->IsFirstFreeValid()) {
      kind.firstFree = true;
    } else if (mode->IsRepeatFree()) {
      kind.repeatFree = true;
    } else if (mode->IsCountFree()) {
      kind.countFree = true;
    }
  }
}

void GachaViewController::InitButton(const Ref<UI::GachaButton>& button, GachaModeType modeType,
                                     int filterType, Action<> onClick, bool earlyTutorial) {
  const FreeInfo& kind = FreeOf(modeType);
  // An end time alone is enough to keep the button, as with a free draw that is still recovering.
  if (ModesOf(modeType).empty() && kind.end.empty()) {
    // The first lesson keeps the button in its place, lit as every button of the lesson is. With
    // nothing to draw it shows no cost left from the gacha or the draw before: that price was not
    // this gacha's.
    button->Init({}, std::move(onClick));
    button->gameObject()->SetActive(earlyTutorial);
    button->SetExecuteMark(earlyTutorial);
    return;
  }
  UI::GachaButton::Setup setup;
  setup.masterModeData = MasterModesOf(modeType);
  setup.isFirstFree = kind.firstFree;
  setup.isRepeatFree = kind.repeatFree;
  setup.end = kind.end;
  setup.isCountFree = kind.countFree;
  setup.GachaCount = kind.remaining;
  // The button's count-free line then reads "all free draws made": only true once none are left.
  // While some remain and a first or repeat free draw takes the cost line, the line would tell the
  // player that free draws they still have are gone.
  setup.CountOpen = kind.countOpen && kind.remaining < 1;
  setup.gachaType = gachaData->MasterData()->gacha_type;
  setup.multipleFilterType = filterType;
  button->Init(setup, std::move(onClick));
  button->gameObject()->SetActive(true);
  button->SetExecuteMark(earlyTutorial || CanExecute(modeType));
}

bool GachaViewController::CanExecute(GachaModeType modeType) {
  // On the birthday gacha the event's own draw counter decides and the modes are not asked, as in
  // the press handlers.
  if (IsBirthdayGacha()) return BirthdayDrawsLeft();
  return std::ranges::any_of(ModesOf(modeType),
                             [](const auto& mode) { return mode && IsDrawable(*mode); });
}

void GachaViewController::InitCountFreeInfo() {
  int count = 0;
  std::optional<DateTime> close;
  const auto master = gachaData->MasterData();
  for (const auto& mode : Data::NonNullRows(gachaData->Data->mode)) {
    if (!mode->IsCountFreeRelease(false)) continue;
    const auto masterMode = master->GetMode(mode->id);
    if (!masterMode) continue;
    // The largest number of draws among the open modes is shown: a single limit of 20 and a
    // ten-draw limit of 5 give max(20, 5 * 10) = 50. The latest closing time is picked separately
    // and may come from another mode.
    count = std::max(count, masterMode->max_count * (IsTen(*masterMode) ? kTenDraws : 1));
    const DateTime modeClose = mode->Close();
    if (!close || modeClose > *close) close = modeClose;
  }
  SetActive(CountFreeInfo, close.has_value());
  if (!close) return;
  const DateTime local = close->ToLocalTime();
  SetText(CountFreeInfoText, Format(LocalizeManager::Get("GACHA_COUNTGACHA_COUNT"), count));
  SetText(CountFreeInfoPeriodText,
          Format(LocalizeManager::Get("GACHA_COUNTGACHA_REMAINING_TIME"), local.Year(),
                 local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second()));
}

void GachaViewController::UpdateView() {
  // A page not yet set up has nothing to refresh, and UpdateCloseTime reads gachaData unchecked.
  if (gachaData) UpdateCloseTime();
}

void GachaViewController::UpdateCloseTime() {
  const auto& row = *gachaData->Data;
  const bool shown =
      !gachaData->IsOfType(Network::GachaType::Tutorial) && !row.end.empty() && !row.IsEnd();
  SetActive(limitTimeObj, shown);
  if (!shown) {
    SetText(limitTimeText, "");
    return;
  }
  SetText(limitTimeText, Format(LocalizeManager::Get("GACHA_TOP_CLOSETIME"),
                                row.End().ToLocalTime().ToString("yyyy-MM-dd HH:mm")));
  Color colour;
  // With no colour given, or one that does not parse, the text keeps the colour it has.
  if (!row.text_period_color.empty() && TryParseHtmlColor(row.text_period_color, colour))
    SetColor(limitTimeText, colour);
}

void GachaViewController::SetHeaderTicket(const std::vector<Shared<MasterMode>>& modes) {
  // Without modes the header is left as it stands, not cleared.
  if (!Header || modes.empty()) return;
  TicketModes<MasterMode> tickets;
  bool soft = false, normal = false;
  for (const auto& mode : modes) {
    // A mode that the ticket slots take is settled here. The rest are judged by the item of their
    // first cost alone.
    if (!mode || tickets.Add(mode, mode->GachaModeFilterType())) continue;
    const auto cost = mode->FirstCost();
    const auto item = cost ? Network::ResponseCache::Tables().GetItem(cost->item_id) : nullptr;
    if (item && Holds(item->item_type, ItemType::Virtual)) soft = true;
    if (item && Holds(item->item_type, ItemType::Gacha)) normal = true;
  }
  Header->SetActiveTicket(GachaModeFilterType::SSR, static_cast<bool>(tickets.ssr));
  Header->SetActiveTicket(GachaModeFilterType::UR, static_cast<bool>(tickets.ur));
  Header->SetActiveTicket(GachaModeFilterType::URPlus, static_cast<bool>(tickets.urPlus));
  Header->SetActiveNormalTicket(normal);
  Header->SetCurrencyVisible(Common::Header::CurrencyType::Billing, true);
  Header->SetCurrencyVisible(Common::Header::CurrencyType::Virtual, soft);
}

void GachaViewController::StartCheckFreeRecovery() {
  // Ends a poll already running, so that two never set the page up side by side.
  StopCheckFreeRecovery();
  coCheckFreeRecovery = GachaCoroutineManager::StartCoroutineByInstance(CheckFreeRecovery());
}

void GachaViewController::StopCheckFreeRecovery() {
  std::exchange(coCheckFreeRecovery, nullptr).Stop();
}

Step GachaViewController::CheckFreeRecovery() {
  if (freeRepeatModes.empty()) co_return;
  while (true) {
    co_await Seconds(kPollSeconds);
    // A row that is gone counts as recovered, since the set-up that follows rebuilds the list.
    const bool recovered = std::ranges::any_of(
        freeRepeatModes, [](const auto& mode) { return !mode || !mode->IsFreeRecoverying(); });
    if (!recovered) continue;
    // The store's entry is looked up again: the list may have been replaced since.
    const int gachaId = gachaData->GachaId();
    // Init stops whatever poll this handle holds. Cleared first, the handle no longer names this
    // coroutine, which would otherwise stop itself in the middle of the set-up.
    coCheckFreeRecovery = nullptr;
    Init(Data::GachaDataManager::Get(gachaId, false));
    co_return;
  }
}

void GachaViewController::OnClick_RewardList() {
  StartCoroutine(RewardListProc());
  SePlayer::PlaySE(SeId::Select);
}

Step GachaViewController::RewardListProc() {
  const Ref<GachaViewController> self = this;
  if (const Ref<Modal::ModalCardList> dialog = Modal::Manager::GetCardListModal()) {
    dialog->Init(this, nullptr);
    // Its opening is the opener's to run, as the confirmation's is: nothing else plays its in-clip.
    co_await dialog->Enter();
    // The weak handle turns empty once the dialog is gone, which ends the wait.
    const Weak<Modal::ModalCardList> open = dialog;
    co_await While([open] { return static_cast<bool>(Ref<Modal::ModalCardList>(open)); });
  }
  // The page can be destroyed while the list is open, so it is checked before its members are
  // used. With no dialog this is reached at once, and the button is armed again all the same.
  if (self && rewardListButton)
    rewardListButton->Init(LocalizeManager::Get("GACHA_TOP_CARDLIST_BTN"),
                           {this, &GachaViewController::OnClick_RewardList}, true);
}

Step GachaViewController::UpdateTopImage() {
  const int gachaId = gachaData->GachaId();
  // A gacha with banner pages uses one image and a gacha without them the other. Both stay hidden
  // until the picture arrives, so the last gacha's is not seen meanwhile.
  const bool pickup = !gachaData->Data->background.empty();
  SetActive(topImage, false);
  SetActive(PicupImage, false);
  const Ref<RawImage> target = pickup ? Ref<RawImage>(PicupImage) : Ref<RawImage>(topImage);
  Ref<Texture> texture;
  while (!(texture = Loader::GachaLoader::GetTopImage(gachaId, true))) co_await NextFrame();
  SetTexture(target, texture);
  SetActive(target, true);
}

Step GachaViewController::UpdateReproduceMark() {
  const Ref<Image> mark = reproduceMarkObj ? reproduceMarkObj->GetComponent<Image>() : nullptr;
  if (!mark) co_return;
  // The mark in the player's language, once its picture is there; one that shows it already stays.
  Ref<Texture> texture;
  while (!(texture = Loader::GachaLoader::GetReproduceMarkImage())) co_await NextFrame();
  const Ref<Sprite> shown = mark->sprite;
  if (!shown || shown->texture != texture) {
    const Rect whole{0, 0, static_cast<float>(texture->width()),
                     static_cast<float>(texture->height())};
    SetSprite(mark, New<Sprite>(texture, whole, Vec2(0)));
  }
  SetActive(reproduceMarkObj, true);
}

Step GachaViewController::UpdateLogoImage() {
  const int gachaId = gachaData->GachaId();
  Ref<Texture> texture;
  while (!(texture = Loader::GachaLoader::GetLogoImage(gachaId))) co_await NextFrame();
  // The wait outlives a change of gacha: a late logo of the gacha shown before would replace the
  // logo of the one shown now.
  if (gachaData && gachaData->GachaId() == gachaId) SetTexture(logoImage, texture);
}

Step GachaViewController::ChangeBanner(int background_id, bool is_drag) {
  std::exchange(coStillLoop, nullptr).Stop();
  // Keeps arrows and drags from starting a second change; every way out of this coroutine has to
  // clear it.
  bChenging = true;
  if (BannerChangeAnim) BannerChangeAnim->SetEnabled(true);
  SetActive(CardImageObj, false);
  SetActive(ImageStillObj, false);
  SetActive(MovieStillObj, false);
  if (BannerChangeAnim && is_drag) BannerChangeAnim->In();
  const auto& pages = gachaData->Data->background;
  // An index past the list or an empty entry shows no banner, but the change still runs to its end
  // and frees the arrows.
  if (background_id >= 0 && background_id < static_cast<int>(pages.size()) &&
      pages[background_id]) {
    const auto& page = *pages[background_id];
    if (page.type == kPicturePage) {
      // The load is not awaited and may answer after the page is destroyed, so the callbacks hold
      // it weakly.
      const Weak<GachaViewController> self = this;
      OrbisUtil::GeneralImageManager::Load(
          "GachaBanner/" + page.image + Network::Response::LanguageSuffix(),
          {this, [self](Ref<Texture> texture) { ShowPicturePage(self, texture); }},
          OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload, "", false,
          {this, [self](AssetBundles::AssetBundleError) { ShowPicturePage(self, nullptr); }});
    } else if (page.type == kStillPage && !co_await ShowStillPage(page)) {
      // A card in neither master ends the change at once: the arrows work again at the next tap.
      bChenging = false;
      co_return;
    }
  }
  if (BannerChangeAnim) {
    co_await While([this] { return BannerChangeAnim->IsPlaying(); });
    BannerChangeAnim->SetEnabled(false);
  }
  bChenging = false;
}

void GachaViewController::StopStill() {
  std::exchange(coStillLoop, nullptr).Stop();
  // Zero means that no still is loaded, so calling this twice does no harm.
  if (movieType == 0) return;
  // The picture number must be the one ShowStillPage loaded with: 0 for kinds up to 4, 1 above.
  Util::Still::StillUtil::UnloadStillData(still_code, movieType > kLastBeforeStill ? 1 : 0);
  still_code.clear();
  movieType = 0;
}

// The page entry is taken by value because loading spans several frames, in which the gacha's list
// may be replaced.
StepOf<bool> GachaViewController::ShowStillPage(
    Network::Response::Gacha::List::TypeGacha::Background page) {
  using Util::Still::StillUtil;
  // The old still is given back, and its assets are unloaded, before the next one is loaded.
  if (movieType != 0) {
    StopStill();
    co_await Resources::UnloadUnusedAssets();
    co_await NextFrame();
  }
  const auto& tables = Network::ResponseCache::Tables();
  const auto chara = tables.GetCharaCard(page.card_id);
  const auto memory = chara ? nullptr : tables.GetMemoryCard(page.card_id);
  if (!chara && !memory) co_return false;
  still_code = chara ? chara->card_code : memory->card_code;
  const int imageNo = page.movie_still_type > kLastBeforeStill ? 1 : 0;
  co_await StillUtil::LoadStillDataCharaAndBGL(still_code, MovieStillObj, ImageStillObj, imageNo,
                                               "", false, true, true);
  // Set only after the load has finished, so that a kind other than zero tells StopStill there is
  // data to unload.
  movieType = page.movie_still_type;
  // With the still's object gone or hidden there is nothing to animate, but the page counts as
  // shown.
  if (!MovieStillObj || !MovieStillObj->gameObject()->activeInHierarchy()) co_return true;
  const auto kinds = StillLoop(page.movie_still_type);
  if (!kinds.empty())
    coStillLoop = GachaCoroutineManager::StartCoroutineByInstance(
        StillUtil::SetLoopAnimation(MovieStillObj->StillChara(), kinds));
  co_return true;
}

void GachaViewController::ShowPicturePage(const Weak<GachaViewController>& page,
                                          const Ref<Texture>& texture) {
  const Ref<GachaViewController> view = page;
  if (!view) return;
  SetTexture(view->CardImageObj, texture);
  // A failed load comes with no texture and leaves the card image hidden.
  SetActive(view->CardImageObj, static_cast<bool>(texture));
}

void GachaViewController::ChangePage(int step) {
  const int count = static_cast<int>(gachaData->Data->background.size());
  if (bChenging || count < 2) return;
  // Adding the count keeps the remainder from going negative: on page 0 of 3, a step of -1 gives
  // (0 + 3 - 1) % 3 = 2, the last page.
  background = (background + count + step) % count;
  coChangeBanner = StartCoroutine(ChangeBanner(background, true));
}

void GachaViewController::OnDrag(const PointerEventData& data) {
  if (!gachaData || gachaData->Data->background.size() < 2 || bChecked || bChenging) return;
  const std::optional<int> step = Common::SidewaysStep(
      data.position - data.pressPosition, Common::SettingValue::swipeJudgmentDistance());
  // A drag still too short leaves bChecked unset, so later moves of the same drag are judged
  // again.
  if (!step || *step == 0) return;
  // A drag to the right brings the previous background in.
  ChangePage(-*step);
  bChecked = true;
}

void GachaViewController::OnDestroy() {
  // The poll is started through GachaCoroutineManager and not on the page, so the page ends it
  // itself.
  StopCheckFreeRecovery();
  StopStill();
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Gacha
