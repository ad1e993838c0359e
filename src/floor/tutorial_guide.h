#pragma once

namespace cw {

class UserData;

/// What the floor shows to lead a new player on.
enum class TutorialGuide { None, PressACake, OpenALine, PressAgain, NextStage, VisitTheShop };

/// The furthest step taken decides, whatever was skipped before it.
TutorialGuide NextTutorialGuide(const UserData& record);

}  // namespace cw
