/*
 * Fills a message band, restarts its tween and hides it once 1.5 seconds of updates have passed.
 * Bind records two band shapes, and Show picks one by whether a sprite name was given. OnUpdate
 * adds up the time and ends in Hide, which also tells the listeners.
 */
#include "mainscreen/hub/notice_toast_message.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/sorting.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(NoticeToastMessage);

void NoticeToastMessage::Bind(Binder& bind) {
  bind.Ref("SpriteBackground", SpriteBackground);
  bind.Ref("LabelText", LabelText);
  bind.Ref("LabelTopText", LabelTopText);
  bind.Ref("SpriteImage", SpriteImage);
  bind.Ref("Tweener", Tweener);
  // Read here because Show overwrites the background's size and place.
  if (SpriteBackground)
    plainBand = {SpriteBackground->Size().y, SpriteBackground->LocalPosition().y};
  bind.Value("picture-height", pictureBand.height);
  bind.Value("picture-y", pictureBand.y);
}

void NoticeToastMessage::Show(float width, std::string_view text, int depth,
                              std::string_view topText, std::string_view spriteName) {
  Owner().SetActive(true);
  Owner().GetOrAdd<SortingGroup>().SetDepth(depth);
  // A toast shown again while it is still up gets its full time.
  elapsedTime = 0;

  const bool hasPicture = !spriteName.empty();
  const Band& band = hasPicture ? pictureBand : plainBand;
  SpriteBackground->SetSize({width, band.height});
  SpriteBackground->SetLocalPosition({0, band.y});
  SetActive(SpriteImage, hasPicture);
  if (hasPicture) SpriteImage->SetPicture(spriteName);
  LabelText->SetText(text);
  LabelTopText->SetText(topText);
  Tweener->Restart();
}

void NoticeToastMessage::Hide() {
  // Listeners run while the object is still active.
  onEventHideComplete.Emit();
  Owner().SetActive(false);
}

void NoticeToastMessage::OnUpdate() {
  elapsedTime += Time::Delta();
  if (elapsedTime > removeTotalTime) Hide();
}

}  // namespace cw
