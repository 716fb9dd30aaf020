/*
 * A named timer keeps its interval and enabled state here. Any ticks that run by themselves belong
 * to a peer that the backing creates in Realize.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/Backing.h"

namespace selvane::ui {

class Timer {
  public:
    explicit Timer(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    std::function<void(Timer&)> OnTimer;
    void Fire();  // one tick, through the framework's dispatch
    void Realize();

  private:
    std::string name_;
    // Milliseconds, as set through SetInterval.
    int interval_ = 1000;
    bool enabled_ = false;
    // Stays null under HeadlessBacking, which returns no timer peer, so ticks come only from Fire.
    std::unique_ptr<TimerPeer> peer_;
};

}  // namespace selvane::ui
