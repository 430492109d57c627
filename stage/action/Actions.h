#pragma once

// Every action and easing, for screens that build animations.
#include "stage/action/Action.h"
#include "stage/action/ActionManager.h"
#include "stage/action/ColorActions.h"
#include "stage/action/CompositeActions.h"
#include "stage/action/EaseActions.h"
#include "stage/action/InstantActions.h"
#include "stage/action/TransformActions.h"
