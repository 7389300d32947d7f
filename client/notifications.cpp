// From the service's callbacks to the listener.
#include <TVApi.h>

#include "common/trace.h"
#include "guarded.h"

using namespace android;
using namespace qxapi;

TVApiListener::~TVApiListener() = default;

int TVApi::setListener(const sp<TVApiListener>& listener) {
    TRACE_INFO("setListener()\n");
    replaceUnder(mLock, mListener, listener);
    return 0;
}

template <typename Callback, typename... Arguments>
void TVApi::tell(Callback callback, Arguments... arguments) {
    const sp<TVApiListener> listener = copyUnder(mLock, mListener);
    if (listener.get()) (listener.get()->*callback)(arguments...);
}

void TVApi::notify(int first, int second, int third) { tell(&TVApiListener::notify, first, second, third); }
void TVApi::lastMinTimeCb(int value) { tell(&TVApiListener::lastMinTimeCb, value); }
void TVApi::powerOnOffCb() { tell(&TVApiListener::powerOnOffCb); }
void TVApi::signalChangeCb(unsigned char state) { tell(&TVApiListener::signalChangeCb, state); }
void TVApi::networkStatusCb(int status) { tell(&TVApiListener::networkStatusCb, status); }
void TVApi::audioMuteOffCb() { tell(&TVApiListener::audioMuteOffCb); }

void TVApi::menuDisplayCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) {
    tell(&TVApiListener::menuDisplayCb, Sourcetype, u8SizeOfBuffer, buffer);
}

void TVApi::scanResultNotifyCb(int Sourcetype, int u8SizeOfBuffer, const unsigned char* buffer) {
    tell(&TVApiListener::scanResultNotifyCb, Sourcetype, u8SizeOfBuffer, buffer);
}
