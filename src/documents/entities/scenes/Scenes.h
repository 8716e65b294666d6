#pragma once

// The seven screen kinds, one per action that opens a screen.
#include "documents/entities/scenes/GalleryScene.h"
#include "documents/entities/scenes/InfoAltScene.h"
#include "documents/entities/scenes/InfoFinalScene.h"
#include "documents/entities/scenes/InfoScene.h"
#include "documents/entities/scenes/ListScene.h"
#include "documents/entities/scenes/MainScene.h"
#include "documents/entities/scenes/ModelScene.h"
