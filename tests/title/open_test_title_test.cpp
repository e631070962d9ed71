// The open test's title: its terms, its probe of the test period, its rules and play settings,
// its questionnaire and the staff's way back from a play.
#include <gmock/gmock.h>

#include <cstdlib>

#include "content/localize/localize_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/settings.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/input_field.h"
#include "rhythm_game/rhythm_game_option.h"
#include "tests/support/game_test.h"
#include "tests/support/languages.h"
#include "tests/support/text_fit.h"
#include "title/open_test/exit_modal.h"
#include "title/open_test/modal_tutorial_qn.h"
#include "title/open_test/modal_web_view_qn.h"
#include "title/open_test/qn_debug.h"
#include "title/open_test/scene_top.h"

namespace {

using SceneTitle_QN::Modal_Tutorial_QN;
using SceneTitle_QN::SceneTop;
using TAVRO::Localize::LocalizeManager;
using Display = Modal_Tutorial_QN::E_Display;

// Instantiated dialogs carry "(Clone)" after the prefab's name, so lookups by name must include
// it.
constexpr const char* kStart = "Title/Buttons/Start";
constexpr const char* kRules = "Modal_Tutorial_QN(Clone)";

class OpenTestTitleTest : public GameTest {
 protected:
  void SetUp() override {
    StandInScene("SceneRhythmGame", "RhythmGameStandIn");
    PrepareApps();
  }

  void TearDown() override {
    LeaveApps({"SceneTitle_QN", "SceneRhythmGame"});
    GameTest::TearDown();
  }

  /// The open test's title as the game's start would show it, its buttons taking taps.
  void ReachTheTitle() {
    Scenes::Load("Boot");
    driver.WaitUntil([this] { return driver.IsTappable(kStart); }, "the open test's title");
  }

  // Writes the same preference that the Ok button of the terms leaves behind, so that Start goes
  // straight to the status check.
  void AgreeOnce() { Preferences::SetInt(SceneTop::kIsTermViewKey, 1); }

  // Null while no rules dialog is open, which the tests also use to check that it closed.
  static Ref<Modal_Tutorial_QN> Rules() {
    const Ref<GameObject> dialog = GameObject::Find(kRules);
    return dialog ? dialog->GetComponent<Modal_Tutorial_QN>() : nullptr;
  }

  // Needs the title on screen and the terms agreed to; otherwise Start brings up the terms and the
  // wait for Next runs out.
  void OpenTheRules() {
    driver.Tap(kStart);
    driver.WaitUntil([this] { return driver.IsTappable("Next"); }, "the rules");
  }

  /// The out-of-term dialog answered whatever was tapped, and went.
  void ExpectOutOfTerm(std::string_view what) {
    const std::string text = LocalizeManager::Get("OPENTEST_OUT_OF_TERM");
    // The first line of the message is enough to find it. A text without a line break is used
    // whole, since find then gives npos and substr takes everything.
    driver.WaitFor(ByText(text.substr(0, text.find('\n'))));
    driver.Seconds(0.5f);
    Shot("open_test_out_of_term");
    driver.Tap(ByText("OK"));
    driver.WaitUntilGone(ByText(text.substr(0, text.find('\n'))));
    EXPECT_FALSE(Rules()) << what;
  }

