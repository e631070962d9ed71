/*
 * Compiles short scripts given as text and checks the command rows, asset list and check points
 * that come back, or the line and wording of the error. Tests go through one helper with a fixed
 * script id and file name, then read rows by their one-based id. The numbers beside the script
 * literals are those row ids; lines without a number add details to the command above them and
 * make no row.
 */
#include <gmock/gmock.h>

#include "tools/pack/scenario/script_compiler.h"

namespace {

using pack::SourceError;
using pack::scenario::CompiledScript;
using pack::scenario::CompileScript;

CompiledScript Compile(const std::string& text) {
  return CompileScript("test_01", text, "t.story");
}

// Ids start at 1 and the vector at 0, so id 1 reads commands[0]. An id of 0 or one past the end
// makes at() throw. The reference points into the compiled script, which must outlive it.
const TAVRO::Adv::Command& Row(const CompiledScript& compiled, int id) {
  return compiled.script.commands.at(id - 1);
}

TEST(ScenarioCompilerTest, NumbersRowsAndJoinsTheLanguagesOfATextInTheGamesOrder) {
  const CompiledScript compiled = Compile(
      "# a comment\n"
      "bg BG_Tram | 1.0\n"
      "text 9 | smile | Jorvel\n"
      "  name.ja: ジョーヴェル\n"
      "  en: Last stop.\n"
      "  ja: 終点です。\n"
      "  en: Mind the gap.\n"
      "  ja: 足元に@注意。\n");
  ASSERT_EQ(compiled.script.commands.size(), 2u);
  EXPECT_EQ(Row(compiled, 1).id, 1);
  EXPECT_EQ(Row(compiled, 1).args[1], "1.0");
  const auto& text = Row(compiled, 2);
  EXPECT_EQ(text.id, 2);
  EXPECT_EQ(text.args[0], "9");
  // The name.ja line supplies the Japanese half, and the command's third field, Jorvel, becomes
  // the English half after the @.
  EXPECT_EQ(text.args[2], "ジョーヴェル@Jorvel");
  // Lines of one language are joined by \x1F and the languages by @, Japanese first although the
  // script gives English first. An @ inside a text is doubled so that it cannot pass for the
  // separator. A hex escape takes in every hex digit that follows it, so a text beginning with A
  // to F must not directly follow \x1F in this literal.
  EXPECT_EQ(text.args[3], "終点です。\x1F足元に@@注意。@Last stop.\x1FMind the gap.");
  ASSERT_EQ(compiled.script.AssetList.size(), 1u);
  EXPECT_EQ(compiled.script.AssetList[0].name, "adv/bg/bg_tram");
  EXPECT_EQ(compiled.script.AssetList[0].commandId, 1);
}

TEST(ScenarioCompilerTest, LinksConditionsToTheirElseAndEndif) {
  const CompiledScript compiled = Compile(
      "if Ptrust | Greater | 2\n"  // 1
      "message | yes\n"            // 2
      "else\n"                     // 3
      "message | no\n"             // 4
      "endif\n"                    // 5
      "if Pmood | 0 | 0\n"         // 6
      "message | mood\n"           // 7
      "endif\n");                  // 8
  // With an else, the if points to it and the else points to the endif: 1 to 3, then 3 to 5.
  // Without one, the if points straight to its endif: 6 to 8.
  EXPECT_EQ(Row(compiled, 1).jumpId, 3);
  EXPECT_EQ(Row(compiled, 1).args[1], "2");
  EXPECT_EQ(Row(compiled, 3).jumpId, 5);
  EXPECT_EQ(Row(compiled, 6).jumpId, 8);
  const auto parameters =
      std::ranges::count(compiled.checkPoints, "parameter", &pack::scenario::CheckPoint::kind);
  EXPECT_EQ(parameters, 2);
}

TEST(ScenarioCompilerTest, NumbersChoiceBlocksAndSendsEachBranchToItsEnd) {
  const CompiledScript compiled = Compile(
      "start_sel_text\n"  // 1
      "sel_text a\n"      // 2
      "  en: A\n"
      "sel_condition I1 | 300\n"  // 3
      "sel_text b [pick_b]\n"     // 4
      "  en: B\n"
      "sel_label a\n"         // 5
      "message | branch a\n"  // 6
      "sel_label b\n"         // 7
      "message | branch b\n"  // 8
      "end_sel\n"             // 9
      "set_chara_bond 1 | 10 [bond]\n");
  // The start and the end of a block share its number, while an answer row inside keeps 0.
  EXPECT_EQ(Row(compiled, 1).choiceNumber, 1);
  EXPECT_EQ(Row(compiled, 9).choiceNumber, 1);
  EXPECT_EQ(Row(compiled, 2).choiceNumber, 0);
  EXPECT_EQ(Row(compiled, 5).jumpId, 9);
  EXPECT_EQ(Row(compiled, 7).jumpId, 9);
  EXPECT_EQ(Row(compiled, 4).args[5], "pick_b");
  ASSERT_EQ(compiled.checkPoints.size(), 2u);
  EXPECT_EQ(compiled.checkPoints[0].code, "pick_b");
  // The cost comes from the sel_condition just before answer b. Answer a has no bracketed code and
  // makes no check point, so the two expected are this one and the bond's.
  EXPECT_EQ(compiled.checkPoints[0].cost_hc, 300);
  EXPECT_EQ(compiled.checkPoints[1].kind, "lp_point");
  EXPECT_EQ(compiled.checkPoints[1].reward_lp, 10);
  EXPECT_EQ(compiled.checkPoints[1].chara_no, 1);
}

TEST(ScenarioCompilerTest, RefusesBrokenScriptsWithTheirLine) {
  const struct {
    const char* text;
    int line;
    const char* says;
  } kCases[] = {
      {"bg A\nTexxt 1\n", 2, "unknown keyword"},
      {"label here\njump there\n", 2, "no label \"there\""},
      {"if Px | 1 | 1\nmessage | x\n", 1, "without its \"endif\""},
      {"else\n", 1, "without its \"if\""},
      {"start_sel_text\nsel_text a\nsel_label a\n", 1, "without its \"end_sel\""},
      {"start_sel_text\nsel_text a\nsel_label b\nend_sel\n", 3, "no answer"},
      {"start_sel_text\nsel_text a\nif Px | 1 | 1\nendif\nsel_label a\nend_sel\n", 5,
       "last answer"},
      {"start_sel_text\nsel_condition I1 | 300\nsel_text a\nsel_label a\nend_sel\n", 3,
       "check point"},
      {"message | x\n  fr: salut\n", 2, "unknown language"},
      {"  en: nobody\n", 1, "below a command"},
      {"set_chara_bond 1 | 10\n", 1, "check point"},
  };
  for (const auto& test : kCases) {
    try {
      Compile(test.text);
      // Without this, a script that compiles would pass unnoticed. It records the failure and lets
      // the remaining cases run.
      ADD_FAILURE() << "accepted: " << test.text;
    } catch (const SourceError& error) {
      EXPECT_EQ(error.where.line, test.line) << test.text;
      EXPECT_THAT(error.what(), ::testing::HasSubstr(test.says)) << test.text;
    }
  }
}

}  // namespace
