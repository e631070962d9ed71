/*
 * Builds a stored chart from its text, one line at a time. CompileChart makes a ChartReader for a
 * single text, and Read sends each line that holds something to ReadSound or to ReadRow. ReadRow
 * turns the time into milliseconds and gives each lane's cell to ReadCell, which lets ParseCell
 * check the words and then picks the fields of the row to fill. The reader keeps the current line
 * for error messages and the last time for the order check. The first fault ends the reading with
 * a SourceError.
 */
#include "tools/pack/rhythm/chart_compiler.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "engine/base/strings.h"
#include "rhythm_game/music_score/music_sheet_names.h"
#include "tools/pack/diagnostics.h"

namespace pack::rhythm {
namespace {

using TAVRO::RhythmGame::MusicScoreSO;
using NotesType = MusicScoreSO::NotesType;
using Velocity = MusicScoreSO::VelocityNotesType;

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
// A surprise note's speed is stored as a whole percentage: 1.5 becomes 150.
constexpr int kPercent = 100;
/// The legacy move types by name (a chart writes them as words).
const std::map<std::string, int, std::less<>> kMoveTypes = {
    {"Straight", 0}, {"Curve", 10}, {"ReverseCurve", 11}, {"Bound", 20}, {"Pendulum", 30}};

/// The picture each older code takes when the chart names none.
Velocity UsualLook(NotesType code, bool bottom) {
  // Only the two ends of a long tap look different by lane; a code that is not listed gets no
  // picture of its own.
  switch (code) {
    case NotesType::Normal:
    case NotesType::MultiTap:
      return Velocity::NormalSizeS1;
    case NotesType::BeginLongTap:
      return bottom ? Velocity::LongStartBottom : Velocity::LongStart;
    case NotesType::EndLongTap:
      return bottom ? Velocity::LongEndBottom : Velocity::LongEnd;
    case NotesType::ComboUp:
      return Velocity::ComboUp;
    case NotesType::BeginBarrage:
      return Velocity::BarrageStart;
    case NotesType::EndBarrage:
      return Velocity::BarrageEnd;
    case NotesType::Obstacle:
      return Velocity::Obstacle;
    case NotesType::Healing:
      return Velocity::Healing;
    case NotesType::ScoreUp:
      return Velocity::ScoreUp;
    case NotesType::BossEntering:
      return Velocity::BossEnter;
    case NotesType::BossNormal:
      return Velocity::BossNormalNotes;
    case NotesType::BossAttackRush:
      return Velocity::BossRushAttack;
    case NotesType::BeginBossAttackBarrage:
      return Velocity::BossBarrageStart;
    case NotesType::EndBossAttackBarrage:
      return Velocity::BossBarrageEnd;
    case NotesType::ChangePlayerCharacter_Old:
      return Velocity::CharaChange;
    default:
      return Velocity::None;
  }
}

// Good for one text only: the line count, the last time and the chart carry on from line to line,
// and Read moves the chart out when it is done.
class ChartReader {
 public:
  ChartReader(const std::string& name, const std::string& file) : file_(file) {
    compiled_.chart.name = name;
  }