  /// The rule page shown is that built-in picture.
  static bool ShowsPage(std::string_view picture) {
    // Compares with what Load gives for the same path, so this relies on the dialog and the test
    // getting the same texture for one name.
    return Find<RawImage>("RulePage")->texture ==
           Resources::Load<Texture>(fmt::format("OpenTest/Rules/{}", picture));
  }
};

TEST_F(OpenTestTitleTest, ANewPlayerIsAskedForTheTermsUntilAgreeingAndThenReadsTheRules) {
  ReachTheTitle();
  Shot("open_test_title");
  driver.Tap(kStart);
  driver.WaitFor("Modal_TermsOfService(Clone)/Card/Ok");
  // A tap near the screen's corner, outside the card, is the cancel here.
  driver.TapAt({40, 40});
  driver.WaitUntilGone("Modal_TermsOfService(Clone)");
  EXPECT_EQ(Preferences::GetInt(SceneTop::kIsTermViewKey), 0);
  EXPECT_EQ(server.Count("test/getStatus"), 0) << "cancelling asks the server nothing";
  EXPECT_TRUE(driver.IsTappable(kStart)) << "the title stays as it was";

  driver.Tap(kStart);
  driver.Tap("Modal_TermsOfService(Clone)/Card/Ok");
  // Two frames after Ok the dialog is still there, so the blur counter is read during the closing
  // clip and not after it.
  driver.Frames(2);
  ASSERT_TRUE(GameObject::Find("Modal_TermsOfService(Clone)")) << "its closing clip plays";
  EXPECT_EQ(Common::Modal::ModalBlur::Counter(), 0) << "the blur ends as the terms begin to close";
  driver.WaitUntil([this] { return driver.IsTappable("Next"); }, "the rules");
  EXPECT_EQ(Preferences::GetInt(SceneTop::kIsTermViewKey), 1);
  EXPECT_EQ(server.Count("test/getStatus"), 1);
  EXPECT_FALSE(driver.IsTappable(kStart)) << "one rule dialog at a time";

  // Back from the first page closes the rules; the title comes in again.
  driver.Tap("Return");
  driver.WaitUntil([this] { return driver.IsTappable(kStart); }, "the title again");
  EXPECT_FALSE(Rules());
  driver.Tap(kStart);
  driver.WaitUntil([this] { return driver.IsTappable("Next"); }, "the rules, without the terms");
  // The second tap on Start adds a second request: the agreement is remembered, but the state of
  // the test period is asked for again.
  EXPECT_EQ(server.Count("test/getStatus"), 2);
}

// A status check whose reply was lost is sent again, as any request is, and is not taken for the
// end of the test period.
TEST_F(OpenTestTitleTest, AStatusCheckThatLostItsReplyIsSentAgain) {
  AgreeOnce();
  ReachTheTitle();
  // Without a count the fault hits one request. The first check fails and its repeat gets through,
  // which makes the two requests counted below.
  server.Fail("test/getStatus", Fault::Http500());
  OpenTheRules();
  EXPECT_EQ(server.Count("test/getStatus"), 2);
  const std::string outOfTerm = LocalizeManager::Get("OPENTEST_OUT_OF_TERM");
  EXPECT_FALSE(driver.IsVisible(ByText(outOfTerm.substr(0, outOfTerm.find('\n')))));
}

TEST_F(OpenTestTitleTest, TheLanguageButtonTurnsEveryScreenToThatLanguageAndEveryTextFits) {
  // With English last, its pass is a switch back from Korean, and the test ends in English.
  constexpr std::pair<TAVRO::Network::LanguageId, const char*> kButtons[] = {
      {TAVRO::Network::LanguageId::Japanese, "Japanese"},
      {TAVRO::Network::LanguageId::ChineseTraditional, "Chinese"},
      {TAVRO::Network::LanguageId::Korean, "Korean"},
      {TAVRO::Network::LanguageId::English, "English"}};
  AgreeOnce();
  ReachTheTitle();
  for (const auto& [language, button] : kButtons) {
    const std::string name = button;
    driver.Tap("Buttons/Menu/Language");
    driver.Tap(name);
    driver.WaitUntil([this] { return driver.IsTappable(kStart); }, "the title in " + name);
    EXPECT_EQ(TAVRO::Data::SaveData::Instance().userData.LanguageId(), language);
    EXPECT_EQ(GameObject::Find("Language")->GetComponentInChildren<Text>()->text,
              LocalizeManager::Get("OPENTEST_SELECT_LANGUAGE"))
        << "the title's own labels follow";
    driver.Seconds(1);
    EXPECT_THAT(TextsOutOfTheirBoxes(), ::testing::IsEmpty()) << name;
    Shot("open_test_title_" + name);

    OpenTheRules();
    EXPECT_THAT(TextsOutOfTheirBoxes(), ::testing::IsEmpty()) << name;
    // Three taps: page 1 to 2, 2 to 3, and from page 3 on to the settings.
    for (int page = 0; page < 3; ++page) driver.Tap("Next");
    EXPECT_THAT(TextsOutOfTheirBoxes(), ::testing::IsEmpty()) << name;
    Shot("open_test_settings_" + name);
    // Puts the dialog into the state after a play without playing one, so that the window's texts
    // can be measured too.
    Rules()->SetResultData("the play's log");
    Rules()->InitTabDisplay(Display::WindowSelect);
    driver.Frames();
    EXPECT_THAT(TextsOutOfTheirBoxes(), ::testing::IsEmpty()) << name;
    Shot("open_test_window_" + name);
    // The log must be emptied before going back. With one held, Return on page 1 leads to the
    // window instead of closing the rules, and the title would not come back for the next
    // language.
    Rules()->SetResultData("");
    Rules()->InitTabDisplay(Display::Tutorial);
    driver.Tap("Return");
    driver.WaitUntil([this] { return driver.IsTappable(kStart); }, "the title again");
  }
}

TEST_F(OpenTestTitleTest, OnceTheTestIsOverEveryButtonSaysSo) {
  AgreeOnce();
  ReachTheTitle();
  // The fault has to last, because each of the six taps below sends its own status check.
  server.Fail("test/getStatus", Fault::Status(TAVRO::Network::AppStatus::Maintenance),
              TestServer::kAlways);
  for (const char* button : {kStart, "Buttons/Menu/Terms", "Buttons/Menu/Privacy"}) {
    driver.Tap(button);
    ExpectOutOfTerm(button);
    EXPECT_FALSE(GameObject::Find("Modal_WebView")) << button;
  }

  // The window after a play asks the same before each of its buttons.
  const auto window = Instantiate(Resources::Require<GameObject>("OpenTest/Modal_Tutorial_QN"))
                          ->GetComponent<Modal_Tutorial_QN>();
  driver.Frames(2);
  window->SetResultData("the play's log");
  window->InitTabDisplay(Display::WindowSelect);
  for (const char* button : {"WindowDifficulty", "WindowRule", "Questionnaire"}) {
    driver.Tap(button);
    const std::string text = LocalizeManager::Get("OPENTEST_OUT_OF_TERM");
    driver.WaitFor(ByText(text.substr(0, text.find('\n'))));
    driver.Tap(ByText("OK"));
    // A refused button must leave the window where it is, ready for the next one in the loop.
    EXPECT_EQ(window->CurrentDisplay(), Display::WindowSelect) << button;
  }
  EXPECT_FALSE(GameObject::Find("Modal_WebView_QN(Clone)"));
  // Three buttons on the title and three in the window, one check for each tap.
  EXPECT_EQ(server.Count("test/getStatus"), 6);
}

TEST_F(OpenTestTitleTest, TheRulesLeadToTheSettingsAndBackToTheLastPageOrAfterAPlayToTheWindow) {
  AgreeOnce();
  ReachTheTitle();
  OpenTheRules();
  const Ref<Modal_Tutorial_QN> rules = Rules();
  EXPECT_EQ(Find<Text>("PageCount")->text, "1/3");
  EXPECT_TRUE(ShowsPage("Rule_en_1")) << "an English device reads the English pages";
  Shot("open_test_rules");
  driver.Tap("Next");
  driver.Tap("Next");
  EXPECT_EQ(Find<Text>("PageCount")->text, "3/3");
  driver.Tap("Next");
  EXPECT_EQ(rules->CurrentDisplay(), Display::DifficultySelect);
  EXPECT_FALSE(driver.IsVisible("Buttons/Next"));
  EXPECT_TRUE(driver.IsTappable("Buttons/Start"));
  Shot("open_test_settings");
  driver.Tap("Return");
  EXPECT_EQ(rules->CurrentDisplay(), Display::Tutorial);
  EXPECT_EQ(rules->CurrentPage(), 3) << "back on the last page";
  driver.Tap("Return");
  EXPECT_EQ(rules->CurrentPage(), 2) << "the rules page back from there";
  // Goes forward to page 3 again, so that the next tap on Next opens the settings.
  driver.Tap("Next");

  // A dialog that holds a play's log returns to the window instead.
  rules->SetResultData("the play's log");
  driver.Tap("Next");
  driver.Tap("Return");
  EXPECT_EQ(rules->CurrentDisplay(), Display::WindowSelect);
  EXPECT_FALSE(driver.IsVisible("Buttons/Return")) << "the window has buttons of its own";
  Shot("open_test_window");
  driver.Tap("WindowRule");
  // A wait and not a plain check, because the window's buttons ask the server for the status
  // before they switch the display.
  driver.WaitUntil([&] { return rules->CurrentDisplay() == Display::Tutorial; }, "the rules");
  // The rules were last left on page 3; coming from the window they start over at page 1, and that
  // is what makes the next Return leave them.
  EXPECT_EQ(rules->CurrentPage(), 1);
  driver.Tap("Return");
  EXPECT_EQ(rules->CurrentDisplay(), Display::WindowSelect) << "page 1 goes back to the window";
  driver.Tap("WindowDifficulty");
  driver.WaitUntil([&] { return rules->CurrentDisplay() == Display::DifficultySelect; },
                   "the settings");
}

TEST_F(OpenTestTitleTest, ARulePageIsDecodedOnlyOnceItsPageIsShown) {
  AgreeOnce();
  ReachTheTitle();
  OpenTheRules();
  // Loading a texture must not decode it by itself: this helper loads every page it is asked
  // about, and the checks on the hidden pages would fail otherwise.
  const auto decoded = [](std::string_view page) {
    return Resources::Load<Texture>(fmt::format("OpenTest/Rules/{}", page))->isDecoded();
  };
  // Captures a frame first, so that the page on show has been drawn before its flag is read.
  Renderer::Capture();
  EXPECT_TRUE(decoded("Rule_en_1"));
  for (const char* page : {"Rule_en_2", "Rule_en_3", "Rule_ja_1", "Rule_ja_2", "Rule_ja_3"})
    EXPECT_FALSE(decoded(page)) << page << " is held undecoded until its page opens";
  driver.Tap("Next");
  Renderer::Capture();
  EXPECT_TRUE(decoded("Rule_en_2"));
  EXPECT_FALSE(decoded("Rule_en_3"));
}

TEST_F(OpenTestTitleTest, TheChoiceStartsThePlayAndTheNextDialogBeginsWithIt) {
  AgreeOnce();
  ReachTheTitle();
  OpenTheRules();
  for (int page = 0; page < 3; ++page) driver.Tap("Next");
  // The toggles are numbered from 0, so Difficulty1 and TapType1 are the second of their groups.
  EXPECT_TRUE(Find<Toggle>("Difficulty1")->isOn()) << "Normal, middle boss, at first";
  EXPECT_TRUE(Find<Toggle>("TapType1")->isOn()) << "left and right at first";
  driver.Tap("Difficulty4");
  driver.Tap("TapType2");
  driver.Tap("Buttons/Start");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("RhythmGameStandIn")); },
                   "the rhythm game");
  const auto& launch = TAVRO::RhythmGame::RhythmGameOption::option();
  // The choice reaches the game as plain integers: the toggle Difficulty4 must arrive as HardBoss,
  // and TapType2 as UpDown.
  EXPECT_EQ(launch.musicScoreId, ToInt(Modal_Tutorial_QN::E_Difficulty::HardBoss));
  EXPECT_EQ(launch.tapSettingForOpenTest, ToInt(Modal_Tutorial_QN::E_TapType::UpDown));

  // Loading Boot again gives a new title and a new dialog, so the choice has to outlive the dialog
  // it was made in.
  ReachTheTitle();
  OpenTheRules();
  for (int page = 0; page < 3; ++page) driver.Tap("Next");
  EXPECT_TRUE(Find<Toggle>("Difficulty4")->isOn());
  EXPECT_FALSE(Find<Toggle>("Difficulty1")->isOn());
  EXPECT_TRUE(Find<Toggle>("TapType2")->isOn());
}

