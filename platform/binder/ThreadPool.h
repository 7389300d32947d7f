#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "Socket.h"

namespace kdroid {

/**
 * The binder threads. One waits for sockets, and gives each task that falls due a thread of its own, so a task may
 * block for as long as it likes. Until `start` or `join`, tasks only wait.
 */
class ThreadPool {
public:
    using Task = std::function<void()>;
    /** Names a waiting task; 0 if it could not be taken on. */
    using Ticket = uint32_t;

    ThreadPool();

    void start();
    void join();

    /** A task runs once, and a socket has one at a time. */
    Ticket whenReadable(const Socket& socket, Task task);
    Ticket whenHungUp(const Socket& socket, Task task);

    /** Withdraws a task and hands it back; empty if it has been started. */
    Task take(Ticket ticket);

    /** The pause before another try when the process is out of threads or descriptors. */
    static void backOff();

private:
    Ticket when(uint32_t events, const Socket& socket, Task task);

    const Descriptor mPoller;
    std::atomic<bool> mStarted = false;
    std::mutex mLock;
    std::map<Ticket, Task> mTasks;
};

}  // namespace kdroid
