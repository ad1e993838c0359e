/*
 * Switches the parcel's scale tween on or off; FactoryNewTruck turns it on when its loading
 * starts.
 */
#include "floor/actors/factory_package.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(FactoryPackage);

void FactoryPackage::Bind(Binder& bind) { bind.Ref("PackageScaleTween", PackageScaleTween); }

void FactoryPackage::SetEnableEffect(bool value) { PackageScaleTween->SetEnabled(value); }

}  // namespace cw