TEST_F(OpenTestTitleTest, AJapaneseDeviceReadsTheJapanesePagesAndQuestionnaireInAnEnglishGame) {
  // LANG stands for the device's language and is separate from the game's own. It must be set
  // before the rules open, since their pictures follow it.
  setenv("LANG", "ja_JP.UTF-8", 1);
  Settings::Set("questionnaire_url", "https://survey.example/en?id=");
  Settings::Set("questionnaire_url_ja", "https://survey.example/ja?id=");
  AgreeOnce();
  ReachTheTitle();
  OpenTheRules();
  EXPECT_TRUE(ShowsPage("Rule_ja_1"));
  EXPECT_EQ(Modal_Tutorial_QN::URL(), "https://survey.example/ja?id=");
  Shot("open_test_rules_on_a_japanese_device");
  // The address is worked out at each call: with LANG gone, the same function gives the English
  // one at once. The variable belongs to the whole process, so it must not stay set for later
  // tests.
  unsetenv("LANG");
  EXPECT_EQ(Modal_Tutorial_QN::URL(), "https://survey.example/en?id=");
  Settings::Set("questionnaire_url", "");
  Settings::Set("questionnaire_url_ja", "");
}

// Each line starts with the time in the device's own form, here a Japanese one.
TEST_F(OpenTestTitleTest, TheLogKeepsOneLineAFrameWithThePagesLatestMessage) {
  setenv("LANG", "ja_JP.UTF-8", 1);
  const Ref<TAVRO::Modal::Modal_WebView_QN> dialog = TAVRO::Modal::Modal_WebView_QN::Create();
  dialog->Init(TAVRO::Modal::Modal_WebView_QN::QuestionnairePageUrl(), "Score:1200", false);
  driver.WaitFor(ByText("How did the stage feel?"));
  // Two messages with no frame between them: the second replaces the first, and "easy" must not
  // reach the log.
  dialog->OnReceveCallback("difficulty=easy");
  dialog->OnReceveCallback("difficulty=hard");
  // Lets the pending message be written before the next one arrives; sent in the same frame,
  // "again=yes" would have replaced it.
  driver.Frames(2);
  dialog->OnReceveCallback("again=yes");
  driver.Frames(2);
  const std::string log = ReadFile(TAVRO::Modal::Modal_WebView_QN::ResultLogPath()).value_or("");
  unsetenv("LANG");
  // The Japanese form writes the hour without a leading zero: "2027/01/02 0:06:52".
  const std::string time = "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{1,2}:[0-9]{2}:[0-9]{2}";
  // The anchors at both ends make this the whole file: exactly two lines, each with time, message
  // and play data parted by tabs.
  EXPECT_THAT(log, ::testing::ContainsRegex("^" + time + "\tdifficulty=hard\tScore:1200\n" + time +
                                            "\tagain=yes\tScore:1200\n$"));
  driver.Back();
  // The reference turns false once the dialog is destroyed, so this waits for its real end and not
  // just for it to be hidden.
  driver.WaitUntil([&] { return !dialog; }, "the back key to close the page");
}

