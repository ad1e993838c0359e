/*
 * Registers small components for use in scene files; two of them add behaviour here, by keeping an
 * object across scene loads and by linking a named handler to a signal.
 */
#include "app/scene_behaviours.h"

#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(DontDestroyedObject);
CW_COMPONENT(ActionReciever);
CW_COMPONENT(CoroutineTimer);
CW_COMPONENT(LocalPositionPrinter);

void DontDestroyedObject::OnCreate() { Owner().KeepAcrossScenes(); }

void ActionReciever::Bind(Binder& bind) {
  bind.Event("event", someEvent);
  bind.Click("OnActionRecieved", &ActionReciever::OnActionRecieved);
}

}  // namespace cw
