/*
 * A ReportedSound stands between a fake player and a fake event sink, so one test can set what the
 * player did against what was reported. Plays pass through to OneSound, which numbers its channels
 * from the one after kNoChannel. Heard turns the reports into lines of text, and their order is
 * the main check.
 */
#include "platform/sdl/reported_sound.hpp"

#include <gtest/gtest.h>

#include <map>

namespace selvora::sdl {
namespace {

// Knows one asset; its channels play until stopped.
struct OneSound : SoundPlayer {
  ChannelId last = kNoChannel;
  std::map<ChannelId, bool> sounding;
  ChannelId play(const std::string& asset, double, int) override {
    if (asset != "RUSTLE") return kNoChannel;
    sounding[++last] = true;
    return last;
  }
  double position(ChannelId) const override { return 0; }
  // count comes first because at() throws for a channel that was not handed out.
  bool playing(ChannelId c) const override { return sounding.count(c) && sounding.at(c); }
  void stop(ChannelId c) override { sounding[c] = false; }
  void stop_all() override {
    for (auto& [c, on] : sounding) on = false;
  }
};

struct Heard : EventSink {
  std::vector<std::string> lines;
  void sound(const std::string& a, double from, int loops) override {
    lines.push_back("sound " + a + " " + std::to_string(int(from)) + " " + std::to_string(loops));
  }
  void stop(const std::string& a) override { lines.push_back("stop " + a); }
  void stop_all() override { lines.push_back("stopall"); }
};

TEST(ReportedSound, TellsWhatStartsAndStopsAsAHeadlessRunWould) {
  OneSound player;
  Heard heard;
  ReportedSound sound(player, heard);
  const ChannelId a = sound.play("RUSTLE", 250, 2);
  // A play that the player refuses with kNoChannel must leave no line in the report.
  EXPECT_EQ(sound.play("HUM", 0, 0), kNoChannel);
  const ChannelId b = sound.play("RUSTLE", 0, 0);
  EXPECT_TRUE(sound.sounding("RUSTLE"));
  sound.stop(a);
  EXPECT_TRUE(sound.sounding("RUSTLE"));  // b still sounds
  sound.stop(a);                          // already stopped: said once
  sound.stop_all();
  sound.stop(b);  // stopped by stop_all
  EXPECT_FALSE(player.playing(b));
  EXPECT_FALSE(sound.sounding("RUSTLE"));
  // Two plays, one stop and one stop_all make four lines; the second stop(a) and the late stop(b)
  // add none.
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"sound RUSTLE 250 2", "sound RUSTLE 0 0",
                                                   "stop RUSTLE", "stopall"}));
}

}  // namespace
}  // namespace selvora::sdl
