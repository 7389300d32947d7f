#pragma once

#include <ITVApi.h>
#include <ITVApiClient.h>

/** The name under which the TV service publishes its `ITVApiService`. */
#define TVAPI_SERVICE_NAME "kelvo.tvapi"

/** The entry point of the TV service. */
class QXAPI_EXPORT ITVApiService : public android::IInterface {
public:
    static const android::String16 descriptor;
    static android::sp<ITVApiService> asInterface(const android::sp<android::IBinder>& binder);

    // The order of the virtual functions is the ABI.
    ~ITVApiService() override;
    virtual const android::String16& getInterfaceDescriptor() const;

    /** Trades the client's callback object, which may be null, for its operations. Null if refused or unreachable. */
    virtual android::sp<ITVApi> connect(const android::sp<ITVApiClient>& client) = 0;
};

/** The base of a service's entry point. `connect` runs on binder threads, possibly several at once. */
class QXAPI_EXPORT BnTVApiService : public android::BnInterface<ITVApiService> {
public:
    android::status_t onTransact(uint32_t code, const android::Parcel& data, android::Parcel* reply,
                                 uint32_t flags = 0) override;
};
