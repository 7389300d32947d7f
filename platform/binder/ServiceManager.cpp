#include <binder/IServiceManager.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Exports.h"
#include "Proxy.h"

namespace android {
namespace {

using namespace kdroid;

/** With a trailing slash; nothing if someone else could put a socket there. */
std::optional<std::string> runtimeFolder() {
    const char* chosen = secure_getenv("KDROID_RUNTIME_DIR");
    const std::string folder = chosen && *chosen ? chosen : "/tmp/kdroid-" + std::to_string(geteuid());
    mkdir(folder.c_str(), S_IRWXU);

    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    if (status.st_uid != geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH))) return std::nullopt;
    return folder + '/';
}

bool isServiceName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos;
}

class ServiceManager : public IServiceManager {
public:
    sp<IBinder> getService(const String16& name) const override {
        const auto folder = runtimeFolder();
        if (!folder || !isServiceName(name.text())) return nullptr;
        Socket door = Socket::connectTo(*folder + name.text());
        return door ? objectBehind(std::move(door), Proxy::Origin::Published) : nullptr;
    }

    status_t addService(const String16& name, const sp<IBinder>& service) override {
        const auto folder = runtimeFolder();
        if (!folder) return PERMISSION_DENIED;
        const std::string path = *folder + name.text();
        if (!isServiceName(name.text()) || path.size() > Socket::kMaxPathSize) return BAD_VALUE;
        if (!dynamic_cast<BBinder*>(service.get())) return BAD_VALUE;

        // Bound under a name of its own and then renamed, it replaces what was there in one step.
        static std::atomic<unsigned> count;
        const std::string address = *folder + '.' + std::to_string(getpid()) + '-' + std::to_string(++count);
        unlink(address.c_str());
        Socket listener = Socket::listenAt(address);
        if (!listener) return FAILED_TRANSACTION;
        processWide<Exports>().publish(std::move(listener), address, service);
        return std::rename(address.c_str(), path.c_str()) == 0 ? NO_ERROR : FAILED_TRANSACTION;
    }
};

}  // namespace

sp<IServiceManager> defaultServiceManager() { return new ServiceManager; }

}  // namespace android
