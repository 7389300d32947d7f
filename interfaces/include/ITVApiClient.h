#pragma once

#include <TVApiCommon.h>
#include <binder/IInterface.h>
#include <binder/Parcel.h>

/**
 * How the TV service notifies a client. Each call returns once the client has handled it, or at once if the client is
 * gone or runs no binder threads. A buffer holds up to 1 MiB; with a longer or a missing one nothing is sent.
 */
class QXAPI_EXPORT ITVApiClient : public android::IInterface {
public:
    static const android::String16 descriptor;
    static android::sp<ITVApiClient> asInterface(const android::sp<android::IBinder>& binder);

    // The order of the virtual functions is the ABI.
    ~ITVApiClient() override;
    virtual const android::String16& getInterfaceDescriptor() const;

    virtual void notify(int first, int second, int third) = 0;
    virtual void lastMinTimeCb(int value) = 0;
    virtual void powerOnOffCb() = 0;
    virtual void signalChangeCb(unsigned char state) = 0;
    virtual void networkStatusCb(int status) = 0;
    virtual void audioMuteOffCb() = 0;
    virtual void menuDisplayCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) = 0;
    virtual void scanResultNotifyCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) = 0;
};

/** The base of a client. Callbacks run on binder threads, possibly several at once. */
class QXAPI_EXPORT BnTVApiClient : public android::BnInterface<ITVApiClient> {
public:
    android::status_t onTransact(uint32_t code, const android::Parcel& data, android::Parcel* reply,
                                 uint32_t flags = 0) override;
};
