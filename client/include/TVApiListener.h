#pragma once

#include <TVApiCommon.h>
#include <utils/RefBase.h>

/**
 * Receives the notifications of a `TVApi`, on binder threads and possibly several at once. The service waits for each
 * to return. No lock is held meanwhile, so a callback may call operations and `setListener`. A buffer is valid until
 * its callback returns.
 */
class QXAPI_EXPORT TVApiListener : public virtual android::RefBase {
public:
    // The order of the virtual functions is the ABI.
    virtual void notify(int first, int second, int third) = 0;
    virtual void lastMinTimeCb(int value) = 0;
    virtual void powerOnOffCb() = 0;
    virtual void signalChangeCb(unsigned char state) = 0;
    virtual void networkStatusCb(int status) = 0;
    virtual void audioMuteOffCb() = 0;
    virtual void menuDisplayCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) = 0;
    virtual void scanResultNotifyCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) = 0;

    ~TVApiListener() override;
};
