#pragma once

namespace cw {

class MainUI;

/// The way onto a new stage: the floor is loaded anew, and then come the prompts, offers and guides
/// that are due there. It is a plain value, since it outlives the popup that makes it.
struct StageArrival {
  void Begin() const;

  int nextStageIdx = 0;
  /// Decided on the stage that was cleared.
  bool isSkipAds = false;

 private:
  void FollowUp(MainUI& mainUI) const;
  void ShowReviewOrAd(MainUI& mainUI) const;
  void AnnounceEvent(MainUI& mainUI) const;
  void IntroduceFeature(MainUI& mainUI) const;
  void AnnounceTimeAttack(MainUI& mainUI) const;
};

}  // namespace cw
