#pragma once
#include <string>
#include <vector>

#include "ui/Backing.h"

namespace selvane::ui {

// State only: no windows, no timers that run by themselves. Tests tick timers with Timer::Fire and feed
// mouse input through Form::Mouse(); errors that reach the dispatch are collected here.
class HeadlessBacking : public Backing {
  public:
    std::unique_ptr<FormPeer> CreateFormPeer(Form&) override { return nullptr; }
    std::unique_ptr<TimerPeer> CreateTimerPeer(Timer&) override { return nullptr; }
    std::unique_ptr<TrayPeer> CreateTrayPeer(TrayIcon&) override { return nullptr; }
    void RunMessageLoop(Form&) override {}
    void Quit() override { quitRequested = true; }
    void ShowErrorBox(const std::string& message) override { errors.push_back(message); }

    std::vector<std::string> errors;
    bool quitRequested = false;
};

}  // namespace selvane::ui
