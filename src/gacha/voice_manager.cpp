/*
 * Turns a character id and a kind of voice into a file name and plays it through the sound
 * manager. The common kinds look in a small table of exceptions first; everything else comes from
 * a numbered pattern.
 */
#include "gacha/voice_manager.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "content/sound/sound_manager.h"

namespace TAVRO::Gacha {
namespace {

// Indexed by the value of `GachaVoiceId`, so order and length must follow that enum. The id is
// padded to three digits: character 7 with `MEMORY_SR` (4) gives "vo007_menu012".
constexpr std::array<std::string_view, 6> voiceFileFormats = {"vo{:03}_menu008", "vo{:03}_menu009",
                                                              "vo{:03}_menu010", "vo{:03}_menu011",
                                                              "vo{:03}_menu012", "vo{:03}_menu013"};

// Replaces the pattern for `CHARA_COMMON` only: character 2 gets "vo002_meeting002" instead of
// "vo002_menu008".
const std::map<int, std::string_view>& CharaCommonVoicePathSpecific() {
  static const std::map<int, std::string_view> voices = {
      {1, "vo001_menu014"}, {2, "vo002_meeting002"}, {5, "vo005_menu014"}, {6, "vo006_menu014"}};
  return voices;
}

const std::map<int, std::string_view>& MemoryCommonVoicePathSpecific() {
  static const std::map<int, std::string_view> voices = {{8, "vo008_menu010"}};
  return voices;
}

}  // namespace

COMPONENT(VoiceManager)

std::string VoiceManager::VoiceFileName(int charaId, GachaVoiceId voiceId) {
  const auto specific = [charaId](const std::map<int, std::string_view>& table) {
    const auto found = table.find(charaId);
    return found == table.end() ? std::string() : std::string(found->second);
  };
  if (voiceId == GachaVoiceId::MEMORY_COMMON) {
    if (std::string voice = specific(MemoryCommonVoicePathSpecific()); !voice.empty()) return voice;
  } else if (voiceId == GachaVoiceId::CHARA_COMMON) {
    if (std::string voice = specific(CharaCommonVoicePathSpecific()); !voice.empty()) return voice;
  }
  // The pattern is picked at run time, hence `fmt::runtime`; `at` throws for a value outside the
  // table.
  return fmt::format(fmt::runtime(voiceFileFormats.at(ToInt(voiceId))), charaId);
}

void VoiceManager::PlayVoice(int charaId, GachaVoiceId voiceId, bool isOverlap) {
  PlayVoice(VoiceFileName(charaId, voiceId), isOverlap);
}

void VoiceManager::PlayVoice(const std::string& fileName, bool isOverlap) {
  if (isPlayVoice()) ::Sound::Manager::StopVoice();
  ::Sound::Manager::PlayVoice(fileName, isOverlap);
}

bool VoiceManager::isPlayVoice() { return ::Sound::Manager::isPlayVoice(); }

}  // namespace TAVRO::Gacha
