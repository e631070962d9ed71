#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/tables/csv_loader.h"
#include "net/enums/account.h"

namespace TAVRO::Voice {

/// One spoken line: whose it is, its subtitle in each language and the motion that goes with it.
struct VoicePathData {
  std::string voiceID;  // Also the id of its clip.
  std::string charaID;
  std::map<Network::LanguageId, std::string> texts;
  std::string setMotionID;
};

/// The voice table, "voice_path2" in "csv/voice_path2", loaded once per process.
class VoicePathManager {
 public:
  /// The columns: the 5-column layout first, then the 10-column one.
  enum class VoicePathKey {
    VoiceID = 0,
    CharaID = 1,
    TextJapanese = 2,
    TextEnglish = 3,
    SetMotionID_Ver1 = 4,
    Max_Ver1 = 5,
    TextChineseTraditional = 4,
    TextReserve1 = 5,
    TextReserve2 = 6,
    TextReserve3 = 7,
    TextReserve4 = 8,
    SetMotionID_Ver2 = 9,
    Max_Ver2 = 10,
    Invalid = -1,
  };

  static constexpr std::string_view fileName = "voice_path2";

  /// Tries again on the next call when the table did not load.
  static Step Load();
  static std::optional<VoicePathData> GetVoiceData(const std::string& voiceId);
  static void Build(const Loader::CSVLoader::Rows& rows);
  static bool isLoaded() { return IsLoaded(); }

 private:
  static bool& IsLoaded();
  static std::map<std::string, VoicePathData>& voicePaths();
};

}  // namespace TAVRO::Voice