// What cannot be saved is not "sent": the page says where and why, keeps the answers, and takes a
// second send once the cause is gone.
TEST_F(OpenTestTitleTest, AnswersThatCannotBeSavedSayWhereAndWhyAndCanBeSentAgain) {
  const Path log = TAVRO::Modal::Modal_WebView_QN::ResultLogPath();
  const Ref<TAVRO::Modal::Modal_WebView_QN> dialog = TAVRO::Modal::Modal_WebView_QN::Create();
  dialog->Init(TAVRO::Modal::Modal_WebView_QN::QuestionnairePageUrl(), "Score:1200", false);
  driver.WaitFor(ByText("How did the stage feel?"));
  driver.Tap(ByText("Just right"));
  // Scrolls until the button can be tapped, with at most ten drags, so that a button that does not
  // turn up fails at the tap instead of looping forever.
  const auto send = [this] {
    for (int drag = 0; drag < 10 && !driver.IsTappable("SendRow/Send"); ++drag)
      driver.Drag("PageScroll", {0, 400});
    driver.Tap("SendRow/Send");
  };
  // Builds the exact message, with the log's path and the translated cause, so a right cause with
  // a wrong place fails too.
  const auto failure = [&](std::string_view cause) {
    return Format(LocalizeManager::Get("OPENTEST_SEND_FAILED"), log.string(),
                  LocalizeManager::Get(cause));
  };

  // A folder in the log's place makes writing the file impossible, and has a cause text of its
  // own.
  std::filesystem::create_directories(log);
  send();
  driver.WaitFor(ByText(failure("OPENTEST_CAUSE_FOLDER")));
  Shot("open_test_questionnaire_not_saved");
  EXPECT_FALSE(driver.IsVisible(ByText("Sent. Thank you!")));
  // Takes the folder away again; the next failure must come from the write fault alone.
  std::filesystem::remove(log);

  // The fault picks out the log by its path, so writes to other files still succeed.
  SetWriteFault([&](const Path& file) { return file == log; });
  send();
  driver.WaitFor(ByText(failure("OPENTEST_CAUSE_FULL")));
  // The failed write must not leave a file behind, not even an empty one.
  EXPECT_FALSE(ReadFile(log));
  SetWriteFault(nullptr);

  send();
  driver.WaitFor(ByText("Sent. Thank you!"));
  EXPECT_FALSE(driver.IsVisible(ByText(failure("OPENTEST_CAUSE_FULL"))));
  // "Just right" was tapped once, before the first failed send, so finding "right" here shows that
  // the answer lasted through both failures. The questions left open are sent with empty values.
  EXPECT_THAT(ReadFile(log).value_or(""), ::testing::HasSubstr("difficulty=right&again=&comment="));
  // After a success the button takes no more taps, so the same answers cannot be logged twice.
  EXPECT_FALSE(driver.IsTappable("SendRow/Send"));
}

