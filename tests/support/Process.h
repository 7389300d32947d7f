// Real processes for tests. The test program itself stays single-threaded and unconnected, so it can always fork.
#pragma once

#include <binder/IBinder.h>
#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <new>
#include <string>

/** A forked child that runs `body`, and exits with 1 if an expectation failed there. Killed with this object. */
class Process {
public:
    explicit Process(const std::function<void()>& body);
    Process(Process&& other) noexcept;
    ~Process() { kill(); }

    pid_t pid() const { return mPid; }

    /** The exit code, or the negated signal. */
    int wait();
    void kill();

private:
    pid_t mPid;
};

/** A private, empty runtime folder for this process and its children. */
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();

private:
    std::string mPath = "/tmp/qxapi-test-XXXXXX";
};

std::string runtimePath(const std::string& name = "");

using ObjectMaker = std::function<android::sp<android::IBinder>()>;

void startBinderThreads();
void publish(const char* name, const android::sp<android::IBinder>& object);
android::sp<android::IBinder> lookUp(const char* name);
[[noreturn]] void sleepForever();

/** Runs binder threads, publishes what `make` returns, and never ends. */
[[noreturn]] void runService(const char* name, const ObjectMaker& make);

/** `runService` in a new process. Returns once the name is published. */
Process startService(const char* name, const ObjectMaker& make);

/** Waits for the condition; false if it has not come true after many seconds. */
bool eventually(const std::function<bool()>& condition);

/** A `T` that this process shares with all that it forks from now on. */
template <typename T>
T& shared() {
    return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T();
}

struct Resources {
    long descriptors;
    long threads;

    static Resources of(pid_t pid);
    bool operator==(const Resources&) const = default;
};
