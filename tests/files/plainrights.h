#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// While it lives, file permissions bind this thread even when the tests run as
// root: the capabilities that let root ignore them (read, write and search any
// file, act as any file's owner) are taken out of the effective set, and put
// back afterwards. Without root it changes nothing. `active()` is false when
// root's rights could not be laid down.
class PlainFileRights {
  public:
    PlainFileRights() {
        if (::geteuid() != 0) return;
        if (::syscall(SYS_capget, &header_, saved_) != 0) {
            active_ = false;
            return;
        }
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
        lowered_ = active_;
    }
    ~PlainFileRights() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    PlainFileRights(const PlainFileRights&) = delete;
    PlainFileRights& operator=(const PlainFileRights&) = delete;

    bool active() const { return active_; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool active_ = true;
    bool lowered_ = false;
};

} // namespace testsupport
