// Uses the class, with a listener of its own.
#include <TVApi.h>
#include <binder/ProcessState.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>

class SignalWatcher : public TVApiListener {
public:
    bool waitForChange() {
        std::unique_lock<std::mutex> lock(mLock);
        return mWake.wait_for(lock, std::chrono::seconds(10), [this] { return mChanged; });
    }

    void signalChangeCb(unsigned char) override {
        const std::lock_guard<std::mutex> lock(mLock);
        mChanged = true;
        mWake.notify_all();
    }

    void notify(int, int, int) override {}
    void lastMinTimeCb(int) override {}
    void powerOnOffCb() override {}
    void networkStatusCb(int) override {}
    void audioMuteOffCb() override {}
    void menuDisplayCb(int, int, const unsigned char*) override {}
    void scanResultNotifyCb(int, int, const unsigned char*) override {}

private:
    std::mutex mLock;
    std::condition_variable mWake;
    bool mChanged = false;
};

int main() {
    android::ProcessState::self()->startThreadPool();

    const android::sp<TVApi> tv = new TVApi;
    const android::sp<SignalWatcher> watcher = new SignalWatcher;
    tv->setListener(watcher);

    const bool told = tv->SourceSelect(5) == 0 && watcher->waitForChange();
    std::printf("%s: selected source 5, and the listener was told\n", told ? "ok" : "FAILED");
    return told ? 0 : 1;
}
