#include "Process.h"

#include <binder/IServiceManager.h>
#include <binder/ProcessState.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <utility>

using namespace android;
using namespace std::chrono_literals;

namespace {

constexpr const char* kFolderVariable = "KDROID_RUNTIME_DIR";

long entriesIn(const std::string& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

}  // namespace

// A race must end its process, or one that is killed later would hide it. And hundreds of exits cannot each wait the
// default second.
extern "C" const char* __tsan_default_options() { return "halt_on_error=1 atexit_sleep_ms=20"; }

Process::Process(const std::function<void()>& body) {
    std::fflush(nullptr);
    mPid = fork();
    if (mPid < 0) std::abort();
    if (mPid > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    body();
    std::exit(testing::Test::HasFailure() ? 1 : 0);
}

Process::Process(Process&& other) noexcept : mPid(std::exchange(other.mPid, 0)) {}

int Process::wait() {
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(mPid, &status, 0));
    mPid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void Process::kill() {
    if (mPid == 0) return;
    ::kill(mPid, SIGKILL);
    const int end = wait();
    EXPECT_TRUE(end == -SIGKILL || end == 0) << "the process had already ended with " << end;
}

RuntimeFolder::RuntimeFolder() {
    if (!mkdtemp(mPath.data())) std::abort();
    setenv(kFolderVariable, mPath.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder() { std::filesystem::remove_all(mPath); }

std::string runtimePath(const std::string& name) { return std::filesystem::path(std::getenv(kFolderVariable)) / name; }

void startBinderThreads() { ProcessState::self()->startThreadPool(); }

void publish(const char* name, const sp<IBinder>& object) {
    ASSERT_EQ(defaultServiceManager()->addService(String16(name), object), NO_ERROR);
}

sp<IBinder> lookUp(const char* name) { return defaultServiceManager()->getService(String16(name)); }

void sleepForever() {
    for (;;) pause();
}

void runService(const char* name, const ObjectMaker& make) {
    startBinderThreads();
    publish(name, make());
    sleepForever();
}

Process startService(const char* name, const ObjectMaker& make) {
    // Looking the name up would leave the service busy with a connection when the test starts counting.
    auto& published = shared<std::atomic<bool>>();
    Process service([&] {
        startBinderThreads();
        publish(name, make());
        published = true;
        sleepForever();
    });
    EXPECT_TRUE(eventually([&] { return published.load(); }));
    return service;
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Resources Resources::of(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid);
    return {entriesIn(folder + "/fd"), entriesIn(folder + "/task")};
}
