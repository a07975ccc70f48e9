// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A user's hands for tests: real mouse and key events sent to the controls'
// widgets, with positions in twips.

#include "toolkit/controls.h"
#include "toolkit/file_lists.h"
#include "toolkit/form.h"

#include "toolkit/testing/printers.h"

namespace tk {
class MenuEntry;
}  // namespace tk

namespace tktest {

void click(tk::Button& button);
void click(tk::CheckBox& box);
// Chooses the command in its menu, as a user can only while its menu button is on
// show and enabled.
void click(tk::MenuEntry& entry);
void mouseDown(tk::Image& image, int button, double xTwips, double yTwips);
void doubleClick(tk::Image& image, double xTwips = 150, double yTwips = 150);
// On one mark of a layer, at a place in twips of the mark, through the layer's own
// hit-testing.
void mouseDown(tk::Mark& mark, int button, double xTwips, double yTwips);
void doubleClick(tk::Mark& mark, double xTwips = 150, double yTwips = 150);
void doubleClick(tk::TextInput& box);
// Types text at the caret, one key at a time (accented letters included).
void type(tk::TextInput& box, const QString& text);
void pressEnter(tk::TextInput& box, bool control = false);
void pressBackspace(tk::TextInput& box, int times = 1);
void clickItem(tk::ListBox& list, int row);
void doubleClickItem(tk::ListBox& list, int row);
void clickFile(tk::FileList& list, const QString& fileName);
// Opens the row's folder as a double-click does.
void openFolder(tk::DirList& list, const QString& folderName);
void chooseDrive(tk::DriveList& list, int index);
void dragDrop(tk::Image& source, tk::Image& target, double xTwips, double yTwips, bool shift = false);
void dragDrop(tk::Mark& source, tk::Image& target, double xTwips, double yTwips, bool shift = false);
void wheel(tk::Control& over, int notches, bool shift = false);
// The window system's close box (or Alt+F4).
void closeWindow(tk::Form& form);
void focusWindow(tk::Form& form);

// Shown on screen: the control and every container above it are visible.
bool onScreen(const tk::Control& control);
bool onScreen(const tk::Mark& mark);
// The mark with the keyboard focus among the layer's, or nullptr.
const tk::Mark* focusedMark(const tk::MarkLayer& layer);
// Whether the caption's text fits the control's width in its font, with the room
// the control's own drawing takes (a button's margins, a check box's box).
bool captionFits(const tk::Control& control, const QString& caption, int reservedPixels = 0);
// Tab from the control to the next one in the window's tab order.
void pressTab(tk::Control& from);
// A key (a Qt::Key) to whatever control has the keyboard now, Shift held or not.
void pressKey(int key, bool shift = false);

// What a user meets in a shown window, with real key and mouse events only: every
// control in sight that takes typing must be reached by Tab round the window, take
// the keyboard when clicked, and change with a key typed into it (a digit, which
// every box takes; Backspace then takes it away again). Returns one line per fault,
// naming the control; none when every box can be used. A value set by the program
// proves none of this, which is how a box nobody could type in once passed its tests.
QStringList typingFaults(tk::Form& form);

// Every control of the window that shows a caption (a button, a check box, an
// option, a label) as a screen reader names it: one line per control whose
// accessible name does not hold the caption the eye reads.
QStringList namesWithoutCaption(const tk::Form& form);

}  // namespace tktest
