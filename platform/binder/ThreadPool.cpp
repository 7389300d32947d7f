#include "ThreadPool.h"

#include <pthread.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <cerrno>

namespace kdroid {
namespace {

// Counts on across a fork, so that an inherited ticket names no task of the child.
std::atomic<ThreadPool::Ticket> gLastTicket;

void runOnNewThread(ThreadPool::Task task) {
    const auto run = [](void* owned) -> void* {
        (*std::unique_ptr<ThreadPool::Task>(static_cast<ThreadPool::Task*>(owned)))();
        return nullptr;
    };
    auto* owned = new ThreadPool::Task(std::move(task));

    // Detached from the start: the process may exit before we could detach it.
    pthread_attr_t detached;
    pthread_attr_init(&detached);
    pthread_attr_setdetachstate(&detached, PTHREAD_CREATE_DETACHED);
    pthread_t thread{};
    while (pthread_create(&thread, &detached, run, owned) != 0) ThreadPool::backOff();
    pthread_attr_destroy(&detached);
}

}  // namespace

ThreadPool::ThreadPool() : mPoller(Descriptor::Opening().adopt(epoll_create1(EPOLL_CLOEXEC))) {}

void ThreadPool::start() {
    if (!mStarted.exchange(true)) runOnNewThread([this] { join(); });
}

void ThreadPool::join() {
    epoll_event event{};
    while (TEMP_FAILURE_RETRY(epoll_wait(mPoller.get(), &event, 1, -1)) == 1) {
        if (Task task = take(event.data.u32)) runOnNewThread(std::move(task));
    }
}

ThreadPool::Ticket ThreadPool::whenReadable(const Socket& socket, Task task) {
    return when(EPOLLIN, socket, std::move(task));
}

ThreadPool::Ticket ThreadPool::whenHungUp(const Socket& socket, Task task) {
    return when(EPOLLRDHUP, socket, std::move(task));
}

ThreadPool::Ticket ThreadPool::when(uint32_t events, const Socket& socket, Task task) {
    const Ticket ticket = ++gLastTicket;
    epoll_event event{events | EPOLLONESHOT, {.u32 = ticket}};
    const auto control = [&](int change) { return epoll_ctl(mPoller.get(), change, socket.descriptor(), &event) == 0; };

    const std::lock_guard lock(mLock);
    if (!control(EPOLL_CTL_MOD) && !control(EPOLL_CTL_ADD)) return 0;
    mTasks.emplace(ticket, std::move(task));
    return ticket;
}

ThreadPool::Task ThreadPool::take(Ticket ticket) {
    const std::lock_guard lock(mLock);
    const auto entry = mTasks.extract(ticket);
    return entry ? std::move(entry.mapped()) : nullptr;
}

void ThreadPool::backOff() { usleep(10'000); }

}  // namespace kdroid
