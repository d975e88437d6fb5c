#pragma once

#include "core/main_timeline.hpp"

namespace selvora {

class Needs;

/// The automatic tree scene "Selvora_Automatica": the shake run after a jolt of the device,
/// which ends in the story step, and the wind run after the tree was left alone, which returns
/// to the tree.
class AutomaticScene : public MainPart {
 public:
  explicit AutomaticScene(MainTimeline& m);

  static void declare(Needs& n);

 private:
  // The shake run.
  void start_loop_selvora();
  void loop_pass();
  void loop_end();
  void end_of_shake_run();
  // The wind run.
  void albero_selvora_vento();
  void end_of_wind_run();
  void touch_vento_selvora_stop();

  void gust(const char* band);
  void back_to_tree();

  MainTimeline& m_;
  Stage& stage_;
  int loop_acc_animazione_ = 0;
};

}  // namespace selvora
