// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_fixture.h"

using namespace tk;

TEST_F(ToolkitTest, WindowSystemCloseAsksTheForm) {
  bool allow = false;
  int asked = 0;
  form.onCloseRequest = [&] {
    ++asked;
    return allow;
  };
  tktest::closeWindow(form);
  EXPECT_TRUE(form.visible());
  allow = true;
  tktest::closeWindow(form);
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(asked, 2);
}
