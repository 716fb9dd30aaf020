/*
 * Setters store state and push it to the backing's peer when one exists. Realize creates that peer
 * once, and Fire runs OnTimer through Dispatch.
 */
#include "ui/Timer.h"

namespace selvane::ui {

void Timer::SetInterval(int ms) {
    interval_ = ms;
    if (peer_) peer_->Update();
}

void Timer::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (peer_) peer_->Update();
}

void Timer::Fire() {
    if (OnTimer) Dispatch([&] { OnTimer(*this); });
}

void Timer::Realize() {
    if (!peer_) peer_ = CurrentBacking().CreateTimerPeer(*this);
    if (peer_) peer_->Update();
}

}  // namespace selvane::ui
