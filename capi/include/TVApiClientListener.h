#pragma once

#include <TVApi.h>

/** The listener of the C interface: traces each notification and calls the C function registered for it, if any. */
class QXAPI_EXPORT TVApiClientListener : public TVApiListener {
public:
    /** Holds `client`, which therefore lives until this listener is removed from it. */
    explicit TVApiClientListener(const android::sp<TVApi>& client);
    ~TVApiClientListener() override;

    void notify(int first, int second, int third) override;
    void lastMinTimeCb(int value) override;
    void powerOnOffCb() override;
    void signalChangeCb(unsigned char state) override;
    void networkStatusCb(int status) override;
    void audioMuteOffCb() override;
    void menuDisplayCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) override;
    void scanResultNotifyCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) override;

private:
    android::sp<TVApi> mClient;
};
