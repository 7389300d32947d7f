#include "frame.h"

#include <TVApiClientListener.h>

#include "common/trace.h"

namespace qxapi {
namespace {

// It and its listener hold each other, so the client outlives this reference and serves calls during exit too.
android::sp<TVApi> gTVApi;

TVApi& createClient() {
    gTVApi = new TVApi;
    gTVApi->setListener(new TVApiClientListener(gTVApi));
    return *gTVApi;
}

}  // namespace

TVApi& client() {
    static TVApi& created = createClient();
    return created;
}

void traceEntering() { TRACE_DETAIL(" Entering.\n"); }

int traceLeaving(int result) {
    TRACE_DETAIL(" Leaving.\n");
    return result;
}

}  // namespace qxapi
