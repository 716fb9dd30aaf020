/*
 * Passes the homepage address to the system shell, with the form's native window as owner, or none
 * without a peer.
 */
#include "shell/Homepage.h"

#include "platform/System.h"
#include "shell/AddressFromNumberLists.h"
#include "ui/Form.h"

namespace selvane {

void OpenHomepage(ui::Form& owner) {
    void* ownerWindow = owner.Peer() ? owner.Peer()->NativeHandle() : nullptr;
    platform::CurrentSystem().ShellOpen(ownerWindow, AddressFromNumberLists(kHomepage));
}

}  // namespace selvane
