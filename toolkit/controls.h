// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window toolkit the programs are written against: controls placed in twips in
// windows (toolkit/form.h), with the desktop behind replaceable services
// (toolkit/services.h). Only the toolkit includes Qt Widgets headers.
//
// Setters raise their events synchronously. The programs' handlers are written as
// for classic desktop forms, where setting a value from the program raises the
// control's change event at once, nested, before the setter returns, and only when
// the value really changes: a handler that sets another control's value (or its own
// again) relies on that control's handler having run when the setter returns, and
// on no event at all for a value set to what it already was. Qt's own setters behave
// so; where a control keeps a value of its own (the list's selected index), it keeps
// the same rule.
//
// A test replaces the services by making a tktest::FakeServices
// (toolkit/testing/fake_services.h): while it lives it stands in for the desktop
// through tk::setServices, answers message boxes and file dialogs from queues the
// test fills, and records every call.

#include "toolkit/combo_box.h"
#include "toolkit/containers.h"
#include "toolkit/control.h"
#include "toolkit/control_array.h"
#include "toolkit/image.h"
#include "toolkit/list_box.h"
#include "toolkit/live_label.h"
#include "toolkit/mark_layer.h"
#include "toolkit/picture_file.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_boxes.h"
#include "toolkit/timer.h"
