#pragma once

#include <map>
#include <string>
#include <vector>

#include "chat_phone/entry.h"
#include "data/scenario/parameter.h"
#include "data/scenario/sns.h"
#include "engine/base/math.h"
#include "engine/base/shared.h"
#include "scenario/stage/window_still.h"

namespace TAVRO::Adv {

ENUM(CharaDisplayPos, Left = 0, Center = 1, Right = 2, CenterSmall = 3, Invalid = 4)

namespace Data {

/// The characters of a play, by the id that the script gives them ("C1").
struct Character {
  struct Data {
    std::string id;
    int charaNo = 0;
    int bodyId = 1;
    CharaDisplayPos displayPos = CharaDisplayPos::Left;
    Color color = Color::White();
    float posZ = 0;
    bool isIn = false;
    std::string faceMotionName;
    std::string gestureMotionName;
    std::string postureMotionName;
    std::string arm;
    /// The arms the puppet shows now.
    std::string currentArm = "A";
    FIELDS(Data, id, charaNo, bodyId, displayPos, color, posZ, isIn, faceMotionName,
           gestureMotionName, postureMotionName, arm, currentArm)
  };

  /// Null for an id that no row has created. Records keep their addresses: commands hold them.
  Shared<Data> Get(const std::string& id) const {
    for (const auto& data : datas) {
      if (data->id == id) return data;
    }
    return nullptr;
  }
  Shared<Data> GetOrCreate(const std::string& id) {
    if (auto found = Get(id)) return found;
    auto& made = datas.emplace_back(MakeShared<Data>());
    made->id = id;
    return made;
  }

  const std::vector<Shared<Data>>& All() const { return datas; }

  std::vector<Shared<Data>> datas;
  FIELDS(Character, datas)
};

struct Bg {
  std::string currentBgId;
  FIELDS(Bg, currentBgId)
};

struct Sound {
  std::string currentBgm;
  bool bBgmLoop = true;
  /// Looping sound effects by id: true while one should be playing, false once stopped.
  std::map<std::string, bool> loopSes;
  FIELDS(Sound, currentBgm, bBgmLoop, loopSes)
};

/// The call in progress, between "phone_start" and "phone_end".
struct Phone {
  bool bVisible = false;
  int charaNo = 0;
  /// As written, in every language.
  std::string name;
  TAVRO::Phone::PhoneType phoneType = TAVRO::Phone::PhoneType::Incoming;
  FIELDS(Phone, bVisible, charaNo, name, phoneType)
};

/// A picture window that an "item_on" row opened.
struct ItemWindow {
  std::string image;
  WindowStillSize size = WindowStillSize::Small;
  WindowStillDepth depth = WindowStillDepth::Front;
  WindowStillPos pos = WindowStillPos::Center;
  FIELDS(ItemWindow, image, size, depth, pos)
};

/// The stage of one play, shared with its sub-scripts. Commands update it as they read their rows.
struct Chapter {
  Parameter parameter;
  Character character;
  Bg bg;
  /// The chat room's description, which the chat's log holds too.
  Shared<Sns> sns = MakeShared<Sns>();
  /// The windows open, in the order they were opened.
  std::vector<ItemWindow> itemWindows;
  Phone phone;
  Sound sound;
  FIELDS(Chapter, parameter, character, bg, sns, itemWindows, phone, sound)

  /// Takes what the stored form of a stage keeps, its parameters; the rest of this stage stays.
  void Copy(const Chapter& source) { parameter = source.parameter; }
};

}  // namespace Data
}  // namespace TAVRO::Adv
