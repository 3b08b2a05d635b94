// Every action of the engine, for a file that builds chains of them.
#pragma once

#include "engine/actions/action.h"
#include "engine/actions/animate.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/progress_actions.h"
#include "engine/actions/transform_actions.h"