// The comment's field stops at what it keeps and says so; what it shows is what is saved.
TEST_F(OpenTestTitleTest, TheCommentStopsAtItsCountedLimitAndIsSavedWhole) {
  const Ref<TAVRO::Modal::Modal_WebView_QN> dialog = TAVRO::Modal::Modal_WebView_QN::Create();
  dialog->Init(TAVRO::Modal::Modal_WebView_QN::QuestionnairePageUrl(), "Score:1200", false);
  driver.WaitFor(ByText("How did the stage feel?"));
  for (int drag = 0; drag < 10 && !driver.IsTappable("Field"); ++drag)
    driver.Drag("PageScroll", {0, 400});
  EXPECT_TRUE(driver.IsVisible(ByText("0/200")));
  driver.Tap("Field/Input");
  // Types 100 more than the limit. The letter is one byte in UTF-8, so the size in bytes below
  // equals the number of characters.
  driver.Type(std::string(300, 'w'));
  driver.Frames(2);
  const Ref<InputField> field = GameObject::Find("Field")->GetComponentInChildren<InputField>(true);
  EXPECT_EQ(field->text().size(), 200u);
  EXPECT_TRUE(driver.IsVisible(ByText("200/200")));
  for (int drag = 0; drag < 10 && !driver.IsTappable("SendRow/Send"); ++drag)
    driver.Drag("PageScroll", {0, 400});
  driver.Tap("SendRow/Send");
  driver.WaitFor(ByText("Sent. Thank you!"));
  const std::string log = ReadFile(TAVRO::Modal::Modal_WebView_QN::ResultLogPath()).value_or("");
  // The tab after the last letter matters: it ends the field, so a 201st letter would break the
  // match.
  EXPECT_THAT(log, ::testing::HasSubstr("comment=" + std::string(200, 'w') + "\t"));
  Shot("open_test_questionnaire_comment_full");
}

