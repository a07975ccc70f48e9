// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A shown window, with the scripted services in place, for the toolkit's tests.

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/testing/fake_services.h"
#include "toolkit/testing/input.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.setClientSize(9000, 6000);
    form.show();
  }
  tktest::FakeServices services;
  tk::Form form{QStringLiteral("window")};
};

inline QImage solid(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}
