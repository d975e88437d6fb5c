#pragma once

#include <string>

#include "platform/sdl/device_input.hpp"
#include "runtime/stage.hpp"

namespace selvora::sdl {

/// The device's input handed to the stage: its input router and its focus.
class StageInput final : public InputTarget {
 public:
  explicit StageInput(Stage& stage) : stage_(stage) {}
  void press(Point p) override { stage_.input().press(p); }
  void move(Point p) override { stage_.input().move(p); }
  void release(Point p) override { stage_.input().release(p); }
  void accelerometer(double x, double y, double z) override {
    stage_.input().accelerometer(x, y, z);
  }
  void focus_lost() override { stage_.focus().lost(); }
  void focus_back() override { stage_.focus().back(); }
  void key(const std::string& key) override { stage_.input().key(key); }

 private:
  Stage& stage_;
};

}  // namespace selvora::sdl
