#pragma once
// The names and tags by which the soccer components find each other.
#include <string_view>

namespace qb::soccer {

inline constexpr const char* kMainObj = "MainObj";
inline constexpr const char* kPluginDeposu = "PluginDeposu";  // "plugin depot": the career holder
inline constexpr const char* kSoccerBall = "SoccerBall";
inline constexpr const char* kMainMenuPanel = "MainMenuButtonsPanel";
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kControlButtonsPanel = "ControlButtonsPanel";

inline constexpr const char* kBlue1 = "BluePlayer1";  // blue goalkeeper
inline constexpr const char* kBlue2 = "BluePlayer2";  // blue striker
inline constexpr const char* kRed1 = "RedPlayer1";
inline constexpr const char* kRed2 = "RedPlayer2";

inline constexpr const char* kTagBlue1 = "player1_1";
inline constexpr const char* kTagBlue2 = "player1_2";
inline constexpr const char* kTagRed1 = "player2_1";
inline constexpr const char* kTagRed2 = "player2_2";
inline constexpr const char* kTagGround = "Ground";
inline constexpr const char* kTagCrossbar = "kaleDirekUst";  // "upper goal post"
inline constexpr const char* kTagEffectSource = "effectSource";
inline constexpr const char* kTagEffectSourceBall = "effectSourceBall";

inline constexpr const char* kHeadName = "Head_jnt";
inline constexpr const char* kGoalBlue = "Kale_Blue";  // "kale": goal
inline constexpr const char* kGoalRed = "Kale_Red";

// The four right-leg parts whose touches pause the ball's least speed.
inline constexpr const char* kRightLegParts[] = {
    "BluePlayer1UpperLeg_Right_jnt", "BluePlayer1LowerLeg_Right_jnt", "BluePlayer2UpperLeg_Right_jnt",
    "BluePlayer2LowerLeg_Right_jnt", "RedPlayer1UpperLeg_Right_jnt",  "RedPlayer1LowerLeg_Right_jnt",
    "RedPlayer2UpperLeg_Right_jnt",  "RedPlayer2LowerLeg_Right_jnt"};

inline bool isBlueTag(const std::string_view t) { return t == kTagBlue1 || t == kTagBlue2; }
inline bool isRedTag(const std::string_view t) { return t == kTagRed1 || t == kTagRed2; }
inline bool isPlayerTag(const std::string_view t) { return isBlueTag(t) || isRedTag(t); }

}  // namespace qb::soccer