// A local page has no connection to check: it names what went wrong with its file.
TEST_F(OpenTestTitleTest, AQuestionnaireThatCannotBePlacedOrReadSaysWhy) {
  const Path page = DataDir() / "qn" / "index.html";
  // The page is written into the data folder before it is shown; this makes that write fail and
  // leaves the others alone.
  SetWriteFault([&](const Path& file) { return file == page; });
  const Ref<TAVRO::Modal::Modal_WebView_QN> dialog = TAVRO::Modal::Modal_WebView_QN::Create();
  dialog->Init(TAVRO::Modal::Modal_WebView_QN::QuestionnairePageUrl(), "Score:1200", false);
  driver.WaitFor(ByText(Format(LocalizeManager::Get("OPENTEST_PAGE_FAILED"), page.string(),
                               LocalizeManager::Get("OPENTEST_CAUSE_FULL"))));
  Shot("open_test_questionnaire_not_placed");
  // The general load failure text would blame the connection, which has no part here.
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("WEBVIEW_LOAD_FAILED"))));
  SetWriteFault(nullptr);
  driver.Back();
  driver.WaitUntil([&] { return !dialog; }, "the back key to close the page");

  // With the fault cleared, a folder where index.html belongs gives the second cause. The first
  // dialog must be gone by now, so that the message found is that of the new one.
  std::filesystem::create_directories(page);
  const Ref<TAVRO::Modal::Modal_WebView_QN> again = TAVRO::Modal::Modal_WebView_QN::Create();
  again->Init(TAVRO::Modal::Modal_WebView_QN::QuestionnairePageUrl(), "Score:1200", false);
  driver.WaitFor(ByText(Format(LocalizeManager::Get("OPENTEST_PAGE_FAILED"), page.string(),
                               LocalizeManager::Get("OPENTEST_CAUSE_FOLDER"))));
}

