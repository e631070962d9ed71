/*
 * Gives each tag a named constant whose text equals its identifier, so a tag is spelled out once
 * and a mistyped name fails to compile. The constants are character arrays: `==` between two of
 * them compares addresses, so compare them as strings.
 */
#pragma once

/// The tags that scene objects carry.
namespace OrbisUtil::Tag {

inline constexpr char Untagged[] = "Untagged";
inline constexpr char Respawn[] = "Respawn";
inline constexpr char Finish[] = "Finish";
inline constexpr char EditorOnly[] = "EditorOnly";
inline constexpr char MainCamera[] = "MainCamera";
inline constexpr char Player[] = "Player";
inline constexpr char GameController[] = "GameController";
inline constexpr char Top[] = "Top";
inline constexpr char Face[] = "Face";
inline constexpr char Body[] = "Body";
inline constexpr char Item[] = "Item";
inline constexpr char Undefined[] = "Undefined";
// Left, Right and Center exist for both the enemy and the player.
inline constexpr char Enemy_Pos_Left[] = "Enemy_Pos_Left";
inline constexpr char Enemy_Pos_Right[] = "Enemy_Pos_Right";
inline constexpr char Enemy_Pos_Center[] = "Enemy_Pos_Center";
inline constexpr char Player_Pos_Left[] = "Player_Pos_Left";
inline constexpr char Player_Pos_Right[] = "Player_Pos_Right";
inline constexpr char Player_Pos_Center[] = "Player_Pos_Center";
// These share only a prefix with Item; an equality test against Item matches none of them.
inline constexpr char Item_Menu_Food[] = "Item_Menu_Food";
inline constexpr char Item_Menu_Cure[] = "Item_Menu_Cure";
inline constexpr char Item_Menu_Present[] = "Item_Menu_Present";
inline constexpr char LeftArm[] = "LeftArm";
inline constexpr char RightArm[] = "RightArm";
inline constexpr char RightHighTouch[] = "RightHighTouch";
inline constexpr char LeftHighTouch[] = "LeftHighTouch";
inline constexpr char AppLeftMenu[] = "AppLeftMenu";
inline constexpr char AppUnInstall[] = "AppUnInstall";
inline constexpr char AppRightMenu[] = "AppRightMenu";
// The numbers run on across the sides: 0 on the left, 1 to 4 on the right.
inline constexpr char Left0[] = "Left0";
inline constexpr char Right1[] = "Right1";
inline constexpr char Right2[] = "Right2";
inline constexpr char Right3[] = "Right3";
inline constexpr char Right4[] = "Right4";

}  // namespace OrbisUtil::Tag
