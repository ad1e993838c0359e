#pragma once

// What the source file of nearly every component needs.

#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
