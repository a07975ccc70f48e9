#pragma once

// Every control, for the windows that place them.

#include "toolkit/containers.h"
#include "toolkit/control.h"
#include "toolkit/control_array.h"
#include "toolkit/image.h"
#include "toolkit/list_box.h"
#include "toolkit/picture_file.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_boxes.h"
#include "toolkit/timer.h"