// The developers' questionnaire check is kept for them to call; the title's frames do not.
TEST_F(OpenTestTitleTest, TheLKeyOpensNoPage) {
  AgreeOnce();
  ReachTheTitle();
  driver.PressKey(Key::L);
  driver.Frames(2);
  EXPECT_FALSE(GameObject::Find("Modal_WebView_QN(Clone)"));
  // The check would also leave a file behind, so its absence shows that no part of it ran.
  EXPECT_FALSE(ReadFile(DataDir() / SceneTop::kTestJsonFile));
}

TEST_F(OpenTestTitleTest, ThreeFingersLeftThenOneHeldRightAsksTheStaffWhetherToLeaveThePlay) {
  AgreeOnce();
  ReachTheTitle();
  Scenes::Load("SceneRhythmGame");
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("RhythmGameStandIn")); },
                   "a play");
  // The rhythm game takes several fingers at once, as this stand-in does for it.
  Input::SetMultiTouchEnabled(true);
  const Vec2 left{100, static_cast<float>(Screen::height()) - 100};
  const Vec2 right{static_cast<float>(Screen::width()) - 100, left.y};
  // Puts the fingers down together and then runs one frame. Two calls in a row therefore reach the
  // game as two separate steps, which is how the tests below set the order.
  const auto press = [&](std::initializer_list<std::pair<int, Vec2>> fingers) {
    for (const auto& [finger, at] : fingers) driver.Press(at, finger);
    driver.Frames();
  };
  const auto liftAll = [&] {
    for (int finger = 0; finger < 4; ++finger) driver.Release(finger);
    driver.Frames(2);
  };
  // The dialog may exist and be inactive after an answer, so both are checked.
  const auto asked = [] {
    return QNDebug::Instance()->Modal() && QNDebug::Instance()->Modal()->gameObject()->activeSelf();
  };

  press({{0, left}, {1, left}, {2, left}});
  press({{3, right}});
  // The right finger is held for a little over a second before the question is looked for.
  driver.Seconds(1.1f);
  EXPECT_TRUE(asked()) << "left first, then right held";
  EXPECT_EQ(Time::timeScale(), 0) << "the play stands still behind the question";
  // The held fingers must be off the screen before the answer is tapped.
  liftAll();
  Shot("open_test_staff_exit");
  driver.Tap(ByText(LocalizeManager::Get("OPENTEST_EXIT_NO")));
  driver.WaitUntil([&] { return !asked(); }, "the question to close");
  EXPECT_EQ(Time::timeScale(), 1);

  // The same fingers and the same hold as before, with the order alone reversed.
  press({{3, right}});
  press({{0, left}, {1, left}, {2, left}});
  driver.Seconds(1.1f);
  EXPECT_FALSE(asked()) << "right first does not count";
  liftAll();

  // Asks again after the refused attempt, which also shows that neither the earlier "no" nor the
  // wrong order blocks the gesture.
  press({{0, left}, {1, left}, {2, left}});
  press({{3, right}});
  driver.Seconds(1.1f);
  liftAll();
  driver.Tap(ByText(LocalizeManager::Get("OPENTEST_EXIT_YES")));
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneTitle_QN")); },
                   "the open test's title");
  EXPECT_FALSE(GameObject::Find("RhythmGameStandIn"));
}

}  // namespace
