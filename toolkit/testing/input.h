// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A user's hands for tests: real mouse and key events sent to the controls'
// widgets, with positions in twips.

#include "toolkit/controls.h"
#include "toolkit/file_lists.h"
#include "toolkit/form.h"

#include "toolkit/testing/printers.h"

namespace tktest {

using namespace tk;

void click(Button& button);
void click(CheckBox& box);
void mouseDown(Image& image, int button, double xTwips, double yTwips);
void doubleClick(Image& image, double xTwips = 150, double yTwips = 150);
void doubleClick(TextInput& box);
// Types text at the caret, one key at a time (accented letters included).
void type(TextInput& box, const QString& text);
void pressEnter(TextInput& box, bool control = false);
void pressBackspace(TextInput& box, int times = 1);
void clickItem(ListBox& list, int row);
void doubleClickItem(ListBox& list, int row);
void clickFile(FileList& list, const QString& fileName);
// Opens the row's folder as a double-click does.
void openFolder(DirList& list, const QString& folderName);
void chooseDrive(DriveList& list, int index);
void dragDrop(Image& source, Image& target, double xTwips, double yTwips, bool shift = false);
void wheel(Control& over, int notches, bool shift = false);
// The window system's close box (or Alt+F4).
void closeWindow(Form& form);
void focusWindow(Form& form);

// Shown on screen: the control and every container above it are visible.
bool onScreen(const Control& control);
// Whether the caption's text fits the control's width in its font, with the room
// the control's own drawing takes (a button's margins, a check box's box).
bool captionFits(const Control& control, const QString& caption, int reservedPixels = 0);
// Tab from the control to the next one in the window's tab order.
void pressTab(Control& from);
// A key (a Qt::Key) to whatever control has the keyboard now, Shift held or not.
void pressKey(int key, bool shift = false);

}  // namespace tktest