  CompiledChart Read(const std::string& text) {
    for (const std::string& raw : engine::Split(text, '\n')) {
      // Counted before blank lines and comments are skipped, so that messages give the line as an
      // editor shows it, from 1.
      ++line_;
      const std::string content = engine::Trim(raw);
      if (content.empty() || content.starts_with('#')) continue;
      // A bare "sound" goes the same way, so that it fails with the message about the sound id and
      // not the one about rows.
      if (content.starts_with("sound ") || content == "sound") {
        ReadSound(content);
      } else {
        ReadRow(content);
      }
    }
    // The "sound" line may stand anywhere, so its absence shows only at the end, and no line can
    // be named: hence 0.
    if (compiled_.sheet.empty()) throw SourceError({file_, 0}, "a chart needs a \"sound\" line");
    return std::move(compiled_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw SourceError({file_, line_}, message);
  }

  void ReadSound(const std::string& content) {
    const auto words = engine::SplitWords(content);
    // A wrong number of words and an id that is not a number both end as nullopt and share one
    // message.
    const auto id = words.size() == 2 ? engine::ParseInt(words[1]) : std::nullopt;
    if (!id) Fail("\"sound\" takes one sound id");
    const auto sheet = TAVRO::RhythmGame::MusicSheetNameOf(*id);
    if (!sheet) Fail(fmt::format("the sound id {} has no cue sheet", *id));
    compiled_.chart.soundID = *id;
    compiled_.sheet = std::string(*sheet);
    // Kept so that the lint can point to this line when the cue sheet is not provided.
    compiled_.soundLine = line_;
  }

  // Gives milliseconds. "1:02.5" splits into 1 minute and 2.5 seconds: (1 * 60 + 2.5) * 1000 =
  // 62500. Without a colon the minutes are 0, and seconds of 60 or more are accepted.
  int ReadTime(const std::string& text) const {
    const size_t colon = text.find(':');
    const auto seconds =
        engine::ParseDouble(colon == std::string::npos ? text : text.substr(colon + 1));
    const auto minutes =
        colon == std::string::npos ? std::optional(0) : engine::ParseInt(text.substr(0, colon));
    if (!seconds || !minutes || *seconds < 0 || *minutes < 0)
      Fail(fmt::format("\"{}\" is not a time", text));
    // Rounded, not cut: a decimal such as 1.001 has no exact binary form, and a product just under
    // 1001 would lose a millisecond.
    return static_cast<int>(
        std::lround((*minutes * kSecondsPerMinute + *seconds) * kMillisecondsPerSecond));
  }

  void ReadRow(const std::string& content) {
    const auto columns = engine::Split(content, '|');
    if (columns.size() < 2 || columns.size() > 3) Fail("a row is: time | top lane | bottom lane");
    MusicScoreSO::Param row;
    row.msec = ReadTime(engine::Trim(columns[0]));
    // Equal times pass. The first row always does, as no time is negative and lastMsec_ starts at
    // 0.
    if (row.msec < lastMsec_) Fail("this row comes before the one above it");
    lastMsec_ = row.msec;
    ReadCell(engine::Trim(columns[1]), row, false);
    // Without a third column the bottom lane keeps the defaults of Param.
    if (columns.size() == 3) ReadCell(engine::Trim(columns[2]), row, true);
    compiled_.chart.paramList.Add(std::move(row));
  }

  // One cell as written. The optional fields tell "not given" from a value, so that ReadCell can
  // fill in a default or refuse the option; for the attribute and the picture, 0 stands for not
  // given.
  struct Cell {
    NotesType code = NotesType::None;
    int attribute = 0;
    std::optional<int> count;
    std::optional<float> speed;
    std::optional<int> move;
    std::optional<Velocity> look;
    int picture = 0;
  };

  Cell ParseCell(const std::string& text) const {
    Cell cell;
    const auto words = engine::SplitWords(text);
    const auto code = engine::ParseEnum<NotesType>(words.front());
    // Codes are written by name only: a word that reads as a number is refused even if it would
    // parse as an enum value.
    if (!code || engine::ParseInt(words.front()))
      Fail(fmt::format("no note code \"{}\"", words.front()));
    cell.code = *code;
    for (size_t i = 1; i < words.size(); ++i) {
      const size_t equals = words[i].find('=');
      if (equals == std::string::npos) Fail(fmt::format("\"{}\" is not an option=value", words[i]));
      const std::string key = words[i].substr(0, equals);
      const std::string value = words[i].substr(equals + 1);
      // Each branch below tests its key and its value together, so a known key with a bad value,
      // such as "count=-1", falls through to the last branch and is reported whole.
      const auto number = engine::ParseInt(value);
      if (key == "attr" && number) {
        cell.attribute = *number;
      } else if (key == "count" && number && *number >= 0) {
        cell.count = number;
      } else if (key == "speed" && engine::ParseFloat(value) && *engine::ParseFloat(value) > 0) {
        cell.speed = engine::ParseFloat(value);
      } else if (key == "move" && kMoveTypes.contains(value)) {
        cell.move = kMoveTypes.find(value)->second;
      } else if (key == "look" && engine::ParseEnum<Velocity>(value) && !number) {
        cell.look = engine::ParseEnum<Velocity>(value);
      } else if (key == "picture" && number) {
        cell.picture = *number;
      } else {
        Fail(fmt::format("no option \"{}\"", words[i]));
      }
    }
    return cell;
  }

  void ReadCell(const std::string& text, MusicScoreSO::Param& row, bool bottom) {
    if (text.empty() || text == "-") return;
    const Cell cell = ParseCell(text);
    // Codes from kFirstKindCode on are stored in other fields than the older ones. Each cell fills
    // one set and leaves the other at its defaults.
    if (engine::ToInt(cell.code) >= MusicScoreSO::kFirstKindCode) {
      if (cell.move || cell.look || cell.picture)
        Fail("a kind code brings its own movement and picture");
      // The one option field holds the count or, for a surprise note with a speed, that speed in
      // percent.
      int option = cell.count.value_or(0);
      if (cell.code == NotesType::SupriseNotes && cell.speed)
        option = static_cast<int>(std::lround(*cell.speed * kPercent));
      (bottom ? row.bottomLaneNotes : row.topLaneNotes) = cell.code;
      (bottom ? row.bottomLaneNotesOption : row.topLaneNotesOption) = option;
      (bottom ? row.bottomLaneNotesAttributeType : row.topLaneNotesAttributeType) = cell.attribute;
      return;
    }
    (bottom ? row.bottomLaneNotesType : row.topLaneNotesType) = engine::ToInt(cell.code);
    (bottom ? row.bottomLaneNotesMoveType : row.topLaneNotesMoveType) = cell.move.value_or(0);
    (bottom ? row.bottomLaneNotesPrefabID : row.topLaneNotesPrefabID) = cell.picture;
    (bottom ? row.bottomLaneNotesSpeed : row.topLaneNotesSpeed) = cell.speed.value_or(1.0f);
    (bottom ? row.bottomLaneNotesAttribute : row.topLaneNotesAttrbute) = cell.attribute;
    (bottom ? row.bottomLaneNotesVelocity : row.topLaneNotesVelocity) =
        cell.look.value_or(UsualLook(cell.code, bottom));
    // The row has one count for both lanes; if both cells give one, the bottom lane's stays, as it
    // is read second.
    if (cell.count) row.barrageCount = *cell.count;
  }

  // A reference, so the caller's string must outlive the reader.
  const std::string& file_;
  CompiledChart compiled_;
  int line_ = 0;
  int lastMsec_ = 0;
};

}  // namespace

CompiledChart CompileChart(const std::string& name, const std::string& text,
                           const std::string& file) {
  return ChartReader(name, file).Read(text);
}

}  // namespace pack::rhythm
